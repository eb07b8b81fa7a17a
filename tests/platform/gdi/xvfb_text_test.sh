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
sleep 0.3
import -display "$display" -window "$(window_id)" "$work/shot.png" 2>/dev/null || fail "cannot capture the window"
[ -n "$shot" ] && cp "$work/shot.png" "$shot"

# Dark pixels (the text) in a band around the middle of the client area; none near the edges.
height=$(window_field Height)
width=$(window_field Width)
count_dark() {
  convert "$work/shot.png" -crop "$1" -colorspace Gray -threshold 50% -negate -format '%[fx:mean*w*h]' info: 2>/dev/null
}
middle=$(count_dark "200x30+$(( width / 2 - 100 ))+$(( height - 200 + 85 ))")
corner=$(count_dark "40x40+$(( width - 50 ))+$(( height - 50 ))")
awk -v m="$middle" 'BEGIN { exit !(m > 40) }' || fail "no text in the middle (dark pixels: $middle)"
awk -v c="$corner" 'BEGIN { exit !(c == 0) }' || fail "the client corner is not white (dark pixels: $corner)"

escape_and_await_exit "the probe"
[ "$status" = 0 ] || fail "the probe failed: $(cat "$work/out")"
echo "PASS: the loading notice shows in the window (dark pixels in the middle: $middle)"
