# Sourced by the tests that run a program under a private Xvfb.
#   xvfb_require TOOL NAME     skips the test (exit 77) when TOOL is not on PATH
#   xvfb_start                 Xvfb on a free display, answering; exports DISPLAY, makes `work`
#   start_program COMMAND...   runs COMMAND in the background, output to $work/out
#   await_window NAME [CHECK...]  waits for a viewable window NAME (and CHECK to succeed); sets `info`
#   window_field KEY, window_id   read from `info`
#   await_program_exit         waits for the program to end; sets `status`
#   escape_and_await_exit WHAT presses Escape in the window and fails unless the program ends
# On exit the program and Xvfb are stopped and `work` is removed. `fail` may be redefined.

fail() { echo "FAIL: $*"; exit 1; }

xvfb_require() { command -v "$1" >/dev/null || { echo "SKIP: $2 is not installed"; exit 77; }; }

program_pid=
xvfb_pid=
work=
xvfb_cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  [ -n "$work" ] && rm -rf "$work"
}
trap xvfb_cleanup EXIT

xvfb_start() {
  work=$(mktemp -d)
  # Xvfb picks a free display number itself and writes it to the given descriptor.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=":$(head -n 1 "$work/display")"
  [ "$display" != ":" ] || fail "Xvfb did not start"
  for _ in $(seq 100); do xwininfo -root -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
  xwininfo -root -display "$display" >/dev/null 2>&1 || fail "Xvfb $display did not start"
  export DISPLAY=$display
  unset PLATFORM_HEADLESS SDL_VIDEODRIVER
}

start_program() {
  "$@" >"$work/out" 2>&1 &
  program_pid=$!
}

# Returns 1 after 30 s, or as soon as the program has ended without showing the window.
await_window() {
  local name=$1
  shift
  info=
  for _ in $(seq 300); do
    info=$(xwininfo -name "$name" 2>/dev/null) && echo "$info" | grep -q 'IsViewable' && "${@:-true}" && return 0
    kill -0 "$program_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

window_field() { echo "$info" | awk -v key="$1" '$0 ~ "^ *"key":" {print $NF}'; }
window_id() { echo "$info" | awk '/Window id:/ {print $4}'; }

# Returns 1 when the program is still running after 15 s.
await_program_exit() {
  for _ in $(seq 150); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$program_pid" 2>/dev/null && return 1
  wait "$program_pid"
  status=$?
  program_pid=
}

escape_and_await_exit() {
  xdotool key --window "$(window_id)" Escape
  await_program_exit || fail "$1 did not close on Escape"
}
