#!/usr/bin/env bash
# Under a private Xvfb: the probe shows the "Direct3D Settings" dialog; a capture of it shows
# text (the labels and the lists' items) across its face, and Escape ends it with IDCANCEL.
#   xvfb_settings_dialog_test.sh PROBE [SCREENSHOT.png]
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
  info=$(xwininfo -name "Direct3D Settings" 2>/dev/null) && echo "$info" | grep -q 'IsViewable' && break
  sleep 0.1
done
echo "$info" | grep -q 'IsViewable' || fail "no viewable dialog; probe said: $(cat "$work/out")"
sleep 1  # the cascade of list refills and the repaint that follows
id=$(echo "$info" | awk '/Window id:/ {print $4}')
import -display "$display" -window "$id" "$work/shot.png" 2>/dev/null || fail "cannot capture the dialog"
[ -n "$shot" ] && cp "$work/shot.png" "$shot"

# Dark pixels (text) in the label column and in the list column, top and bottom halves.
height=$(echo "$info" | awk '/^ *Height:/ {print $2}')
width=$(echo "$info" | awk '/^ *Width:/ {print $2}')
count_dark() {
  convert "$work/shot.png" -crop "$1" -colorspace Gray -threshold 50% -negate -format '%[fx:mean*w*h]' info: 2>/dev/null
}
half=$(( height / 2 ))
for region in "$(( width / 3 ))x$(( half - 40 ))+0+30" "$(( width / 2 ))x$(( half - 40 ))+$(( width / 2 - 10 ))+30" \
              "$(( width / 3 ))x$(( half - 60 ))+0+$half" "$(( width / 2 ))x$(( half - 60 ))+$(( width / 2 - 10 ))+$half"; do
  dark=$(count_dark "$region")
  awk -v d="$dark" 'BEGIN { exit !(d > 100) }' || fail "no text in $region (dark pixels: $dark)"
done

xdotool key --window "$id" Escape
for _ in $(seq 150); do kill -0 "$probe_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$probe_pid" 2>/dev/null && fail "the dialog did not close on Escape"
wait "$probe_pid" || fail "the probe failed: $(cat "$work/out")"
probe_pid=
grep -q "result 2" "$work/out" || fail "Escape did not give IDCANCEL: $(cat "$work/out")"
echo "PASS: the settings dialog shows its lists and closes with IDCANCEL on Escape"
