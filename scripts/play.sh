#!/usr/bin/env bash
# Builds the game and starts it in a window (it needs a desktop session). Arguments are passed to
# the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vorrald
exec build/release/src/app/vorrald "$@"
