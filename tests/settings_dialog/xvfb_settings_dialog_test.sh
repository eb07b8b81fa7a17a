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

# Dark pixels (text) in the label column and in the list column, top and bottom halves, once
# the cascade of list refills and the repaint that follows have reached the screen.
height=$(window_field Height)
width=$(window_field Width)
half=$(( height / 2 ))
regions=("$(( width / 3 ))x$(( half - 40 ))+0+30" "$(( width / 2 ))x$(( half - 40 ))+$(( width / 2 - 10 ))+30"
         "$(( width / 3 ))x$(( half - 60 ))+0+$half" "$(( width / 2 ))x$(( half - 60 ))+$(( width / 2 - 10 ))+$half")
dialog_filled() {
  local region
  capture "$work/shot.png" || { why="cannot capture the dialog"; return 1; }
  for region in "${regions[@]}"; do
    expect_dark "$work/shot.png" "$region" 100 || { why="no text in $region: $why"; return 1; }
  done
}
await_for 30 dialog_filled || fail "$why"
[ -n "$shot" ] && cp "$work/shot.png" "$shot"

escape_and_await_exit "the dialog"
[ "$status" = 0 ] || fail "the probe failed: $(cat "$work/out")"
grep -q "result 2" "$work/out" || fail "Escape did not give IDCANCEL: $(cat "$work/out")"
echo "PASS: the settings dialog shows its lists and closes with IDCANCEL on Escape"
