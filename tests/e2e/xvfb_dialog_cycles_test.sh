#!/usr/bin/env bash
# The real program in a window under a private Xvfb with openbox, through many rounds of: F2
# opens the settings dialog; Esc is sent to the main window (disabled while the dialog runs);
# the dialog, if still open, is activated and Esc closes it; the main window is minimised and
# restored. No window-system error may end it: it still runs after the rounds, Esc ends it with
# exit code 0, and no X error was fatal.
#   xvfb_dialog_cycles_test.sh MAIN MEDIA [ROUNDS]
set -u
main=$(realpath "$1") media=$2 rounds=${3:-20}
source "$(dirname "$0")/../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_require xdotool xdotool
fail() { echo "FAIL: $*"; describe_program; echo "--- output:"; tail -n 20 "$work/out" 2>/dev/null; exit 1; }
xvfb_start
start_window_manager
export LP_NUM_THREADS=2
unset PLATFORM_EXIT_AFTER_FRAMES PLATFORM_SCREENSHOT
cp -r "$media" "$work/media"
cd "$work/media"
start_program "$main"
await_window main || fail "no viewable window named main"
id=$(window_id)

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
running() { kill -0 "$program_pid" 2>/dev/null || fail "the program ended in round $round"; }
# Waits up to 30 s for a condition, failing when the program ends meanwhile.
await() {
  local what=$1
  shift
  await_for 30 "$@" && return 0
  running
  fail "round $round: $what"
}
dialog_id() { xdotool search --name '^Direct3D Settings$' 2>/dev/null | head -n 1; }
dialog_shown() { dialog=$(dialog_id) && [ -n "$dialog" ] && viewable "$dialog"; }
dialog_gone() { ! dialog_shown; }
minimised() { ! viewable "$id"; }
# F2 for the main window: a window just restored may not have the keyboard yet when the key
# comes, so F2 goes again each second until the dialog shows.
dialog_opened() {
  dialog_shown && return 0
  [ $(( SECONDS - f2_sent )) -ge 1 ] && xdotool key --window "$id" F2 && f2_sent=$SECONDS
  return 1
}

for round in $(seq "$rounds"); do
  xdotool windowactivate --sync "$id" 2>/dev/null
  f2_sent=0
  await "the dialog did not open" dialog_opened
  # Esc for the main window reaches the dialog or nothing (the window system's focus decides),
  # never the main window's accelerators.
  xdotool windowactivate --sync "$id" 2>/dev/null
  xdotool key --window "$id" Escape
  running
  if dialog_shown; then
    xdotool windowactivate --sync "$dialog" 2>/dev/null
    xdotool key Escape  # to the focus, as a person types
  fi
  await "the dialog did not close" dialog_gone
  xdotool windowminimize --sync "$id" 2>/dev/null
  await "the window was not minimised" minimised
  xdotool windowactivate --sync "$id" 2>/dev/null
  await "the window was not restored" viewable "$id"
done
running
grep -q 'X_SendEvent\|BadWindow' "$work/out" && ! grep -q 'error: window system:' "$work/out" &&
  fail "an X error reached Xlib's default handler"
escape_and_await_exit "the program"
[ "$status" -eq 0 ] || fail "exit code $status after Esc"
echo "PASS: $rounds rounds of dialog, Esc, minimise and restore; exit code 0"
