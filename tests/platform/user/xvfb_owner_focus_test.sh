#!/usr/bin/env bash
# Under a private Xvfb without a window manager (nobody else moves the focus): after a message
# box or a dialog ends (Enter, Esc, OK), the X server's keyboard focus is on the owner again,
# so the next key a person types reaches it; a pop-up shown without activation leaves the
# focus on the owner all the time it is up. The last Esc closes the probe.
#   xvfb_owner_focus_test.sh PROBE
set -u
probe=$1
source "$(dirname "$0")/../../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_require xdotool xdotool
xvfb_start
unset PLATFORM_MESSAGEBOX
start_program "$probe"
await_window "Relief focus probe" || fail "no probe window: $(cat "$work/out")"
owner=$(( $(window_id) ))

gone() { ! xwininfo -name "$1" 2>/dev/null | grep -q IsViewable; }
focus_on_owner() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$owner" ]; }
await() { await_for 30 "$@"; }

# opening key, window title, closing key
for step in "m|Relief focus box|Return" "d|Direct3D Settings|Escape" "d|Direct3D Settings|Return"; do
  IFS='|' read -r open title close <<<"$step"
  await focus_on_owner || fail "the probe does not have the focus before '$open'"
  xdotool key "$open"
  await_window "$title" || fail "'$open' did not open '$title': $(cat "$work/out")"
  xdotool key "$close"
  await gone "$title" || fail "'$close' did not close '$title'"
  await focus_on_owner || fail "after '$title' closed on $close the focus is $(xdotool getwindowfocus 2>&1), not the owner"
done

xdotool key p
await_window "Relief focus popup" || fail "'p' did not show the pop-up: $(cat "$work/out")"
await focus_on_owner || fail "the pop-up took the focus: $(xdotool getwindowfocus 2>&1)"
xdotool key p
await gone "Relief focus popup" || fail "the second 'p' did not reach the probe to hide the pop-up"
await focus_on_owner || fail "after the pop-up the focus is $(xdotool getwindowfocus 2>&1), not the owner"

xdotool key Escape
await_program_exit || fail "the probe did not close on the Escape typed after the dialogs"
[ "$status" = 0 ] || fail "the probe exited with $status: $(cat "$work/out")"
[ ! -s "$work/out" ] || fail "the probe wrote: $(cat "$work/out")"
echo "PASS: the owner had the keyboard after a message box, two dialogs and a pop-up"
