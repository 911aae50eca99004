#!/usr/bin/env bash
# Builds everything and runs every test: the normal build (with the tour of the game on OpenGL under
# a virtual X display), its Debian package, then the engine's and the application's tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer. Any failure or sanitizer report fails the
# run.
set -euo pipefail
cd "$(dirname "$0")/.."

# Each phase's time, listed at the end of the run (or up to where it failed).
phase_start=$SECONDS
phase_times=()
phase_done() {
  phase_times+=("$(printf '  %-34s %5d s' "$1" $((SECONDS - phase_start)))")
  phase_start=$SECONDS
}
trap 'printf "%s\n" "Time by phase:" "${phase_times[@]}"' EXIT

bash scripts/ensure-packages.sh
phase_done "packages (download and install)"
bash scripts/check-format.sh
phase_done "format check"

cmake --preset release >/dev/null
cmake --build --preset release
phase_done "release build"
ctest --preset release
phase_done "release tests"
# The Debian package from that build, checked without installing it.
rm -f build/release/package/*.deb
cpack --preset release
bash scripts/check-package.sh build/release/package/vorrald_*.deb
phase_done "package"

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
phase_done "sanitized build"
ctest --preset sanitize
phase_done "sanitized tests"
