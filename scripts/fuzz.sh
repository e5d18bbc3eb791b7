#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer), runs
# each over its saved corpus, then fuzzes each from a scratch copy of the corpus, so the saved one
# only changes by hand, and prints each target's speed, the coverage it reached and its peak
# memory. Inputs may grow to four times the largest saved one (16 KiB at least). FUZZ_SECONDS (180 by
# default) is shared evenly between the targets (10 s each at least), so CI's time stays bounded as
# targets are added. The targets fuzz side by side, as many at once as the tests' job count
# (CTEST_PARALLEL_LEVEL, else every core); each one's output is printed in order once all are done.
# The build is a phone release's configuration (clang, no developer tools) with the sanitizers:
# with --release-tests it also builds the rest of it (the library, the host, the stand-in server)
# and runs the tests of what the developer-tools option changes before fuzzing, as the test command
# does.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
source "$root/scripts/env.sh"

build="$root/build/fuzz"
corpora=("$root"/fuzz/corpus/*/)
seconds=$(( ${FUZZ_SECONDS:-180} / ${#corpora[@]} ))
[ "$seconds" -ge 10 ] || seconds=10
at_once=${CTEST_PARALLEL_LEVEL:-$(nproc)}
targets=()
for corpus in "${corpora[@]}"; do targets+=("$(basename "$corpus")_fuzzer"); done

release_tests=0
if [ "${1:-}" = --release-tests ]; then release_tests=1; fi

# Without precompiled headers: every unit then has to include all it uses.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DGAME_SANITIZE=ON -DGAME_FUZZ=ON -DGAME_WERROR=ON -DGAME_DEVELOPER_TOOLS=OFF -DGAME_BUILD_BENCHMARKS=OFF \
  -DGAME_TESTS_OF_OPTION_ONLY=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
if [ "$release_tests" -eq 1 ]; then
  cmake --build "$build"
  ctest --test-dir "$build" --output-on-failure -j "$at_once"
else
  cmake --build "$build" --target "${targets[@]}"
fi

# Runs target $1 over its saved corpus $2, then fuzzes it, printing what the script shows of it;
# returns the target's failing status, if any.
fuzz_target() {
  local target="$1" corpus="$2"
  local log="$build/$target.log" scratch largest max_len coverage status=0
  echo "== $target: saved corpus"
  "$build/fuzz/$target" -runs=0 "$corpus" 2>&1 || return
  scratch="$(mktemp -d)" || return
  cp -r "$corpus". "$scratch" || return
  echo "== $target: ${seconds} s of fuzzing"
  # Every new input is a line of output: keep it in a file and show its end.
  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -n 1)
  max_len=$(( 4 * ${largest:-0} ))
  [ "$max_len" -ge 16384 ] || max_len=16384
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -print_final_stats=1 \
    "$scratch" >"$log" 2>&1 || status=$?
  tail -n 40 "$log"
  rm -rf "$scratch"
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 | sed 's/cov: \([0-9]*\) ft: \([0-9]*\)/\1 edges (\2 features)/')
  echo "== $target: $(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1) inputs a second, coverage ${coverage:-unknown}, peak memory $(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -n 1) MB, inputs up to $max_len bytes"
  [ "$status" -eq 0 ] || echo "$target failed; the crashing input is named in $log"
  return "$status"
}

# Each target writes its output and status to files of its own; a new one starts when a slot frees.
running=0
for i in "${!targets[@]}"; do
  if [ "$running" -ge "$at_once" ]; then
    wait -n || true
    running=$(( running - 1 ))
  fi
  ( status=0; fuzz_target "${targets[i]}" "${corpora[i]}" || status=$?; echo "$status" >"$build/${targets[i]}.status" ) \
    >"$build/${targets[i]}.output" 2>&1 &
  running=$(( running + 1 ))
done
wait
failed=0
for target in "${targets[@]}"; do
  cat "$build/$target.output"
  status=$(cat "$build/$target.status")
  [ "$failed" -ne 0 ] || failed="$status"
done
exit "$failed"
