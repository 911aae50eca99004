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
  phase_times+=("$(printf '  %-40s %5d s' "$1" $((SECONDS - phase_start)))")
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

# The sanitized build compiles while the release build's tests run: those mostly wait on the
# application's timers and animations, so the two share the cores well. Its output goes to a log,
# shown when it fails.
cmake --preset sanitize >/dev/null
sanitize_log=build/sanitize/build.log
# In a process group of its own, so that the whole build stops with the run, whichever way it ends.
setsid cmake --build --preset sanitize >"$sanitize_log" 2>&1 &
sanitize_build=$!
trap 'kill -- -"$sanitize_build" 2>/dev/null || true; printf "%s\n" "Time by phase:" "${phase_times[@]}"' EXIT

ctest --preset release
phase_done "release tests (sanitized build beside)"
# The Debian package from that build, checked without installing it.
rm -f build/release/package/*.deb
cpack --preset release
bash scripts/check-package.sh build/release/package/vorrald_*.deb
phase_done "package"

if ! wait "$sanitize_build"; then
  tail -n 200 "$sanitize_log"
  echo "the sanitized build failed" >&2
  exit 1
fi
phase_done "rest of the sanitized build"
ctest --preset sanitize
phase_done "sanitized tests"
