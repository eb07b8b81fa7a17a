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

geometry() { xwininfo -name "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /^ *Width/ {w=$2} /^ *Height/ {h=$2} END {print x, y, w, h}'; }
window_named() { xwininfo -name "$1" 2>/dev/null | awk '/Window id:/ {print $4}'; }
face=D4D0C8

# Each check captures afresh until the stage is drawn; the probe holds it until told to go on.
# The menu: the window and its pop-up, cropped from the screen.
menu_drawn() {
  local wx wy ww wh
  read -r wx wy ww wh <<<"$(geometry "Relief menu probe")"
  import -window root -crop "${ww}x${wh}+${wx}+${wy}" +repage "$out/menu.png" 2>/dev/null ||
    { why="cannot capture the menu"; return 1; }
  expect_pixel "$out/menu.png" $(( ww - 5 )) 5 "$face" || { why="the menu strip is not the menu face: $why"; return 1; }
  expect_pixel "$out/menu.png" $(( fr - wx - 4 )) $(( (ft + fb) / 2 - wy )) 0A246A ||
    { why="the first item is not highlighted: $why"; return 1; }
  expect_pixel "$out/menu.png" $(( er - wx - 4 )) $(( (et + eb) / 2 - wy )) "$face" ||
    { why="Exit is not on the face: $why"; return 1; }
  expect_dark "$out/menu.png" "$(( er - el ))x$(( eb - et ))+$(( el - wx ))+$(( et - wy ))" 20 40% ||
    { why="no text on the Exit item: $why"; return 1; }
}
await_output menu
read -r fl ft fr fb el et er eb <<<"$line"
await_for 30 menu_drawn || fail "$why"
touch "$work/menu"

# Window NAME, captured to FILE, shows the grey face and more than MORE dark (text) pixels.
window_drawn() {
  local id
  id=$(window_named "$1")
  [ -n "$id" ] || { why="no window '$1'"; return 1; }
  capture "$2" "$id" || { why="cannot capture '$1'"; return 1; }
  expect_pixel "$2" 3 3 "$face" || { why="'$1' is not the grey face: $why"; return 1; }
  expect_dark "$2" 100% "$3" 40% || { why="too little text in '$1': $why"; return 1; }
}

# Dialog 144 with its lists filled.
await_output dialog
await_for 30 window_drawn "Direct3D Settings" "$out/dialog.png" 3000 || fail "$why"
touch "$work/dialog"

# The message box.
await_output messagebox
await_for 30 window_drawn "Relief probe" "$out/messagebox.png" 300 || fail "$why"
touch "$work/messagebox"

await_program_exit || fail "the probe did not finish"
[ "$status" = 0 ] || fail "the probe failed: $(cat "$work/out")"
echo "PASS: menu, dialog and message box captured in $out"
