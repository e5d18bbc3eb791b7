#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings as errors, developer tools in), runs every test, each in a process of its own, and
# each program whole in one process in a shuffled order; then builds once more with clang and
# without the developer tools, as a phone release has it, runs there the tests of what that option
# changes and fuzzes the fuzz targets (scripts/fuzz.sh).
# The number of jobs: CMAKE_BUILD_PARALLEL_LEVEL for the builds (cmake --build reads it) and
# CTEST_PARALLEL_LEVEL for the tests when set, else every core.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
source "$root/scripts/env.sh"

build="$root/build/test"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_WERROR=ON \
  -DGAME_DEVELOPER_TOOLS=ON >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" -LE whole
# Every program once more as a whole, all its tests in one process in a shuffled order (the seed
# is printed; GAME_SHUFFLE_SEED picks another): order dependence shows.
ctest --test-dir "$build" --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}" -L whole

# The release configuration is built once, by the fuzz build: the whole library, the host and the
# stand-in server, but only the tests of what the option changes (tests/CMakeLists.txt says which
# and why), since the rest drive the same code as in the first build.
"$root/scripts/fuzz.sh" --release-tests
