#!/usr/bin/env bash
# The layer check, run over a copy of the sources. It is given the project's folder.
set -euo pipefail
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir "$tree/scripts"
cp "$1/scripts/layers" "$tree/scripts/"
cp -r "$1/src" "$tree/"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

"$tree/scripts/layers" || fail "refused the sources as they stand"

rules=$tree/src/game/tilemap/rules/TileState.h
echo '#include "game/meta/Player.h"' >>"$rules"
said=$("$tree/scripts/layers" 2>&1) && fail "let the board's rules include the profile"
[[ $said == *"rules/TileState.h:"*"game/meta/Player.h"* ]] || fail "for the profile it said: $said"
