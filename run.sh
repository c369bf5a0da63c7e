#!/usr/bin/env bash
# Builds the game and plays it.
set -euo pipefail
cd "$(dirname "$0")"
tools/scripts/install-packages.sh
cmake --preset release >/dev/null
# The game and its content only: the tests and tools are ./test.sh's.
cmake --build --preset release -j "$(nproc)" --target glintbay content
exec build/glintbay "$@"
