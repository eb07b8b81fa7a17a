#!/usr/bin/env bash
# F2, every list that can be dropped (windowed: all but the display-mode ones) dropped by the
# mouse and an item clicked, then one click on Cancel closes the dialog; the same with OK,
# after which the frames go on in the window. After each dialog the keys still reach the main
# window.
e2e_name=dialog_lists
source "$(dirname "$0")/e2e_session.sh" "$@"
source "$(dirname "$0")/dialog_by_mouse.sh"

list_rows="15 32 170 187 204 221 238 255"
ok="86 286 50 14" cancel="152 286 50 14"

pick_in_every_list() {
  for row in $list_rows; do
    drop_list "$row"
    pick_item "$1"
  done
}

await_focus
open_dialog
pick_in_every_list last
click_button $cancel
await_dialog_closed "one click on Cancel"
keys_still_work

open_dialog
pick_in_every_list first
click_button $ok
await_dialog_closed "one click on OK"
await "the frames go on at 750 x 450" overlay_says "fps (750x450)"
keys_still_work

finish
echo "PASS ($e2e_mode): every list by the mouse, then one click on Cancel, and on OK"
