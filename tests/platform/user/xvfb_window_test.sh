#!/usr/bin/env bash
# Under a private Xvfb: the probe's window appears with its title and client size (asked of
# the X server), shows its colour, and closes on a real Escape key press.
set -u
probe=$1
source "$(dirname "$0")/../../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_start
start_program "$probe"

await_window "Relief probe" grep -q '^headless=' "$work/out" || fail "no viewable window named 'Relief probe'; probe said: $(cat "$work/out")"
grep -q 'headless=0' "$work/out" || fail "the probe ran headless: $(cat "$work/out")"
width=$(window_field Width)
height=$(window_field Height)
[ "$width" = 640 ] && [ "$height" = 480 ] || fail "window is ${width}x${height}, expected 640x480"

colour_shown() {
  capture "$work/shot.png" || { why="cannot capture the window"; return 1; }
  expect_pixel "$work/shot.png" 10 10 336699
}
await_for 30 colour_shown || fail "$why"

escape_and_await_exit "the probe"
[ "$status" = 0 ] || fail "the probe exited with $status: $(cat "$work/out")"
echo "PASS: 'Relief probe' appeared at 640x480 under $display and closed on Escape"
