#!/usr/bin/env bash
# F2, the Render Device list by the mouse, the reference device, OK: the overlay's device line
# starts "REF". F2 again, back to the hardware device with a press dragged onto it, OK: "HAL".
# After each dialog the keys still reach the main window.
e2e_name=dialog_reference
source "$(dirname "$0")/e2e_session.sh" "$@"
source "$(dirname "$0")/dialog_by_mouse.sh"

device_row=32 ok="86 286 50 14"

await_focus
open_dialog
drop_list $device_row
pick_item last
click_button $ok
await_dialog_closed "OK"
await "the overlay names the reference device" overlay_starts "REF"
keys_still_work

open_dialog
drag_to_item first $device_row
click_button $ok
await_dialog_closed "OK"
await "the overlay names the hardware device" overlay_starts "HAL"
keys_still_work

finish
echo "PASS ($e2e_mode): the reference device and back by the mouse"
