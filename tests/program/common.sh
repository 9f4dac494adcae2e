# Shared by the scripts that run the real program. They are given the folder that holds it.
set -euo pipefail
game=$1/grellapop
driver=$1/grellapop-drive
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd "$scratch"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses <pattern> <option>...: the game must exit non-zero with one line, which matches. PROGRAM, when set, is the one
# run in its place.
refuses() {
    local pattern=$1 said
    shift
    said=$("${PROGRAM:-$game}" "$@" 2>&1 </dev/null) && fail "accepted: $*"
    [[ $said =~ $pattern && $said != *$'\n'* ]] || fail "for '$*' it said: $said"
}
