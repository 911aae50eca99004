#!/usr/bin/env bash
# Fails when a C++ file of the engine, its tools (the simulator, the profile bench) or its tests
# (GoogleTest, fuzzing) departs from .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files 'src/engine/*.h' 'src/engine/*.cpp' 'src/tools/sim/*.h' 'src/tools/sim/*.cpp' \
    'src/tools/profile_bench/*.cpp' 'tests/engine/*.h' 'tests/engine/*.cpp' 'tests/fuzz/*.h' 'tests/fuzz/*.cpp' |
  xargs clang-format --dry-run --Werror
