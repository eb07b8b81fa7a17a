#!/usr/bin/env bash
# Under a private Xvfb: the probe's Direct3D frame shows in its real window, as captured from
# the X server. Keeps the capture beside the build as xvfb_present_windowed.png.
set -u
probe=$1
source "$(dirname "$0")/../../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_require import ImageMagick
xvfb_start

# Starts the probe and waits until its window is viewable and it has presented; sets `info`.
start_probe() {
  start_program "$probe"
  await_window "Relief d3d9 probe" grep -q '^present=' "$work/out" ||
    fail "no viewable probe window; probe said: $(cat "$work/out")"
  grep -q '^present=0x00000000' "$work/out" || fail "the first Present failed: $(cat "$work/out")"
}

stop_probe() {
  escape_and_await_exit "the probe"
  [ "$status" = 0 ] || fail "the probe exited with $status: $(cat "$work/out")"
}

# The clear colour, the texture's four texels (each 100 x 100) and the diffuse quad.
expected_pixels=(
  "5 5 0000FF" "639 479 0000FF"
  "40 40 FF0000" "239 40 00FF00" "40 239 00FFFF" "239 239 FFFFFF" "240 240 0000FF"
  "450 350 FF00FF" "500 400 0000FF"
)
frame_shown() {
  local expected
  capture "$1" || { why="cannot capture the window"; return 1; }
  for expected in "${expected_pixels[@]}"; do
    expect_pixel "$1" $expected || return 1
  done
}

start_probe
[ "$(window_field Width)" = 640 ] && [ "$(window_field Height)" = 480 ] || fail "window is $(window_field Width)x$(window_field Height)"
windowed=$PWD/xvfb_present_windowed.png
await_for 30 frame_shown "$windowed" || fail "$why"
stop_probe

echo "PASS: the probe's Direct3D frame showed in its window under $display"
