#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer), runs
# each over its saved corpus, then fuzzes each from a scratch copy of the corpus, so the saved one
# only changes by hand, and prints each target's speed, the coverage it reached and its peak
# memory. Inputs may grow to four times the largest saved one (16 KiB at least). FUZZ_SECONDS (180 by
# default) is the time of the whole fuzzing, shared evenly between the targets (10 s each at
# least), so CI's time stays bounded as targets are added.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
source "$root/scripts/env.sh"

build="$root/build/fuzz"
corpora=("$root"/fuzz/corpus/*/)
seconds=$(( ${FUZZ_SECONDS:-180} / ${#corpora[@]} ))
[ "$seconds" -ge 10 ] || seconds=10
targets=()
for corpus in "${corpora[@]}"; do targets+=("$(basename "$corpus")_fuzzer"); done

# Without precompiled headers: every unit then has to include all it uses.
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DGAME_SANITIZE=ON -DGAME_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
cmake --build "$build" --target "${targets[@]}"
for corpus in "${corpora[@]}"; do
  target="$(basename "$corpus")_fuzzer"
  echo "== $target: saved corpus"
  "$build/fuzz/$target" -runs=0 "$corpus"
  scratch="$(mktemp -d)"
  cp -r "$corpus". "$scratch"
  echo "== $target: ${seconds} s of fuzzing"
  # Every new input is a line of output: keep it in a file and show its end.
  log="$build/$target.log"
  status=0
  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -n 1)
  max_len=$(( 4 * ${largest:-0} ))
  [ "$max_len" -ge 16384 ] || max_len=16384
  "$build/fuzz/$target" -max_total_time="$seconds" -max_len="$max_len" -rss_limit_mb=2048 -print_final_stats=1 \
    "$scratch" >"$log" 2>&1 || status=$?
  tail -n 40 "$log"
  rm -rf "$scratch"
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 | sed 's/cov: \([0-9]*\) ft: \([0-9]*\)/\1 edges (\2 features)/')
  echo "== $target: $(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1) inputs a second, coverage ${coverage:-unknown}, peak memory $(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -n 1) MB, inputs up to $max_len bytes"
  [ "$status" -eq 0 ] || { echo "$target failed; the crashing input is named in $log"; exit "$status"; }
done
