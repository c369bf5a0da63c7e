#!/usr/bin/env bash
# The game started where there is no display: a clear message and a non-zero exit.
#   no_display_test.sh GAME
set -uo pipefail
message=$(env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$1" 2>&1 >/dev/null)
status=$?
if [ "$status" -eq 0 ]; then
    echo "the game exited 0 without a display"
    exit 1
fi
if ! grep -q "needs a display" <<<"$message"; then
    echo "no clear message without a display; it said: $message"
    exit 1
fi
