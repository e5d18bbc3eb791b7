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

# Each target: program | the large case | the small case | the most the ratio may be | the time
# compared (real: wall time; cpu: the main thread's CPU, where the software rasteriser's work
# would dilute the ratio and the machine's load make it swing) | what it is.
targets=(
  "engine_render_bench|BM_FrameWithOffScreenSprites/10000|BM_FrameWithOffScreenSprites/0|1.5|cpu|a frame with 10,000 off-screen sprites and 100 on screen, against the 100 alone"
  "engine_scene_bench|BM_FrameOverIdleAndActiveSprites/10000|BM_FrameOverIdleAndActiveSprites/0|1.5|cpu|a frame with 10,000 idle sprites (hidden or off-screen) and 100 turning on screen, against the 100 alone"
  "engine_scene_bench|BM_LeaveSceneOfAnimatedNodes/nodes:10000/cold:0|BM_LeaveSceneOfAnimatedNodes/nodes:1000/cold:0|11|real|leaving a scene of 10,000 animated nodes against 1,000, warm"
  "engine_scene_bench|BM_RemoveAllChildren/10000|BM_RemoveAllChildren/1000|11|real|removeAllChildren of 10,000 children against 1,000, with the drain that frees them"
  "text_layout_bench|BM_LabelInAWidth/100/repeats:5|BM_LabelInAWidth/10/repeats:5|11|real|a wrapped label of 100 KB against 10 KB, with the real font"
  "text_layout_bench|BM_LabelWithoutWidth/100/repeats:5|BM_LabelWithoutWidth/10/repeats:5|11|real|a one-line label of 100 KB against 10 KB, with the real font"
  "engine_layout_bench|BM_OpenScreenOfPictures/pictures:50/cold:1/repeats:5|BM_OpenScreenOfPictures/pictures:50/cold:0/repeats:5|6|real|the first drawn frame of a screen of 50 pictures after the texture cache was emptied, against a second frame of it"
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

# The median time of a case in a program's results, real or cpu; empty when it did not run.
median() {
  local file="$results/$1.csv"
  [ -f "$file" ] || return 0
  local column=3
  [ "$3" = cpu ] && column=4
  awk -F, -v wanted="\"$2_median\"" -v column="$column" '$1 == wanted { print $column }' "$file"
}

echo
printf '%-8s %-6s %-5s %s\n' "figure" "goal" "met" "what (a ratio of two sizes, else its unit)"
for target in "${targets[@]}"; do
  IFS='|' read -r program large small goal measure what <<<"$target"
  large_time="$(median "$program" "$large" "$measure")"
  small_time="$(median "$program" "$small" "$measure")"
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
  time="$(median "$program" "$case" real)"
  if [ -z "$time" ]; then
    printf '%-8s %-6s %-5s %s\n' "-" "$goal" "-" "$what (not run)"
    continue
  fi
  awk -v time="$time" -v goal="$goal" -v what="$what" 'BEGIN {
    printf "%-8.1f %-6s %-5s %s\n", time, goal, (time <= goal ? "yes" : "NO"), what
  }'
done

# The hub's figures: the medians of the idle runs (the library's CPU per idle frame on the main
# thread against its goal, the rasteriser's and the desktop host's loop beside it, the resident
# size and the heap in use), the heap of the
# same run headless, and the heap at the hub after the first and the tenth of ten screens visited.
if [ -s "$results/hub.txt" ]; then
  awk '
    function median(values, count,    i, j, swap) {
      for (i = 2; i <= count; i++)
        for (j = i; j > 1 && values[j - 1] > values[j]; j--) { swap = values[j]; values[j] = values[j - 1]; values[j - 1] = swap }
      return values[int((count + 1) / 2)]
    }
    $1 == "idle" { runs++; main[runs] = $2; raster[runs] = $3; host[runs] = $4; resident[runs] = $5; heap[runs] = $6 }
    $1 == "headless" { headless = $2 }
    $1 == "screens" { first = $2; tenth = $3; residentFirst = $4; residentTenth = $5 }
    END {
      if (runs) {
        m = median(main, runs)
        printf "%-8.2f %-6s %-5s %s\n", m, "0.5", (m <= 0.5 ? "yes" : "NO"), "ms of the main thread'"'"'s CPU per idle frame at the hub in the library'"'"'s frames (game, visit, batch), drawn off-screen at 60 fps"
        printf "%-8.2f %-6s %-5s %s\n", median(raster, runs), "-", "-", "ms of the software rasteriser'"'"'s CPU per idle frame beside it"
        printf "%-8.2f %-6s %-5s %s\n", median(host, runs), "-", "-", "ms of the desktop host'"'"'s own loop and sleep per idle frame on the same thread"
        r = median(resident, runs)
        printf "%-8.1f %-6s %-5s %s\n", r, "<100", (r < 100 ? "yes" : "NO"), "MB resident at the hub, drawn with EGL"
        printf "%-8.1f %-6s %-5s %s\n", median(heap, runs), "-", "-", "MB of heap in use at the hub, drawn"
      }
      if (headless != "") printf "%-8.1f %-6s %-5s %s\n", headless, "-", "-", "MB of heap in use at the hub, headless: the game'"'"'s and the engine'"'"'s, with the Java runtime'"'"'s"
      if (first != "") {
        growth = tenth - first
        printf "%-8.1f %-6s %-5s %s\n", growth, "<=2", (growth <= 2 ? "yes" : "NO"), "MB more heap at the hub after ten screens visited than after the first (" first " MB, then " tenth " MB; resident " residentFirst " MB, then " residentTenth " MB)"
      }
    }' "$results/hub.txt"
fi
