#!/usr/bin/env bash
# The real program in a window under a private Xvfb: holding the Left arrow turns the box (the
# faces change between two captures, the overlay stays), Esc ends it with exit code 0.
#   xvfb_turn_test.sh MAIN MEDIA CHECKER [BEFORE.png AFTER.png]
set -u
main=$(realpath "$1") media=$2 checker=$(realpath "$3") keep_before=${4:-} keep_after=${5:-}
command -v Xvfb >/dev/null || { echo "SKIP: Xvfb is not installed"; exit 77; }
command -v xdotool >/dev/null || { echo "SKIP: xdotool is not installed"; exit 77; }

numberfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numberfile" >/dev/null 2>&1 &
xvfb=$!
main_pid=
work=$(mktemp -d)
cleanup() {
  [ -n "$main_pid" ] && kill "$main_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work" "$numberfile"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; echo "--- stderr:"; cat "$work/err" 2>/dev/null; exit 1; }

for _ in $(seq 100); do [ -s "$numberfile" ] && break; sleep 0.1; done
display=":$(head -n 1 "$numberfile")"
[ "$display" != ":" ] || fail "Xvfb did not start"
for _ in $(seq 100); do xwininfo -root -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

export DISPLAY=$display LP_NUM_THREADS=2
unset PLATFORM_HEADLESS SDL_VIDEODRIVER PLATFORM_EXIT_AFTER_FRAMES PLATFORM_SCREENSHOT
cp -r "$media" "$work/media"
(cd "$work/media" && exec "$main") >"$work/out" 2>"$work/err" &
main_pid=$!

info=
for _ in $(seq 300); do
  info=$(xwininfo -name main 2>/dev/null) && echo "$info" | grep -q 'IsViewable' && break
  kill -0 "$main_pid" 2>/dev/null || fail "the program ended early"
  sleep 0.1
done
echo "$info" | grep -q 'IsViewable' || fail "no viewable window named main"
id=$(echo "$info" | awk '/Window id:/ {print $4}')
height=$(echo "$info" | awk '/^ *Height:/ {print $2}')
strip=$(( height - 450 ))  # the menu strip above the client area
[ "$strip" -ge 0 ] || fail "the window is $height rows high, less than the client area"

capture() { import -display "$display" -window "$id" "$1" 2>/dev/null || fail "cannot capture the window"; }
# Wait for frames with statistics text, then capture before and after holding Left.
sleep 2
capture "$work/before.png"
xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus --sync "$id" 2>/dev/null
xdotool keydown --window "$id" Left
sleep 1
xdotool keyup --window "$id" Left
sleep 0.5
capture "$work/after.png"
[ -n "$keep_before" ] && cp "$work/before.png" "$keep_before"
[ -n "$keep_after" ] && cp "$work/after.png" "$keep_after"
"$checker" turned "$work/before.png" "$work/after.png" "$strip" || fail "holding Left did not turn the box"

xdotool key --window "$id" Escape
for _ in $(seq 150); do kill -0 "$main_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$main_pid" 2>/dev/null && fail "the program did not close on Esc"
wait "$main_pid"
code=$?
main_pid=
[ "$code" -eq 0 ] || fail "exit code $code after Esc"
echo "PASS: Left turned the box, Esc ended the program with exit code 0"
