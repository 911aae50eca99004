#!/usr/bin/env bash
# Fails when a C++ file of the engine, the simulator or the engine's tests departs from
# .clang-format. The profile and start-up folders join the check once their open work has landed.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files 'src/engine/*.h' 'src/engine/*.cpp' 'src/tools/sim/*.h' 'src/tools/sim/*.cpp' \
    'tests/engine/*.h' 'tests/engine/*.cpp' |
  grep -Ev '^(src|tests)/engine/(profile|startup)/' |
  xargs clang-format --dry-run --Werror
