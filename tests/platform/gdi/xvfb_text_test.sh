#!/usr/bin/env bash
# Under a private Xvfb: the probe paints the loading notice through a window DC; a capture of
# the window shows dark text pixels in the middle of a white client area.
#   xvfb_text_test.sh PROBE [SCREENSHOT.png]
set -u
probe=$1
shot=${2:-}
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }

numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
probe_pid=
work=$(mktemp -d)
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work" "$numberfile"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

for _ in $(seq 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
display=":$(head -n 1 "$numberfile")"
[ "$display" != ":" ] || fail "Xvfb did not start"
for _ in $(seq 100); do xwininfo -root -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

export DISPLAY=$display
unset PLATFORM_HEADLESS SDL_VIDEODRIVER
"$probe" >"$work/out" 2>&1 &
probe_pid=$!

info=
for _ in $(seq 300); do
  info=$(xwininfo -name "Relief GDI probe" 2>/dev/null) && echo "$info" | grep -q 'IsViewable' && grep -q painted "$work/out" && break
  sleep 0.1
done
echo "$info" | grep -q 'IsViewable' || fail "no viewable window; probe said: $(cat "$work/out")"
sleep 0.3
id=$(echo "$info" | awk '/Window id:/ {print $4}')
import -display "$display" -window "$id" "$work/shot.png" 2>/dev/null || fail "cannot capture the window"
[ -n "$shot" ] && cp "$work/shot.png" "$shot"

# Dark pixels (the text) in a band around the middle of the client area; none near the edges.
height=$(echo "$info" | awk '/^ *Height:/ {print $2}')
width=$(echo "$info" | awk '/^ *Width:/ {print $2}')
count_dark() {
  convert "$work/shot.png" -crop "$1" -colorspace Gray -threshold 50% -negate -format '%[fx:mean*w*h]' info: 2>/dev/null
}
middle=$(count_dark "200x30+$(( width / 2 - 100 ))+$(( height - 200 + 85 ))")
corner=$(count_dark "40x40+$(( width - 50 ))+$(( height - 50 ))")
awk -v m="$middle" 'BEGIN { exit !(m > 40) }' || fail "no text in the middle (dark pixels: $middle)"
awk -v c="$corner" 'BEGIN { exit !(c == 0) }' || fail "the client corner is not white (dark pixels: $corner)"

xdotool key --window "$id" Escape
for _ in $(seq 150); do kill -0 "$probe_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$probe_pid" 2>/dev/null && fail "the probe did not close on Escape"
wait "$probe_pid" || fail "the probe failed: $(cat "$work/out")"
probe_pid=
echo "PASS: the loading notice shows in the window (dark pixels in the middle: $middle)"
