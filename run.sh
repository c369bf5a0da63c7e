#!/usr/bin/env bash
# Builds the game and plays it.
set -euo pipefail
cd "$(dirname "$0")"
tools/scripts/install-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/glintbay "$@"
