#!/usr/bin/env bash
# Holding the Left arrow turns the box: the faces change between a capture before and one while
# the key is held, the thumbnails and the overlay stay. Esc ends the program with exit code 0.
e2e_name=turn
source "$(dirname "$0")/e2e_session.sh" "$@"

info=$(xwininfo -id "$main_id")
strip=$(( $(window_field Height) - 450 ))  # the menu strip above the client area
[ "$strip" -ge 0 ] || fail "the window is $(window_field Height) rows high, less than the client area"
capture "$work/before.png"
"$shot_check" scene "$work/before.png" "$strip" >"$work/scene.log" || fail "the first capture is no scene: $(cat "$work/scene.log")"

turned() { capture "$work/after.png" && "$shot_check" turned "$work/before.png" "$work/after.png" "$strip" >"$work/scene.log"; }
await_focus
xdotool keydown Left
await "holding Left turns the box" turned
xdotool keyup Left
cp "$work/before.png" "$PWD/xvfb_before_$e2e_mode.png"
cp "$work/after.png" "$PWD/xvfb_after_$e2e_mode.png"

finish
echo "PASS ($e2e_mode): Left turned the box, Esc ended the program with exit code 0"
