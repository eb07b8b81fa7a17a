# The "Direct3D Settings" dialog driven by the mouse, for the scripted runs; sourced after
# e2e_session.sh. Places are dialog units of dialog 144 (resources/main.rc), carried into screen
# pixels by the dialog's own size on the X screen (289 x 302 units).
#   open_dialog                F2 to the focus; waits for the dialog and reads where it is
#   open_dialog_seen           reads where the dialog that shows is; waits for its focus
#   click_at X Y               a left click at a point of the dialog, in dialog units
#   click_button X Y W H       a left click in the middle of a control's box
#   drop_list Y                a click on the drop-down list whose box starts at row Y; waits
#                              for its pop-up list and reads where that is
#   pick_item first|last       a click on the first or last row of the open list; waits for it
#                              to close
#   drag_to_item first|last Y  press on the list at row Y, drag onto the item, release there
#   await_dialog_closed WHAT   waits until the dialog is gone
#   keys_still_work            the main window has the keyboard: a held Left arrow turns the box,
#                              F2 opens the dialog and Esc closes it again
#   open_file_menu             a click on File in the main window's menu strip; waits for the
#                              pop-up (pick_item picks in it as in a list)
# The lists' boxes all start at column 124 and are 149 units wide; their closed box is one item
# (16 pixels) and 6 pixels high.

dialog_title="Direct3D Settings"

dialog_viewable() { info=$(xwininfo -name "$dialog_title" 2>/dev/null) && echo "$info" | grep -q IsViewable; }
dialog_gone() { ! dialog_viewable; }

open_dialog() {
  press F2
  await "F2 opens the settings dialog" dialog_viewable
  open_dialog_seen
}

# Reads where the dialog that shows is and waits for it to have the keyboard.
open_dialog_seen() {
  dialog_viewable || fail "no settings dialog shows"
  dialog_x=$(window_field 'Absolute upper-left X') dialog_y=$(window_field 'Absolute upper-left Y')
  dialog_w=$(window_field Width) dialog_h=$(window_field Height)
  await "the settings dialog takes the keyboard focus" dialog_has_focus
}

dialog_has_focus() {
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($(xwininfo -name "$dialog_title" 2>/dev/null | awk '/Window id:/ {print $4}')))" ]
}

screen_x() { echo $((dialog_x + ($1 * dialog_w + 144) / 289)); }
screen_y() { echo $((dialog_y + ($1 * dialog_h + 151) / 302)); }

click_at() { xdotool mousemove "$(screen_x "$1")" "$(screen_y "$2")" click 1; }
click_button() { click_at $(($1 + $3 / 2)) $(($2 + $4 / 2)); }

# The pop-up list: a window of ours without a name. Sets list_x, list_y (on the screen, also
# when a window manager has framed it), list_w, list_h.
list_shows() {
  local line
  line=$(xwininfo -root -tree 2>/dev/null | grep -m1 '(has no name): ("main"') || return 1
  read -r list_w list_h _ _ list_x list_y <<<"$(echo "$line" | sed -E 's/.*\)[[:space:]]+//' | tr 'x+' '  ')"
  [ -n "$list_y" ]
}
list_gone() { ! list_shows; }

list_box_x() { screen_x $((124 + 149 / 3)); }
list_box_y() { echo $(($(screen_y "$1") + 11)); }

drop_list() {
  xdotool mousemove "$(list_box_x)" "$(list_box_y "$1")" click 1
  await "a click on the list at row $1 drops it" list_shows
}

item_y() {
  case $1 in
    first) echo $((list_y + 6)) ;;
    last) echo $((list_y + list_h - 6)) ;;
  esac
}

pick_item() {
  xdotool mousemove $((list_x + list_w / 3)) "$(item_y "$1")" click 1
  await "a click on the $1 item closes the list" list_gone
}

drag_to_item() {
  xdotool mousemove "$(list_box_x)" "$(list_box_y "$2")" mousedown 1
  await "a press on the list at row $2 drops it" list_shows
  xdotool mousemove $((list_x + list_w / 3)) "$(item_y "$1")"
  xdotool mousemove $((list_x + list_w / 3 + 1)) "$(item_y "$1")" mouseup 1
  await "releasing the drag on the $1 item closes the list" list_gone
}

await_dialog_closed() { await "$1 closes the dialog" dialog_gone; }

# The middle of the client area, where the box is: the overlay and the thumbnails stay out.
box_pixels() { capture "$work/box.png" && convert "$work/box.png" -crop 300x200+225+110 rgb:- 2>/dev/null | md5sum; }
box_turned() { [ "$(box_pixels)" != "$box_before" ]; }

keys_still_work() {
  await_focus
  box_before=$(box_pixels)
  xdotool keydown Left
  await "a held Left arrow turns the box" box_turned
  xdotool keyup Left
  open_dialog
  press Escape
  await_dialog_closed "Esc"
  await_focus
}

# The File menu of the main window's menu strip (its first item, at the strip's left end), and
# its pop-up's rows: "Config display..." first, "Exit" last.
open_file_menu() {
  local info
  info=$(xwininfo -id "$main_id")
  xdotool mousemove $(($(echo "$info" | awk '/Absolute upper-left X/ {print $4}') + 14)) \
                    $(($(echo "$info" | awk '/Absolute upper-left Y/ {print $4}') + 10)) click 1
  await "a click on File opens its menu" list_shows
}
