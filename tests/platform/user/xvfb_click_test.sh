#!/usr/bin/env bash
# Under a private Xvfb with openbox: a click on a window that does not have the focus both
# activates it and reaches it, as on Windows (the window manager gives the focus on the press).
#   xvfb_click_test.sh PROBE
set -u
probe=$1
source "$(dirname "$0")/../../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_require xdotool xdotool
xvfb_start
start_window_manager
await() { await_for 30 "$@"; }

start_program "$probe"
await_window "Relief click other" || fail "no second window: $(cat "$work/out")"
other=$(( $(window_id) ))
await_window "Relief click probe" || fail "no probe window: $(cat "$work/out")"
probe_window=$(window_id)
xdotool windowactivate "$other" 2>/dev/null
focus_on_other() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$other" ]; }
await focus_on_other || fail "openbox did not give the other window the focus"

xdotool mousemove --window "$probe_window" 150 100 click 1
await_program_exit || fail "the click that activated the probe window did not reach it"
[ "$status" = 0 ] || fail "the probe exited with $status: $(cat "$work/out")"
[ ! -s "$work/out" ] || fail "the probe wrote: $(cat "$work/out")"
echo "PASS: the click on the inactive window reached it"
