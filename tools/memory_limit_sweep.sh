#!/usr/bin/env bash
# Runs the real program headless under a range of address-space limits and tabulates how each
# run ended:
#   memory_limit_sweep.sh MAIN MEDIA [FROM_MB TO_MB STEP_MB [THREADS...]]
# (defaults 150 3000 10, and llvmpipe thread counts 1, 4 and "all", which leaves LP_NUM_THREADS
# unset). Each run is `ulimit -v` of the limit, 10 frames, in a fresh copy of MEDIA. Limits in a
# row with the same outcome are merged into one line: "exit 0, running" (no notice), "exit 0:
# notice -> notice" (the notices' first lines), or the signal or exit code that ended it. Exits
# with 1 when any run ended otherwise than with exit code 0. LIMIT=-d sweeps the data limit
# (`ulimit -d`) instead of the address space; CHECKER=scene_shot_check (tests/e2e) also checks
# that the last frame of each running demo is the scene ("exit 0, running, not the scene").
set -u
main=$(realpath "$1") media=$(realpath "$2")
from=${3:-150} to=${4:-3000} step=${5:-10}
shift $(($# < 5 ? $# : 5))
threads=("$@")
[ ${#threads[@]} -gt 0 ] || threads=(1 4 all)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run under LIMIT_MB with THREADS; prints its outcome on one line.
run_once() {
  local limit=$1 threads=$2 run=$work/run.$2
  rm -rf "$run" && mkdir -p "$run" && cp -r "$media" "$run/media"
  (
    cd "$run/media" || exit 2
    [ "$threads" = all ] && unset LP_NUM_THREADS || export LP_NUM_THREADS=$threads
    ulimit "${LIMIT:--v}" $((limit * 1024))
    PLATFORM_HEADLESS=1 PLATFORM_EXIT_AFTER_FRAMES=10 PLATFORM_SCREENSHOT="$run/shot.png" \
      exec timeout -s KILL 120 "$main"
  ) >"$run/out" 2>"$run/err"
  local code=$?
  local notices
  notices=$(grep '^main: ' "$run/err" | sed 's/^main: //' | paste -sd'|' | sed 's/|/ -> /g')
  if [ "$code" -eq 137 ]; then echo "SIGKILL (killed, or still running after 120 s)"
  elif [ "$code" -gt 128 ]; then echo "signal SIG$(kill -l $((code - 128)))${notices:+ after: $notices}"
  elif [ "$code" -ne 0 ]; then echo "exit $code${notices:+: $notices}"
  elif [ -n "$notices" ]; then echo "exit 0: $notices"
  elif [ -n "${CHECKER:-}" ] && ! "$CHECKER" scene "$run/shot.png" >/dev/null; then echo "exit 0, running, not the scene"
  else echo "exit 0, running"
  fi
}

# Prints "LOW-HIGH MB  THREADS  OUTCOME" for each stretch of limits with one outcome.
sweep() {
  local threads=$1 start=$from last="" outcome limit previous=$from
  for ((limit = from; limit <= to; limit += step)); do
    outcome=$(run_once "$limit" "$threads")
    if [ -n "$last" ] && [ "$outcome" != "$last" ]; then
      printf '%5d-%-5d MB  %-4s %s\n' "$start" "$previous" "$threads" "$last"
      start=$limit
    fi
    last=$outcome previous=$limit
  done
  printf '%5d-%-5d MB  %-4s %s\n' "$start" "$previous" "$threads" "$last"
}

for t in "${threads[@]}"; do sweep "$t" >"$work/table.$t" & done
wait
cat "$work"/table.*
! grep -v -e ' exit 0:' -e ' exit 0, running$' "$work"/table.* >/dev/null
