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
  sleep 0.3  # a few more presented frames
}

# The colour of one pixel of a capture, as RRGGBB in hex.
pixel() { convert "$1" -depth 8 -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$1 at ($2, $3) is '$got', expected $4"
}

stop_probe() {
  escape_and_await_exit "the probe"
  [ "$status" = 0 ] || fail "the probe exited with $status: $(cat "$work/out")"
}

start_probe
[ "$(window_field Width)" = 640 ] && [ "$(window_field Height)" = 480 ] || fail "window is $(window_field Width)x$(window_field Height)"
windowed=$PWD/xvfb_present_windowed.png
import -display "$display" -window "$(window_id)" "$windowed" || fail "import failed"
expect_pixel "$windowed" 5 5 "0000FF"        # clear colour
expect_pixel "$windowed" 639 479 "0000FF"
expect_pixel "$windowed" 40 40 "FF0000"      # the texture's four texels, each 100 x 100
expect_pixel "$windowed" 239 40 "00FF00"
expect_pixel "$windowed" 40 239 "00FFFF"
expect_pixel "$windowed" 239 239 "FFFFFF"
expect_pixel "$windowed" 240 240 "0000FF"
expect_pixel "$windowed" 450 350 "FF00FF"  # the diffuse quad
expect_pixel "$windowed" 500 400 "0000FF"
stop_probe

echo "PASS: the probe's Direct3D frame showed in its window under $display"
