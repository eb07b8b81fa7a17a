#!/usr/bin/env bash
# Alt+Enter as soon as the window shows: fullscreen at the display's size, the overlay saying so,
# frames going on; Alt+Enter again: the 750 x 450 client area back at the window's old place.
e2e_name=fullscreen_toggle e2e_start_wait=window
source "$(dirname "$0")/e2e_session.sh" "$@"

info=$(xwininfo -id "$main_id")
windowed_x=$(window_field 'Absolute upper-left X') windowed_y=$(window_field 'Absolute upper-left Y')
windowed_height=$(window_field Height)

await_focus
press alt+Return
await "the window covers the display" geometry_is 1280 1024 0 0
await "the overlay reports the display-sized back buffer" overlay_says "$(stats_line 1280 1024)"
capture "$work/fullscreen.png"
await "frames go on in fullscreen" capture_differs "$work/fullscreen.png"
one_window || fail "another window shows beside the fullscreen one"

await_focus
press alt+Return
await "the window is back at ${windowed_x},${windowed_y}" geometry_is 750 "$windowed_height" "$windowed_x" "$windowed_y"
await "the overlay reports the 750 x 450 back buffer" overlay_says "$(stats_line 750 450)"
capture "$work/windowed.png"
await "frames go on in the window" capture_differs "$work/windowed.png"

finish
echo "PASS ($e2e_mode): Alt+Enter went fullscreen at 1280 x 1024 and back to 750 x 450 at its place"
