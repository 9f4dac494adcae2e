#!/usr/bin/env bash
# Measures the real window at 480x800: how long it takes to come up against a bare SDL window, what a still screen costs
# of a core, and the peak memory by then; then what the map costs while its gift button sparkles, shown and hidden. Run
# it under xvfb-run, from a release build: bench/window.sh build/release
set -euo pipefail
build=$(realpath "${1:-build/release}")
runs=${RUNS:-7}
stillSeconds=${STILL_SECONDS:-10}
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
cd "$scratch"

now() { date +%s%N; }

# launch <program> <argument>...: starts it with its debug output on descriptor 3 and waits for its first frame.
# Sets pid and upMs.
launch() {
    rm -f output && mkfifo output
    local start
    start=$(now)
    "$@" 2>output &
    pid=$!
    exec 3<output
    local line
    until [[ ${line:-} == *"The first frame is up"* ]]; do
        read -r -t 30 -u 3 line || { echo "$1 showed no frame" >&2; exit 1; }
    done
    upMs=$((($(now) - start) / 1000000))
    cat <&3 >/dev/null &
}

stop() {
    kill -TERM "$pid"
    wait "$pid" || true
    exec 3<&-
}

median() { sort -n | awk '{ all[NR] = $1 } END { print all[int((NR + 1) / 2)] }'; }

# The map of a player who has had the lessons and today's gift, whose button would sparkle otherwise: the still screen
# that is seen most often.
printf '%s\n' "set hasSeenTuto true" "set hasRetrievedDailyReward true" \
    "set latestUpdateOnDailyReward $(($(now) / 1000000))" | "$build/grellapop-drive" --data-dir profile >/dev/null
game=("$build/grellapop" --size 480x800 --data-dir profile --verbose)
# The same map with today's gift still to take.
echo "set hasSeenTuto true" | "$build/grellapop-drive" --data-dir gift >/dev/null

for ((run = 0; run < runs; ++run)); do
    launch "$build/grellapop-bare-window"
    echo "$upMs" >>bare.txt
    stop
    launch "${game[@]}"
    echo "$upMs" >>game.txt
    stop
done
bareMs=$(median <bare.txt)
gameMs=$(median <game.txt)
echo "window up: game ${gameMs} ms, bare SDL ${bareMs} ms (median of $runs)"

# coreShare: the share of a core that the game takes over the next stillSeconds, in its own CPU time.
coreShare() {
    local before after
    before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep "$stillSeconds"
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$stillSeconds" \
        'BEGIN { printf "%.2f", 100 * t / hz / s }'
}

launch "${game[@]}"
# The map's entrance is over after a few seconds.
sleep 3
echo "still map: $(coreShare) % of a core over ${stillSeconds} s"
echo "peak memory: $(awk '/VmHWM/ { printf "%.1f MiB", $2 / 1024 }' "/proc/$pid/status")"
stop

launch "$build/grellapop" --size 480x800 --data-dir gift --verbose
sleep 3
shown=$(coreShare)
xdotool windowunmap --sync "$(xdotool search --sync --pid "$pid" --name GRELLAPOP)"
sleep 1
echo "map with the gift to take: ${shown} % of a core shown, $(coreShare) % hidden, over ${stillSeconds} s each"
stop
