#!/usr/bin/env bash
# Builds a release and runs every benchmark five times over, then prints each target ratio (the
# medians of one run, so a shared machine's load falls on both sides alike) against its goal.
# The build takes as many jobs as the machine has processors, or CMAKE_BUILD_PARALLEL_LEVEL when
# set; the benchmarks run one at a time. Arguments go to every benchmark program (a
# --benchmark_filter runs a few; the table then marks the rest as not run).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
source "$root/scripts/env.sh"

build="$root/build/bench"
results="$build/bench-results"
# With the developer tools, as scripts/run.sh builds it: the desktop host can then be pointed at the
# stand-in server for the hub's figures.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_DEVELOPER_TOOLS=ON >/dev/null
cmake --build "$build" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
rm -rf "$results"
mkdir -p "$results"
for program in $(find "$build/bench" -maxdepth 2 -type f -executable -name '*_bench' | sort); do
  name="$(basename "$program")"
  echo "== $name"
  "$program" --benchmark_repetitions=5 --benchmark_out="$results/$name.csv" --benchmark_out_format=csv "$@"
done

# Each target: program | the large case | the small case | the most the ratio may be | what it is.
targets=(
  "engine_render_bench|BM_FrameWithSpritesOutsideTheWindow/10000|BM_FrameWithSpritesOutsideTheWindow/0|1.5|a frame with 10,000 sprites outside the window and 100 in it, against the 100 alone"
  "engine_scene_bench|BM_LeaveSceneOfAnimatedNodes/nodes:10000/cold:0|BM_LeaveSceneOfAnimatedNodes/nodes:1000/cold:0|11|leaving a scene of 10,000 animated nodes against 1,000, warm"
  "engine_scene_bench|BM_RemoveAllChildren/10000|BM_RemoveAllChildren/1000|11|removeAllChildren of 10,000 children against 1,000"
  "text_layout_bench|BM_LabelInAWidth/100/repeats:5|BM_LabelInAWidth/10/repeats:5|11|a wrapped label of 100 KB against 10 KB, with the real font"
  "text_layout_bench|BM_LabelWithoutWidth/100/repeats:5|BM_LabelWithoutWidth/10/repeats:5|11|a one-line label of 100 KB against 10 KB, with the real font"
  "engine_layout_bench|BM_OpenScreenOfPictures/pictures:50/cold:1/repeats:5|BM_OpenScreenOfPictures/pictures:50/cold:0/repeats:5|6|opening a screen of 50 pictures after the texture cache was emptied, against opening it with them cached"
)

# The hub's figures, from the desktop host drawing off-screen (skipped with a benchmark filter).
if [ $# -eq 0 ]; then
  echo "== the desktop host at the hub"
  python3 "$root/bench/host/measure_hub.py" "$build" "$root/res" "$root/tests/standin/scenarios/veteran.txtpb" 5 \
    | tee "$results/hub.txt"
fi

# Each limit: program | case | the most its median may be, in the unit the program reports | what it is.
limits=(
  "engine_render_bench|BM_FirstFrameOnANewContext/iterations:5|200|ms from a context made current to the channel logo's first frame drawn"
)

# The median real time of a case in a program's results; empty when it did not run.
median() {
  local file="$results/$1.csv"
  [ -f "$file" ] || return 0
  awk -F, -v wanted="\"$2_median\"" '$1 == wanted { print $3 }' "$file"
}

echo
printf '%-8s %-6s %-5s %s\n' "figure" "goal" "met" "what (a ratio of two sizes, else its unit)"
for target in "${targets[@]}"; do
  IFS='|' read -r program large small goal what <<<"$target"
  large_time="$(median "$program" "$large")"
  small_time="$(median "$program" "$small")"
  if [ -z "$large_time" ] || [ -z "$small_time" ]; then
    printf '%-8s %-6s %-5s %s\n' "-" "$goal" "-" "$what (not run)"
    continue
  fi
  awk -v large="$large_time" -v small="$small_time" -v goal="$goal" -v what="$what" 'BEGIN {
    ratio = large / small
    printf "%-8.2f %-6s %-5s %s\n", ratio, goal, (ratio <= goal ? "yes" : "NO"), what
  }'
done
for limit in "${limits[@]}"; do
  IFS='|' read -r program case goal what <<<"$limit"
  time="$(median "$program" "$case")"
  if [ -z "$time" ]; then
    printf '%-8s %-6s %-5s %s\n' "-" "$goal" "-" "$what (not run)"
    continue
  fi
  awk -v time="$time" -v goal="$goal" -v what="$what" 'BEGIN {
    printf "%-8.1f %-6s %-5s %s\n", time, goal, (time <= goal ? "yes" : "NO"), what
  }'
done

# The medians of the hub's runs: CPU per idle frame (goal 2 ms) and peak resident memory (below 100 MB).
if [ -s "$results/hub.txt" ]; then
  sort -n -k1,1 "$results/hub.txt" | awk '{ cpu[NR] = $1 } END {
    m = cpu[int((NR + 1) / 2)]
    printf "%-8.2f %-6s %-5s %s\n", m, "2", (m <= 2 ? "yes" : "NO"), "ms of process CPU per idle frame at the hub, drawn off-screen at 60 fps"
  }'
  sort -n -k2,2 "$results/hub.txt" | awk '{ rss[NR] = $2 } END {
    m = rss[int((NR + 1) / 2)]
    printf "%-8.1f %-6s %-5s %s\n", m, "<100", (m < 100 ? "yes" : "NO"), "MB resident at the hub, drawn with EGL"
  }'
fi
