#!/usr/bin/env bash
# F2, Fullscreen chosen with the mouse and the resolution picked from its list, OK: the window
# goes fullscreen at that resolution and the overlay says so. F2 from fullscreen shows the
# dialog (over the window returned to windowed operation); Cancel closes it and the keys still
# reach the main window.
e2e_name=dialog_fullscreen
source "$(dirname "$0")/e2e_session.sh" "$@"
source "$(dirname "$0")/dialog_by_mouse.sh"

resolution_row=118 fullscreen_radio="16 83 98 15" ok="86 286 50 14" cancel="152 286 50 14"

await_focus
open_dialog
click_button $fullscreen_radio
drop_list $resolution_row
pick_item first
click_button $ok
await_dialog_closed "OK"
await "the window covers the display" geometry_is 1280 1024 0 0
await "the overlay reports the chosen 1280 x 1024 back buffer" overlay_says "$(stats_line 1280 1024)"
one_window || fail "another window shows beside the fullscreen one"

await_focus
open_dialog
click_button $cancel
await_dialog_closed "Cancel"
keys_still_work

finish
echo "PASS ($e2e_mode): fullscreen chosen by the mouse, the dialog from fullscreen, Cancel"
