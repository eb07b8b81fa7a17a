#!/usr/bin/env bash
# Under a private Xvfb: the probe provokes a BadWindow error from X_SendEvent, which must be
# reported on standard error instead of ending the process; the probe then closes on Escape.
set -u
probe=$1
source "$(dirname "$0")/../../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_require xdotool xdotool
xvfb_start
start_program "$probe"
await_window "Error probe" || fail "no viewable window named 'Error probe'; probe said: $(cat "$work/out")"
await_for 30 grep -q 'after the error' "$work/out" || fail "the probe did not go on after the error: $(cat "$work/out")"
grep -q '^error: window system: BadWindow' "$work/out" || fail "no report of the error: $(cat "$work/out")"
escape_and_await_exit "the probe"
[ "$status" = 0 ] || fail "the probe exited with $status: $(cat "$work/out")"
echo "PASS: the BadWindow error was reported, the probe went on and closed on Escape"
