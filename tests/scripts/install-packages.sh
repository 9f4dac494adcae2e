#!/usr/bin/env bash
# How ./play and ./check install the missing packages, run over a copy of them with stand-ins for id, dpkg-query,
# apt-get and sudo on a PATH that holds nothing else of the machine's. It is given the project's folder.
source "$(dirname "$0")/common.sh"
mkdir "$tree/scripts" "$tree/bin"
cp "$1/play" "$1/check" "$tree/"
cp "$1/scripts/install-packages" "$tree/scripts/"
printf '%s\n' '[play]' cmake g++ '[check]' clang-tidy >"$tree/packages.txt"
for tool in awk bash cat date dirname env grep mkdir sleep tail touch wc; do
    ln -s "$(command -v "$tool")" "$tree/bin/"
done

# standIn NAME BODY: a command of that name on the PATH, which runs BODY.
standIn() {
    printf '#!/bin/bash\n%s\n' "$2" >"$tree/bin/$1"
    chmod +x "$tree/bin/$1"
}
standIn id '[ "$1" = -u ] && echo "$uid"'
standIn dpkg-query 'exit 1'
standIn apt-get "echo \"\$*\" >>'$tree/apt-calls'
[ -z \"\${aptSays:-}\" ] || { echo \"\$aptSays\"; exit 100; }"

# run COMMAND...: runs it in the copy as the user whose id is in uid, keeping what it printed. apt-calls gathers the
# calls of apt.
run() {
    (cd "$tree" && PATH=$tree/bin "$@") >"$tree/said" 2>&1 </dev/null
}

# refused WHY COMMAND...: it must stop, and end by saying what to run as root and what to run after it.
refused() {
    local why=$1 packages=(cmake g++)
    shift
    run "$@" && fail "$*, when $why, went on: $(cat "$tree/said")"
    [ "$1" = ./play ] || packages+=(clang-tidy)
    [ "$(tail -n 2 "$tree/said")" = "    apt-get update && apt-get install --no-install-recommends ${packages[*]}
and then: $*" ] || fail "$*, when $why, ended with: $(cat "$tree/said")"
}

export uid=1000
rm -f "$tree/bin/sudo"
refused "there is no sudo" ./play --size 480x800
refused "there is no sudo" ./check
[ ! -s "$tree/apt-calls" ] || fail "apt was run without root"

export sudoSays
standIn sudo '[ "$1" != -v ] && exec "$@"
[ -z "$sudoSays" ] || { echo "$sudoSays" >&2; exit 1; }'
for sudoSays in "Sorry, user tester may not run sudo on box." \
    "sudo: a terminal is required to read the password; either use the -S option to read from standard input"; do
    refused "sudo says \"$sudoSays\"" ./play
    [ ! -s "$tree/apt-calls" ] || fail "apt was run when sudo said \"$sudoSays\""
done

sudoSays=
export aptSays="E: Could not open lock file /var/lib/dpkg/lock-frontend - open (13: Permission denied)"
refused "apt fails" ./play
grep -Fx "$aptSays" "$tree/said" >/dev/null || fail "apt's own error was not shown: $(cat "$tree/said")"

# What is run is the command that a refusal shows, with options only on how apt reports.
aptSays=
rm "$tree/apt-calls"
run scripts/install-packages play -- ./play || fail "the install failed: $(cat "$tree/said")"
[ "$(cat "$tree/apt-calls")" = "update -qq
install --no-install-recommends cmake g++ -y -qq -o APT::Status-Fd=1" ] ||
    fail "apt was run as: $(cat "$tree/apt-calls")"

standIn dpkg-query 'echo installed'
rm "$tree/apt-calls"
run scripts/install-packages play check -- ./check || fail "with nothing missing it failed: $(cat "$tree/said")"
[ ! -s "$tree/said" ] && [ ! -s "$tree/apt-calls" ] || fail "with nothing missing it said: $(cat "$tree/said")"
