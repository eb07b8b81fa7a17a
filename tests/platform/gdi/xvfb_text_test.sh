#!/usr/bin/env bash
# Under a private Xvfb: the probe paints the loading notice through a window DC; a capture of
# the window shows dark text pixels in the middle of a white client area.
#   xvfb_text_test.sh PROBE [SCREENSHOT.png]
set -u
probe=$1
shot=${2:-}
source "$(dirname "$0")/../../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_start
start_program "$probe"

await_window "Relief GDI probe" grep -q painted "$work/out" ||
  fail "no viewable window; probe said: $(cat "$work/out")"

# Dark pixels (the text) in a band around the middle of the client area; none near the edges.
height=$(window_field Height)
width=$(window_field Width)
middle="200x30+$(( width / 2 - 100 ))+$(( height - 200 + 85 ))"
notice_shown() {
  capture "$work/shot.png" || { why="cannot capture the window"; return 1; }
  expect_dark "$work/shot.png" "$middle" 40 || { why="no text in the middle: $why"; return 1; }
  local corner
  corner=$(dark_pixels "$work/shot.png" "40x40+$(( width - 50 ))+$(( height - 50 ))")
  [ "$corner" = 0 ] || { why="the client corner is not white (dark pixels: $corner)"; return 1; }
}
await_for 30 notice_shown || fail "$why"
[ -n "$shot" ] && cp "$work/shot.png" "$shot"

escape_and_await_exit "the probe"
[ "$status" = 0 ] || fail "the probe failed: $(cat "$work/out")"
echo "PASS: the loading notice shows in the window (dark pixels in the middle: $(dark_pixels "$work/shot.png" "$middle"))"
