#!/usr/bin/env bash
# Under a private Xvfb, with openbox (wm) or without a window manager (nowm): a window shown
# without activation while Alt is held (a menu's pop-up opened by Alt+F) leaves the keyboard
# alone. The probe hears Alt go down and up once, then X, all on its own window: no key is
# released, pressed again or handed to the pop-up by the way it was shown.
#   xvfb_held_keys_test.sh PROBE wm|nowm
set -u
probe=$1 mode=$2
source "$(dirname "$0")/../../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_require xdotool xdotool
xvfb_start
[ "$mode" = wm ] && start_window_manager
start_program "$probe"
await_output ready
probe_id=$(( $(xdotool search --name '^Held keys probe$' 2>/dev/null | head -n 1) ))
probe_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$probe_id" ]; }
await_for 30 probe_has_focus || fail "the probe window does not have the focus"
xdotool keydown alt
await_output shown
xdotool keyup alt
xdotool key x
await_program_exit || fail "the probe did not end on X: $(cat "$work/out")"
[ "$status" = 0 ] || fail "the probe exited with $status: $(cat "$work/out")"
heard=$(grep '^key ' "$work/out")
expected="key probe $((0x12)) down
key probe $((0x12)) up
key probe $((0x58)) down
key probe $((0x58)) up"
[ "$heard" = "$expected" ] || fail "the keys heard were
$heard
instead of
$expected"
echo "PASS ($mode): Alt held across a pop-up shown without activation went down and up once, on the probe"
