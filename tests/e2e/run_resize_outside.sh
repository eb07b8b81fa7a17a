#!/usr/bin/env bash
# Three resizes from outside (xdotool windowsize) with the pointer away from the window: each
# time, without any other input, the frame is drawn at the new size within 1 s of the window
# taking it (the overlay's text unstretched at its bottom), and the statistics line names the
# size at its next refresh. With a window manager, a resize below the minimum track size is
# held at 100 x 100.
e2e_name=resize_outside
source "$(dirname "$0")/e2e_session.sh" "$@"

info=$(xwininfo -id "$main_id")
strip=$(( $(window_field Height) - 450 ))  # the menu strip above the client area
xdotool mousemove 1270 1015                # far from the window, and left there

for size in 800x500 900x560 760x460; do
  width=${size%x*} height=${size#*x}
  xdotool windowsize "$main_id" "$width" $((height + strip))
  await "the window takes $size" geometry_is "$width" $((height + strip))
  since=${EPOCHREALTIME/./}
  # Text drawn at the new size: a stale frame stretched over the window matches no glyph.
  await_within 1000 "$since" "the frame is drawn at $size, with no other input" shot_line 0 "Use arrow keys to rotate object"
  await "the statistics line says $size" overlay_line 2 "$(stats_line "$width" "$height")"
done

if [ "$e2e_mode" = wm ]; then
  xdotool windowsize "$main_id" 60 40
  await "the window manager holds the window at the minimum track size" geometry_is 100 100
fi

finish
echo "PASS ($e2e_mode): each resize from outside was drawn at its size without other input"
