#!/usr/bin/env bash
# Minimise and restore: while minimised the program draws nothing (it uses no processor time
# for a whole second), once restored it draws again (the statistics change) at 750 x 450.
# Without a window manager the script does what one would: it marks the window hidden and
# unmaps it; to restore it, it maps it again, clears the mark and gives it the keyboard focus.
e2e_name=minimise_restore
source "$(dirname "$0")/e2e_session.sh" "$@"

minimise() {
  if [ "$e2e_mode" = wm ]; then
    xdotool windowminimize "$main_id"
  else
    xprop -id "$main_id" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
    xdotool windowunmap "$main_id"
  fi
}
restore() {
  if [ "$e2e_mode" = wm ]; then
    xdotool windowactivate "$main_id"
  else
    xdotool windowmap --sync "$main_id"
    xprop -id "$main_id" -f _NET_WM_STATE 32a -set _NET_WM_STATE ''
    xdotool windowfocus "$main_id"
  fi
}

# Processor time of the program in clock ticks (user and system, all its threads).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }
idle_since= idle_ticks=
idle_for_a_second() {
  local now=${EPOCHREALTIME/./} ticks
  ticks=$(cpu_ticks) || return 1
  if [ -z "$idle_since" ] || [ $((ticks - idle_ticks)) -gt 5 ]; then
    idle_since=$now idle_ticks=$ticks
    return 1
  fi
  [ $((now - idle_since)) -ge 1000000 ]
}
viewable() { xwininfo -id "$main_id" 2>/dev/null | grep -q IsViewable; }

capture "$work/before.png"
minimise
await "the window is minimised" eval '! viewable'
await "minimised, the program draws nothing (no processor time for a second)" idle_for_a_second
restore
await "the window shows again" viewable
await "the statistics line says 750 x 450" overlay_line 2 "$(stats_line 750 450)"
capture "$work/restored.png"
await "frames come again (the statistics change)" capture_differs "$work/restored.png"

finish
echo "PASS ($e2e_mode): no frames while minimised, frames again once restored"
