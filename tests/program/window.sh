#!/usr/bin/env bash
# Plays the real window with real mouse and key events. Run it under xvfb-run. It never sleeps: it waits for lines of
# the game's debug output.
source "$(dirname "$0")/common.sh"

# where <art> <driver command>...: the position of that button once the commands have run on a new profile.
where() {
    local art=$1
    shift
    printf '%s\n' "wait 2" "$@" state | "$driver" --data-dir "$(mktemp -dp .)" |
        sed -En 's/.*"art":"'"$art"'","label":"[^"]*","x":([0-9]+),"y":([0-9]+).*/\1 \2/p'
}

# readUntil <command>...: reads the game's output until the command succeeds; it sees the latest line in $line.
readUntil() {
    until "$@"; do
        read -r -t 60 -u 3 line || fail "the game fell silent before: $*"
        echo "$line" >>said.txt
    done
}
hasSaid() { [[ ${line:-} == *"$1"* ]]; }
hasSaved() { grep -Eqs "$1" data/Dorv.json; }

soundSwitch=$(where BtnSound back)

echo '{"ios": {"analyticsGameKey": "hush1", "analyticsSecretKey": "hush2"}}' >settings.json
mkfifo output
"$game" --size 480x800 --data-dir data --settings settings.json --verbose 2>output &
pid=$!
exec 3<output
# The first lesson counts as a game.
readUntil hasSaved '"nbTotalGames": ?1'
refuses "already running" --data-dir data

# The switch is only there once Escape has paused the lesson.
window=$(xdotool search --sync --name GRELLAPOP)
xdotool windowfocus --sync "$window" key Escape
xdotool mousemove --window "$window" $soundSwitch click 1
readUntil hasSaved '"isSoundOff": ?true'

kill -TERM "$pid"
readUntil hasSaid fb_mobile_deactivate_app
cat <&3 >>said.txt
wait "$pid" || fail "the game did not exit cleanly: $(tail -n 40 said.txt)"
! grep hush said.txt || fail "a key reached the output"
