#!/usr/bin/env bash
# The File menu by the keyboard: Alt+F, D ("Config &display...") opens the settings dialog (Esc
# closes it, and the keys still reach the main window); Alt+F held until the menu shows, then X
# ("E&xit"), ends the program with exit code 0.
e2e_name=file_menu_keyboard
source "$(dirname "$0")/e2e_session.sh" "$@"
source "$(dirname "$0")/dialog_by_mouse.sh"

await_focus
press alt+f
await "Alt+F opens the File menu" list_shows
press d
await "D opens the settings dialog" dialog_viewable
open_dialog_seen
press Escape
await_dialog_closed "Esc"
keys_still_work

# Held until the menu shows, as a person types it: the pop-up shown meanwhile leaves the keys
# alone, so releasing them keeps the menu open.
xdotool keydown alt keydown f
await "Alt+F held opens the File menu again" list_shows
xdotool keyup f keyup alt
press x
await_clean_exit "Alt+F, X"
echo "PASS ($e2e_mode): the File menu by the keyboard: Config display... and Exit"
