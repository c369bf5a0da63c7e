#!/usr/bin/env bash
# Opens the real window under a virtual X server, resizes it, clicks it and closes it with real X input.
#   real_window_test.sh PROBE
set -euo pipefail
if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null; then
    echo "skipped: xvfb-run or xdotool is missing"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$(dirname "$0")/real_window_steps.sh" "$1"
