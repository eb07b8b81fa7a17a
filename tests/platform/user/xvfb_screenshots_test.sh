#!/usr/bin/env bash
# Under a private Xvfb: the probe opens the File menu, dialog 144 and a message box in turn;
# each is captured to a PNG in OUTDIR and checked for the classic grey face, its text and (for
# the menu) the highlighted first item.
#   xvfb_screenshots_test.sh PROBE OUTDIR
set -u
probe=$1
out=$2
source "$(dirname "$0")/../../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
mkdir -p "$out"
xvfb_start
unset PLATFORM_MESSAGEBOX
start_program "$probe" "$work"

# Waits for the probe to announce a stage; prints the rest of its line.
await() {
  for _ in $(seq 600); do
    line=$(grep "^$1 " "$work/out") && { echo "${line#"$1 "}"; return 0; }
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "the probe never reached '$1': $(cat "$work/out")"
}
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
dark_pixels() {
  convert "$1" -colorspace Gray -threshold 40% -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}
geometry() { xwininfo -name "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x, y, w, h}'; }
face="212,208,200"

# The menu: the window and its pop-up, cropped from the screen.
read -r fl ft fr fb el et er eb <<<"$(await menu)"
sleep 0.5
read -r wx wy ww wh <<<"$(geometry "Relief menu probe")"
import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$out/menu.png" || fail "cannot capture the menu"
touch "$work/menu"
[ "$(pixel "$out/menu.png" $(( ww - 5 )) 5)" = "$face" ] || fail "the menu strip is not the menu face"
[ "$(pixel "$out/menu.png" $(( fr - wx - 4 )) $(( (ft + fb) / 2 - wy )))" = "10,36,106" ] ||
  fail "the first item is not highlighted"
[ "$(pixel "$out/menu.png" $(( er - wx - 4 )) $(( (et + eb) / 2 - wy )))" = "$face" ] || fail "Exit is not on the face"
convert "$out/menu.png" -crop "$(( er - el ))x$(( eb - et ))+$(( el - wx ))+$(( et - wy ))" +repage "$work/exit.png"
[ "$(dark_pixels "$work/exit.png")" -gt 20 ] || fail "no text on the Exit item"

# Dialog 144 with its lists filled.
await dialog >/dev/null
sleep 0.5
id=$(xwininfo -name "Direct3D Settings" | awk '/Window id:/ {print $4}')
[ -n "$id" ] || fail "no dialog window"
import -window "$id" "$out/dialog.png" || fail "cannot capture the dialog"
touch "$work/dialog"
[ "$(pixel "$out/dialog.png" 3 3)" = "$face" ] || fail "the dialog is not the grey face"
[ "$(dark_pixels "$out/dialog.png")" -gt 3000 ] || fail "too little text in the dialog"

# The message box.
await messagebox >/dev/null
sleep 0.5
id=$(xwininfo -name "Relief probe" | awk '/Window id:/ {print $4}')
[ -n "$id" ] || fail "no message box window"
import -window "$id" "$out/messagebox.png" || fail "cannot capture the message box"
touch "$work/messagebox"
[ "$(pixel "$out/messagebox.png" 3 3)" = "$face" ] || fail "the message box is not the grey face"
[ "$(dark_pixels "$out/messagebox.png")" -gt 300 ] || fail "too little text in the message box"

await_program_exit || fail "the probe did not finish"
[ "$status" = 0 ] || fail "the probe failed: $(cat "$work/out")"
echo "PASS: menu, dialog and message box captured in $out"
