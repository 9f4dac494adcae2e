#!/usr/bin/env bash
# The layer check, run over a copy of the sources. It is given the project's folder.
source "$(dirname "$0")/common.sh"
mkdir "$tree/scripts"
cp "$1/scripts/layers" "$tree/scripts/"
cp -r "$1/src" "$tree/"

"$tree/scripts/layers" || fail "refused the sources as they stand"

# refuses FILE LINE WHAT: the check must name the line once it has been added to the file, which it then gets back.
refuses() {
    local file=$tree/$1 said
    cp "$file" "$tree/original"
    echo "#include \"$2\"" >>"$file"
    said=$("$tree/scripts/layers" 2>&1) && fail "let $3"
    [[ $said == *"$1:"*"$2"* ]] || fail "for $3 it said: $said"
    mv "$tree/original" "$file"
}

refuses src/game/tilemap/rules/TileState.h game/meta/Player.h "the board's rules include the profile"
refuses src/game/Registry.cpp game/hud/popups/OkPopup.h "the state of the run include the HUD"
