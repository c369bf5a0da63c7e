#!/usr/bin/env bash
# The steps of real_window_test.sh, run inside the virtual X server.
set -euo pipefail
probe=$1
out=$(mktemp)
trap 'rm -f "$out"; kill "$pid" 2>/dev/null || true' EXIT
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
# The X client libraries and the GL driver keep allocations past exit; the same code of ours runs leak-checked in
# the headless tests.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

"$probe" >"$out" &
pid=$!

# Waits up to 10 s for a line of the probe's output.
expect() {
    for _ in $(seq 100); do
        grep -qx "$1" "$out" && return 0
        sleep 0.1
    done
    echo "the probe never said \"$1\"; it said:"
    cat "$out"
    exit 1
}

window=$(timeout 10 xdotool search --sync --name "Glintbay window probe" | head -1)
expect "size [0-9]* [0-9]*"

xdotool windowsize --sync "$window" 450 800
expect "size 450 800"
# Wider than 3:4: the window holds its shape.
xdotool windowsize "$window" 800 800
expect "size 600 800"

xdotool mousemove --window "$window" 100 200 click 1
expect "press 100 200"
expect "release 100 200"

xdotool windowfocus --sync "$window" key Escape
expect "shut down"
wait "$pid"
echo "window opened, resized, clicked and closed"
