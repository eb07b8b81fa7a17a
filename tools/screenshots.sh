#!/usr/bin/env bash
# Remakes the README's pictures from the real program: the demo's window and its settings
# dialog (F2), each captured under a private Xvfb with the openbox window manager.
#   tools/screenshots.sh [BUILD]    BUILD defaults to build/release (built with ./run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath "${1:-build/release}")
main=$build/app/main overlay_check=$build/tests/e2e/overlay_check
for program in "$main" "$overlay_check"; do
  [ -x "$program" ] || { echo "no $program: build it first (./run.sh)" >&2; exit 1; }
done
for tool in Xvfb openbox xdotool xwininfo import convert; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (deps/install.sh)" >&2; exit 1; }
done

source "$root/tests/xvfb/xvfb_session.sh"
xvfb_start
start_window_manager

cp -r "$build/media" "$work/media"
(cd "$work/media" && LP_NUM_THREADS=4 exec "$main") >"$work/out" 2>&1 &
program_pid=$!
await_window main || fail "the demo's window did not appear: $(cat "$work/out")"
main_id=$(window_id)

# The picture is complete once the clear colour shows beside the box and the statistics line
# (the first overlay line, refreshed about once a second) gives a measured rate, not the
# "0.00 fps" of the frames before its first refresh.
pixel() { convert "$work/frame.png" -format "%[pixel:p{$1,$2}]" info:; }
frame_complete() {
  import -display "$DISPLAY" -window "$main_id" "$work/frame.png" 2>/dev/null || return 1
  local strip=$(( $(identify -format '%h' "$work/frame.png") - 450 ))
  [ "$(pixel 700 $((strip + 40)))" = "srgb(0,64,128)" ] || return 1
  "$overlay_check" --line 2 "$work/frame.png" "fps (750x450)" >/dev/null &&
    ! "$overlay_check" --line 2 --line-start "$work/frame.png" "0.00 fps" >/dev/null
}
await_for 60 frame_complete || fail "no complete frame was drawn"
import -display "$DISPLAY" -frame -window "$main_id" "$root/docs/demo.png"

xdotool windowactivate --sync "$main_id" 2>/dev/null || true
xdotool key F2
await_window "Direct3D Settings" || fail "F2 did not open the settings dialog"
dialog_id=$(window_id)
sleep 0.5  # the lists fill and the dialog repaints once after it shows
import -display "$DISPLAY" -frame -window "$dialog_id" "$root/docs/settings_dialog.png"
xdotool key Escape
dialog_closed() { ! xwininfo -name "Direct3D Settings" >/dev/null 2>&1; }
await_for 10 dialog_closed || fail "Esc did not close the settings dialog"
xdotool windowactivate --sync "$main_id" 2>/dev/null || true
xdotool key Escape
await_program_exit || fail "the demo did not end on Escape"
echo "Wrote docs/demo.png and docs/settings_dialog.png"
