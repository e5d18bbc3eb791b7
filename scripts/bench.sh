#!/usr/bin/env bash
# Builds a release and runs every benchmark in full; the ratios the targets ask for are read
# from one run of each program.
# The build takes its number of jobs from CMAKE_BUILD_PARALLEL_LEVEL when set (cmake --build reads
# it); the benchmarks run one at a time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
source "$root/scripts/env.sh"

build="$root/build/bench"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build"
for program in $(find "$build/bench" -maxdepth 2 -type f -executable -name '*_bench' | sort); do
  echo "== $(basename "$program")"
  "$program" "$@"
done
