#!/usr/bin/env bash
# A named X display that does not answer: the program says so in one line on standard error and
# runs headless (here it ends after its first frame, exit code 0); nothing else is written. The
# same whether SDL's x11 driver is left to the platform or named in SDL_VIDEODRIVER.
#   display_server_silent_test.sh PROBE
set -u
probe=$1
number=9000
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($driver): $*"; echo "--- stdout:"; cat "$work/out"; echo "--- stderr:"; cat "$work/err"; exit 1; }
for driver in unset x11; do
  chosen=(-u SDL_VIDEODRIVER)
  [ "$driver" = unset ] || chosen=(SDL_VIDEODRIVER="$driver")
  env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u PLATFORM_HEADLESS "${chosen[@]}" DISPLAY=":$number" \
    PLATFORM_EXIT_AFTER_FRAMES=1 timeout 60 "$probe" >"$work/out" 2>"$work/err"
  status=$?
  [ "$status" = 0 ] || fail "the probe exited with $status"
  grep -q 'headless=1' "$work/out" || fail "the probe did not run headless"
  [ "$(wc -l <"$work/err")" = 1 ] && grep -q '^error: the display server did not answer' "$work/err" ||
    fail "standard error holds other than the one line about the display server"
  echo "ok ($driver): one line on standard error, then headless"
done
echo "PASS"
