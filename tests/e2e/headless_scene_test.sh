#!/usr/bin/env bash
# The real program, headless, in a copy of the build's media folder: it exits with 0 after the
# frames asked for, and its screenshot shows the faces, the thumbnails and the overlay.
#   headless_scene_test.sh MAIN MEDIA CHECKER [SCREENSHOT.png]
set -u
main=$(realpath "$1") media=$2 checker=$(realpath "$3") keep=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cp -r "$media" "$work/media"
cd "$work/media"
LP_NUM_THREADS=2 PLATFORM_HEADLESS=1 PLATFORM_EXIT_AFTER_FRAMES=30 PLATFORM_SCREENSHOT="$work/shot.png" \
  "$main" >"$work/out" 2>"$work/err"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code; stderr: $(cat "$work/err")"
[ -f "$work/shot.png" ] || fail "no screenshot; stderr: $(cat "$work/err")"
[ -n "$keep" ] && cp "$work/shot.png" "$keep"
"$checker" scene "$work/shot.png" || fail "the screenshot is not the scene"
echo "PASS: 30 frames headless, exit code 0, the scene in the screenshot"
