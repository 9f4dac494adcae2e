#!/usr/bin/env bash
# What ./play prints before the game starts, run over a copy of it that builds a one-file stand-in for the game from
# a globbed folder, as the game is. It is given the project's folder.
source "$(dirname "$0")/common.sh"
mkdir "$tree/scripts" "$tree/src"
cp "$1/play" "$1/CMakePresets.json" "$tree/"
cp "$1/scripts/configure" "$tree/scripts/"
printf '#!/bin/sh\n' >"$tree/scripts/install-packages"
chmod +x "$tree/scripts/install-packages"
cat >"$tree/CMakeLists.txt" <<'EOF'
cmake_minimum_required(VERSION 3.25)
project(StandIn CXX)
file(GLOB sources CONFIGURE_DEPENDS src/*.cpp)
add_executable(grellapop ${sources})
EOF
echo '#include <cstdio>
int main(int, char** argv) { std::printf("playing %s\n", argv[1]); }' >"$tree/src/main.cpp"

# plays WHEN: ./play must start the game, and print nothing else but what it builds.
plays() {
    said=$("$tree/play" --size 2>&1) || fail "$1, it failed: $said"
    [[ $said == *"playing --size" ]] || fail "$1, it did not start the game: $said"
}

plays "the first time"
[[ $said == *"Building CXX object"* ]] || fail "the first time, it said nothing of the build: $said"
for change in "touch src/main.cpp" "echo 'int more = 1;' >src/more.cpp"; do
    (cd "$tree" && eval "$change")
    plays "after $change"
    [[ $said == *"Linking CXX executable grellapop"* ]] || fail "after $change, it did not build: $said"
    plays "once built after $change"
    [ "$said" = "playing --size" ] || fail "with nothing to build after $change, it said: $said"
done
