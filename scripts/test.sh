#!/usr/bin/env bash
# Builds everything and runs every test: the normal build (with the tour of the game on OpenGL under
# a virtual X display), its Debian package, then the engine's and the application's tests again
# under AddressSanitizer and UndefinedBehaviorSanitizer. Any failure or sanitizer report fails the
# run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/ensure-packages.sh
bash scripts/check-format.sh

cmake --preset release >/dev/null
cmake --build --preset release
ctest --preset release
# The Debian package from that build, checked without installing it.
rm -f build/release/package/*.deb
cpack --preset release
bash scripts/check-package.sh build/release/package/vorrald_*.deb

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize
