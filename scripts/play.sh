#!/usr/bin/env bash
# Builds the game and starts it. The windowed application is not there yet: for now this builds
# the engine and its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release
echo "Built. The game's window is not part of this build yet."
