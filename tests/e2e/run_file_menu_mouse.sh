#!/usr/bin/env bash
# The File menu by the mouse: "Config display..." opens the settings dialog (Cancel closes it,
# and the keys still reach the main window), "Exit" ends the program with exit code 0.
e2e_name=file_menu_mouse
source "$(dirname "$0")/e2e_session.sh" "$@"
source "$(dirname "$0")/dialog_by_mouse.sh"

await_focus
open_file_menu
pick_item first
await "Config display... opens the settings dialog" dialog_viewable
open_dialog_seen
click_button 152 286 50 14
await_dialog_closed "Cancel"
keys_still_work

open_file_menu
pick_item last
await_clean_exit "File, Exit"
echo "PASS ($e2e_mode): the File menu by the mouse: Config display... and Exit"
