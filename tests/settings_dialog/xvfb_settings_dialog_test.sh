#!/usr/bin/env bash
# Under a private Xvfb: the probe shows the "Direct3D Settings" dialog; a capture of it shows
# text (the labels and the lists' items) across its face, and Escape ends it with IDCANCEL.
#   xvfb_settings_dialog_test.sh PROBE [SCREENSHOT.png]
set -u
probe=$1
shot=${2:-}
source "$(dirname "$0")/../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_start
start_program "$probe"

await_window "Direct3D Settings" || fail "no viewable dialog; probe said: $(cat "$work/out")"
sleep 1  # the cascade of list refills and the repaint that follows
import -display "$display" -window "$(window_id)" "$work/shot.png" 2>/dev/null || fail "cannot capture the dialog"
[ -n "$shot" ] && cp "$work/shot.png" "$shot"

# Dark pixels (text) in the label column and in the list column, top and bottom halves.
height=$(window_field Height)
width=$(window_field Width)
count_dark() {
  convert "$work/shot.png" -crop "$1" -colorspace Gray -threshold 50% -negate -format '%[fx:mean*w*h]' info: 2>/dev/null
}
half=$(( height / 2 ))
for region in "$(( width / 3 ))x$(( half - 40 ))+0+30" "$(( width / 2 ))x$(( half - 40 ))+$(( width / 2 - 10 ))+30" \
              "$(( width / 3 ))x$(( half - 60 ))+0+$half" "$(( width / 2 ))x$(( half - 60 ))+$(( width / 2 - 10 ))+$half"; do
  dark=$(count_dark "$region")
  awk -v d="$dark" 'BEGIN { exit !(d > 100) }' || fail "no text in $region (dark pixels: $dark)"
done

escape_and_await_exit "the dialog"
[ "$status" = 0 ] || fail "the probe failed: $(cat "$work/out")"
grep -q "result 2" "$work/out" || fail "Escape did not give IDCANCEL: $(cat "$work/out")"
echo "PASS: the settings dialog shows its lists and closes with IDCANCEL on Escape"
