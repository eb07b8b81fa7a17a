#!/usr/bin/env bash
# Under a private Xvfb: the probe's window appears with its title and client size (asked of
# the X server), shows its colour, and closes on a real Escape key press.
set -u
probe=$1
source "$(dirname "$0")/../../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_start
start_program "$probe"

await_window "Relief probe" || fail "no viewable window named 'Relief probe'; probe said: $(cat "$work/out")"
grep -q 'headless=0' "$work/out" || fail "the probe ran headless: $(cat "$work/out")"
width=$(window_field Width)
height=$(window_field Height)
[ "$width" = 640 ] && [ "$height" = 480 ] || fail "window is ${width}x${height}, expected 640x480"

pixel=$(import -display "$display" -window "$(window_id)" -crop 1x1+10+10 txt:- 2>/dev/null | tail -n 1)
echo "$pixel" | grep -q 'srgb(51,102,153)' || fail "client pixel is '$pixel', expected srgb(51,102,153)"

escape_and_await_exit "the probe"
[ "$status" = 0 ] || fail "the probe exited with $status: $(cat "$work/out")"
echo "PASS: 'Relief probe' appeared at 640x480 under $display and closed on Escape"
