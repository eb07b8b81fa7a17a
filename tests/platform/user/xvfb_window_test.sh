#!/usr/bin/env bash
# Under a private Xvfb: the probe's window appears with its title and client size (asked of
# the X server), shows its colour, and closes on a real Escape key press.
set -u
probe=$1
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }

# Xvfb picks a free display number itself and writes it to the given descriptor.
numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
probe_pid=
cleanup() {
  [ -n "$probe_pid" ] && kill "$probe_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -f "$numberfile"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

for _ in $(seq 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
display=":$(head -n 1 "$numberfile")"
rm -f "$numberfile"
[ "$display" != ":" ] || fail "Xvfb did not start"

for _ in $(seq 100); do xwininfo -root -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
xwininfo -root -display "$display" >/dev/null 2>&1 || fail "Xvfb $display did not start"

export DISPLAY=$display
unset PLATFORM_HEADLESS SDL_VIDEODRIVER
output=$(mktemp)
"$probe" >"$output" 2>&1 &
probe_pid=$!

info=
for _ in $(seq 300); do
  info=$(xwininfo -name "Relief probe" 2>/dev/null) && echo "$info" | grep -q 'IsViewable' && break
  sleep 0.1
done
echo "$info" | grep -q 'IsViewable' || fail "no viewable window named 'Relief probe'; probe said: $(cat "$output")"
grep -q 'headless=0' "$output" || fail "the probe ran headless: $(cat "$output")"
width=$(echo "$info" | awk '/^ *Width:/ {print $2}')
height=$(echo "$info" | awk '/^ *Height:/ {print $2}')
[ "$width" = 640 ] && [ "$height" = 480 ] || fail "window is ${width}x${height}, expected 640x480"

id=$(echo "$info" | awk '/Window id:/ {print $4}')
pixel=$(import -display "$display" -window "$id" -crop 1x1+10+10 txt:- 2>/dev/null | tail -n 1)
echo "$pixel" | grep -q 'srgb(51,102,153)' || fail "client pixel is '$pixel', expected srgb(51,102,153)"

xdotool key --window "$id" Escape
for _ in $(seq 150); do kill -0 "$probe_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$probe_pid" 2>/dev/null && fail "the probe did not close on Escape"
wait "$probe_pid"
status=$?
probe_pid=
[ "$status" = 0 ] || fail "the probe exited with $status: $(cat "$output")"
rm -f "$output"
echo "PASS: 'Relief probe' appeared at 640x480 under $display and closed on Escape"
