#!/usr/bin/env bash
# Checks the code's layout, then builds everything and runs every test: optimised, then under the address and
# undefined-behaviour sanitizers.
# Needs no display, sound card or network.
set -euo pipefail
cd "$(dirname "$0")"
tools/scripts/install-packages.sh
tools/scripts/check-style.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(nproc)
for preset in release sanitize; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
