#!/usr/bin/env bash
# The demo against its direct-OpenGL twin, in one run on this machine: both headless in a copy
# of the media folder, first frames compared pixel for pixel, then for each llvmpipe thread count
# PAIRS pairs of runs alternated (which program goes first alternates too), each program run for
# FRAMES frames and three times for one frame (the middle of the three taken); medians of the
# pairs:
#   frames per second    (FRAMES - 1) / (time of the long run - time of a one-frame run)
#   main thread          its CPU time per frame, the same difference
#   start-up             exec to the end of the first frame's read-back (one-frame runs)
#   peak memory          the long run's peak resident set
#   first start          the demo's start-up with no compiled effect stages on disk
# Both programs keep their caches (the demo's compiled effect stages, Mesa's shaders) in a folder
# of the run's own; the first-frame runs fill them, so the timed runs start as a second start of
# the demo does, except the first-start runs, which begin with no compiled stages.
#   twin_ratio.sh MAIN TWIN TWIN_ASSETS PROBE MEDIA [FRAMES] [PAIRS]
set -euo pipefail
main=$(realpath "$1") twin=$(realpath "$2") assets=$(realpath "$3") probe=$(realpath "$4") media=$5
frames=${6:-300} pairs=${7:-15}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$media" "$work/media"
cd "$work/media"
export PLATFORM_HEADLESS=1 XDG_CACHE_HOME="$work/cache"
"$assets" 2>"$work/err" || { echo "twin_assets failed:" >&2; cat "$work/err" >&2; exit 1; }

# run PROGRAM FRAMES: one run (PROGRAM demo, first-start or twin); prints "wall first_read_back
# main_thread_cpu peak_kb".
run() {
  local start end
  [ "$1" = first-start ] && rm -rf "$XDG_CACHE_HOME/relief"
  start=$(date +%s%N)
  if [ "$1" != twin ]; then
    BENCH_EXEC_NS=$start BENCH_PROBE_FILE="$work/probe" LD_PRELOAD="$probe" PLATFORM_EXIT_AFTER_FRAMES=$2 \
      "$main" >/dev/null 2>"$work/err" || { echo "main failed:" >&2; cat "$work/err" >&2; exit 1; }
  else
    BENCH_EXEC_NS=$start BENCH_PROBE_FILE="$work/probe" LD_PRELOAD="$probe" "$twin" "$2" >/dev/null 2>"$work/err" ||
      { echo "direct_gl_frame failed:" >&2; cat "$work/err" >&2; exit 1; }
  fi
  end=$(date +%s%N)
  awk -v s="$start" -v e="$end" '{ v[$1] = $2 } END { printf "%.6f %s %s %s\n", (e - s) / 1e9, v["first_read_back"], v["main_thread_cpu"], v["peak_kb"] }' "$work/probe"
}

# The first frames, pixel for pixel.
PLATFORM_EXIT_AFTER_FRAMES=1 PLATFORM_SCREENSHOT="$work/demo.png" "$main" >/dev/null 2>"$work/err"
"$twin" 1 "$work/twin.png" 2>"$work/err"
differing=$(compare -metric AE "$work/demo.png" "$work/twin.png" null: 2>&1 || true)
echo "first frames: $differing pixels differ (demo $work/demo.png, twin $work/twin.png)"
if [ "$differing" != 0 ]; then
  cp "$work/demo.png" /tmp/twin_ratio_demo.png
  cp "$work/twin.png" /tmp/twin_ratio_twin.png
  echo "kept as /tmp/twin_ratio_demo.png and /tmp/twin_ratio_twin.png" >&2
  exit 1
fi

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%d frames per run, %d pairs per thread count, medians\n' "$frames" "$pairs"
printf '| llvmpipe threads | frames per second, demo / direct | ratio | main thread per frame, demo vs direct | start-up, demo / direct | ratio | peak memory, demo / direct | first start, demo | ratio |\n'
printf '|---|---|---|---|---|---|---|---|---|\n'
for threads in 1 2 4 "$(nproc)"; do
  export LP_NUM_THREADS=$threads
  : >"$work/demo.runs"
  : >"$work/twin.runs"
  for pair in $(seq "$pairs"); do
    order="demo twin"
    [ $((pair % 2)) -eq 0 ] && order="twin demo"
    for program in $order; do
      line="$(run "$program" "$frames") $(run "$program" 1) $(run "$program" 1) $(run "$program" 1)"
      [ "$program" = demo ] && line="$line $(run first-start 1)"  # its start-up is the 18th field
      echo "$line" >>"$work/$program.runs"
    done
  done
  # Per pair: fps, main-thread ms per frame, start-up s, peak MB, first start s.
  for program in demo twin; do
    awk -v n="$frames" 'function mid(a, b, c) { return a < b ? (b < c ? b : (a < c ? c : a)) : (a < c ? a : (b < c ? c : b)) }
      { wall = mid($5, $9, $13); cpu = mid($7, $11, $15)
        printf "%.4f %.4f %.4f %.2f %.4f\n", (n - 1) / ($1 - wall), ($3 - cpu) / (n - 1) * 1000, mid($6, $10, $14), $4 / 1024, $18 }' \
      "$work/$program.runs" >"$work/$program.pairs"
  done
  for column in 1 2 3 4 5; do
    eval "demo$column=$(cut -d' ' -f$column "$work/demo.pairs" | median)"
    eval "twin$column=$(cut -d' ' -f$column "$work/twin.pairs" | median)"
  done
  awk -v t="$threads" -v df="$demo1" -v tf="$twin1" -v dm="$demo2" -v tm="$twin2" -v ds="$demo3" -v ts="$twin3" \
      -v dp="$demo4" -v tp="$twin4" -v dc="$demo5" 'BEGIN {
    printf "| %s | %.1f / %.1f | %.3f | %.2f ms vs %.2f ms | %.3f s / %.3f s | %.2f | %.1f MB / %.1f MB (%+.1f) | %.3f s | %.2f |\n",
           t, df, tf, df / tf, dm, tm, ds, ts, ds / ts, dp, tp, dp - tp, dc, dc / ts }'
done
