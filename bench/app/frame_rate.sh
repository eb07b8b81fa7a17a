#!/usr/bin/env bash
# Frames per second of the whole program: `main` headless in a copy of its media folder, once
# for a single frame (start-up, one frame, shutdown) and once for FRAMES frames; the difference
# is FRAMES - 1 frames of the running loop. Each run is repeated and the fastest kept.
#   frame_rate.sh MAIN MEDIA [FRAMES] [REPEATS]
set -euo pipefail
main=$(realpath "$1") media=$2 frames=${3:-300} repeats=${4:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$media" "$work/media"
cd "$work/media"

# The fastest of `repeats` runs of `frames` frames, in seconds.
fastest() {
  local best= start end took
  for _ in $(seq "$repeats"); do
    start=$(date +%s.%N)
    LP_NUM_THREADS=${LP_NUM_THREADS:-2} PLATFORM_HEADLESS=1 PLATFORM_EXIT_AFTER_FRAMES=$1 "$main" >/dev/null 2>"$work/err" ||
      { echo "main failed:" >&2; cat "$work/err" >&2; exit 1; }
    end=$(date +%s.%N)
    took=$(awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f", e - s }')
    best=$(awk -v a="${best:-$took}" -v b="$took" 'BEGIN { print (b < a ? b : a) }')
  done
  echo "$best"
}

one=$(fastest 1)
many=$(fastest "$frames")
awk -v one="$one" -v many="$many" -v n="$frames" 'BEGIN {
  steady = (many - one) / (n - 1)
  printf "main headless, 750x450, LP_NUM_THREADS=%s\n", ENVIRON["LP_NUM_THREADS"] ? ENVIRON["LP_NUM_THREADS"] : 2
  printf "  start-up, one frame, shutdown: %8.3f s\n", one
  printf "  %d frames in all:            %8.3f s  (%.1f frames per second)\n", n, many, n / many
  printf "  running loop:                  %8.2f ms per frame (%.1f frames per second)\n", steady * 1000, 1 / steady
  printf "  start-up ÷ one running frame:  %8.1f\n", one / steady
}'
