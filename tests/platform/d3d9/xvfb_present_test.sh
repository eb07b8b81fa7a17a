#!/usr/bin/env bash
# Under a private Xvfb: the probe's Direct3D frame shows in its real window, as captured from
# the X server. Keeps the capture beside the build as xvfb_present_windowed.png.
set -u
probe=$1
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
command -v import >/dev/null || { echo "SKIP: ImageMagick is not installed"; exit 77; }

numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
probe_pid=
output=$(mktemp)
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -f "$numberfile" "$output"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

for _ in $(seq 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
display=":$(head -n 1 "$numberfile")"
[ "$display" != ":" ] || fail "Xvfb did not start"
for _ in $(seq 100); do xwininfo -root -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
xwininfo -root -display "$display" >/dev/null 2>&1 || fail "Xvfb $display did not start"
export DISPLAY=$display
unset PLATFORM_HEADLESS SDL_VIDEODRIVER

# Starts the probe and waits until its window is viewable and it has presented; sets `info`.
start_probe() {
  "$probe" >"$output" 2>&1 &
  probe_pid=$!
  info=
  for _ in $(seq 100); do
    info=$(xwininfo -name "Relief d3d9 probe" 2>/dev/null) && echo "$info" | grep -q 'IsViewable' &&
      grep -q '^present=' "$output" && break
    sleep 0.1
  done
  echo "$info" | grep -q 'IsViewable' || fail "no viewable probe window; probe said: $(cat "$output")"
  grep -q '^present=0x00000000' "$output" || fail "the first Present failed: $(cat "$output")"
  sleep 0.3  # a few more presented frames
}

field() { echo "$info" | awk -v key="$1" '$0 ~ "^ *"key":" {print $NF}'; }
window_id() { echo "$info" | awk '/Window id:/ {print $4}'; }

# The colour of one pixel of a capture, as RRGGBB in hex.
pixel() { convert "$1" -depth 8 -format "%[hex:p{$2,$3}]" info: | cut -c1-6; }

expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || fail "$1 at ($2, $3) is '$got', expected $4"
}

stop_probe() {
  xdotool key --window "$(window_id)" Escape
  for _ in $(seq 50); do kill -0 "$probe_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$probe_pid" 2>/dev/null && fail "the probe did not close on Escape"
  wait "$probe_pid"
  local status=$?
  probe_pid=
  [ "$status" = 0 ] || fail "the probe exited with $status: $(cat "$output")"
}

start_probe
[ "$(field Width)" = 640 ] && [ "$(field Height)" = 480 ] || fail "window is $(field Width)x$(field Height)"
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
