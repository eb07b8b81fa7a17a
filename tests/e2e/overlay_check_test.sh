#!/usr/bin/env bash
# overlay_check on captures smaller than the overlay band (a window caught while it is minimised,
# restored or still mapping): the text is not found, and no place of the search reads outside the
# capture. Usage: overlay_check_test.sh OVERLAY_CHECK
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for size in 200x30 90x200 1x1; do
  convert -size "$size" xc:black "$work/shot.png"
  for place in "" "--line-start" "--line 0" "--line 2" "--line-start --line 2"; do
    # shellcheck disable=SC2086  # the place is one or more flags
    if "$check" $place "$work/shot.png" "750 x 450" >"$work/out" 2>&1; then
      echo "FAIL: $size, ${place:-anywhere}: found in a black capture"; status=1
    elif ! grep -q '^FAIL: "750 x 450"' "$work/out" || grep -q Sanitizer "$work/out"; then
      echo "FAIL: $size, ${place:-anywhere}:"; cat "$work/out"; status=1
    fi
  done
done
[ "$status" -eq 0 ] && echo "PASS: small captures are searched inside their bounds"
exit "$status"
