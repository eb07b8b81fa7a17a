#!/usr/bin/env bash
# The real program in a window under a private Xvfb: holding the Left arrow turns the box (the
# faces change between two captures, the overlay stays), Esc ends it with exit code 0.
#   xvfb_turn_test.sh MAIN MEDIA CHECKER [BEFORE.png AFTER.png]
set -u
main=$(realpath "$1") media=$2 checker=$(realpath "$3") keep_before=${4:-} keep_after=${5:-}
source "$(dirname "$0")/../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_require xdotool xdotool
fail() { echo "FAIL: $*"; echo "--- stderr:"; cat "$work/err" 2>/dev/null; exit 1; }
xvfb_start
export LP_NUM_THREADS=2
unset PLATFORM_EXIT_AFTER_FRAMES PLATFORM_SCREENSHOT
cp -r "$media" "$work/media"
(cd "$work/media" && exec "$main") >"$work/out" 2>"$work/err" &
program_pid=$!

if ! await_window main; then
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended early"
  fail "no viewable window named main"
fi
id=$(window_id)
height=$(window_field Height)
strip=$(( height - 450 ))  # the menu strip above the client area
[ "$strip" -ge 0 ] || fail "the window is $height rows high, less than the client area"

capture() { import -display "$display" -window "$id" "$1" 2>/dev/null || fail "cannot capture the window"; }
# Wait (up to 60 s) until the window shows the scene with its statistics text, then capture before
# and after holding Left.
shows_scene=
for _ in $(seq 120); do
  capture "$work/before.png"
  "$checker" scene "$work/before.png" "$strip" >/dev/null && shows_scene=yes && break
  kill -0 "$program_pid" 2>/dev/null || fail "the program ended early"
  sleep 0.5
done
[ -n "$shows_scene" ] || fail "the window never showed the scene"
xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id" 2>/dev/null
xdotool keydown --window "$id" Left
sleep 1
xdotool keyup --window "$id" Left
sleep 0.5
capture "$work/after.png"
[ -n "$keep_before" ] && cp "$work/before.png" "$keep_before"
[ -n "$keep_after" ] && cp "$work/after.png" "$keep_after"
"$checker" turned "$work/before.png" "$work/after.png" "$strip" || fail "holding Left did not turn the box"

escape_and_await_exit "the program"
[ "$status" -eq 0 ] || fail "exit code $status after Esc"
echo "PASS: Left turned the box, Esc ended the program with exit code 0"
