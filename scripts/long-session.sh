#!/usr/bin/env bash
# Plays ROUNDS (100) rounds of the game one after another at 4x, by pointer, on the path players
# take (a real window on a virtual X display, Mesa's OpenGL, the threaded render loop), and prints
# the resident memory on the main menu every ten rounds. Fails when the last round's figure is more
# than 10 MB over round 10's, or when the game logs a warning. About 50 minutes for 100 rounds.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-100}

bash scripts/ensure-packages.sh
cmake --preset release >/dev/null
cmake --build --preset release --target vorrald-app-long-session

# A home of its own, so that the real profile and session stay untouched.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/runtime"
start=$SECONDS
HOME=$home XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
  XDG_CACHE_HOME=$home/.cache QT_QPA_PLATFORM=xcb QSG_RENDER_LOOP=threaded \
  xvfb-run --auto-servernum "--server-args=-screen 0 1920x1080x24" \
  build/release/tests/app/vorrald-app-long-session "$rounds"
echo "$rounds rounds in $((SECONDS - start)) s"
