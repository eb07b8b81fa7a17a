# Sourced by the tests that run a program under a private Xvfb.
#   xvfb_require TOOL NAME     skips the test (exit 77) when TOOL is not on PATH
#   xvfb_start                 Xvfb of its own on a free display, answering; exports DISPLAY, makes `work`
#   start_window_manager       openbox on that display, once it manages windows (skips without it;
#                              fails when it ends or has not taken the screen after 60 s)
#   start_program COMMAND...   runs COMMAND in the background, output to $work/out
#   await_window NAME [CHECK...]  waits for a viewable window NAME (and CHECK to succeed); sets `info`
#   window_field KEY, window_id   read from `info`
#   await_program_exit         waits for the program to end; sets `status`
#   escape_and_await_exit WHAT presses Escape in the window and fails unless the program ends
#   await_for SECONDS CHECK... retries CHECK until it succeeds; 1 after SECONDS or once the program ended
#   await_output WORD          waits for a line "WORD ..." from the program; sets `line` to the rest
#   capture FILE [WINDOW]      captures WINDOW (default: the one in `info`) to FILE
#   pixel FILE X Y             the colour at (X, Y) as RRGGBB in hex
#   expect_pixel FILE X Y RRGGBB, expect_dark FILE CROP MORE [THRESHOLD%]   checks that set `why`
#   dark_pixels FILE [CROP] [THRESHOLD%]  the number of pixels darker than THRESHOLD (50%)
#   describe_program           what the program is doing: its threads' stacks while it still runs
#                              (gdb), the X window tree; `fail` prints it and the program's output
# A check run by `await_for` says what it saw in `why`, so `await_for 30 check || fail "$why"` tells.
# On exit the program and Xvfb are stopped and `work` is removed. `fail` may be redefined.

describe_program() {
  if [ -n "${program_pid:-}" ] && kill -0 "$program_pid" 2>/dev/null; then
    echo "--- the program (process $program_pid) is still running; its threads:"
    if command -v gdb >/dev/null; then
      timeout 60 gdb -p "$program_pid" -batch -nx -ex 'set print frame-arguments none' -ex 'thread apply all bt 30' 2>&1 | grep -E '^(Thread |#)'
    else
      echo "(gdb is not installed)"
    fi
  fi
  [ -n "${DISPLAY:-}" ] && echo "--- windows on $DISPLAY:" && xwininfo -root -tree 2>&1 | head -n 60
}

fail() {
  echo "FAIL: $*"
  describe_program
  [ -s "${work:-}/out" ] && echo "--- program output:" && cat "$work/out"
  exit 1
}

xvfb_require() { command -v "$1" >/dev/null || { echo "SKIP: $2 is not installed"; exit 77; }; }

program_pid=
xvfb_pid=
wm_pid=
work=
xvfb_cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  [ -n "$work" ] && rm -rf "$work"
}
trap xvfb_cleanup EXIT

# Several tests start servers at once: each takes a display number of its own choosing and
# tries another when that one is taken (its Xvfb exits at once), so no test ever talks to
# another test's server. -noreset: by default an X server starts over when its last client
# leaves, and refuses the connections that come meanwhile; the session's checks come and go
# all the time, and a program started just after one of them found no display.
xvfb_start() {
  work=$(mktemp -d)
  local attempt number
  for attempt in $(seq 20); do
    number=$(( 100 + (RANDOM + $$ + attempt * 7919) % 800 ))
    Xvfb ":$number" -noreset -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      kill -0 "$xvfb_pid" 2>/dev/null || break
      xwininfo -root -display ":$number" >/dev/null 2>&1 && break
      sleep 0.1
    done
    # The server that answers must be ours: its lock file holds our Xvfb's process id.
    if kill -0 "$xvfb_pid" 2>/dev/null && xwininfo -root -display ":$number" >/dev/null 2>&1 &&
       [ "$(tr -dc 0-9 < "/tmp/.X$number-lock" 2>/dev/null)" = "$xvfb_pid" ]; then
      display=":$number"
      export DISPLAY=$display
      unset PLATFORM_HEADLESS SDL_VIDEODRIVER
      return 0
    fi
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  done
  fail "no Xvfb would start: $(tail -n 3 "$work/xvfb.log")"
}

wm_manages_screen() {
  kill -0 "$wm_pid" 2>/dev/null && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

start_window_manager() {
  xvfb_require openbox openbox
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 600); do
    wm_manages_screen && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "openbox did not start: $(tail -n 3 "$work/openbox.log")"
}

start_program() {
  "$@" >"$work/out" 2>&1 &
  program_pid=$!
}

# A test waits for what it expects to see, never for a fixed time: a busy machine may take many
# seconds to show a window or draw a frame. CHECK is tried once more after the program ended,
# so a state it left behind still counts.
await_for() {
  local deadline=$(( SECONDS + $1 )) running
  shift
  while :; do
    running=1
    [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null && running=0
    "$@" && return 0
    [ "$running" = 1 ] && [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

window_shown() {
  info=$(xwininfo -name "$1" 2>/dev/null) && echo "$info" | grep -q 'IsViewable' || return 1
  shift
  "${@:-true}"
}

# Returns 1 after 30 s, or as soon as the program has ended without showing the window.
await_window() {
  info=
  await_for 30 window_shown "$@"
}

output_line() { line=$(grep -m 1 "^$1\( \|\$\)" "$work/out") && line=${line#"$1"} && line=${line# }; }

await_output() { await_for 60 output_line "$1" || fail "the program never said '$1': $(cat "$work/out")"; }

window_field() { echo "$info" | awk -v key="$1" '$0 ~ "^ *"key":" {print $NF}'; }
window_id() { echo "$info" | awk '/Window id:/ {print $4}'; }

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# Returns 1 when the program is still running after 30 s.
await_program_exit() {
  await_for 30 program_ended || return 1
  wait "$program_pid"
  status=$?
  program_pid=
}

escape_and_await_exit() {
  xdotool key --window "$(window_id)" Escape
  await_program_exit || fail "$1 did not close on Escape"
}

capture() {
  import -display "$display" -window "${2:-$(window_id)}" "$1" 2>/dev/null
}

pixel() { convert "$1" -depth 8 -format "%[hex:p{$2,$3}]" info: 2>/dev/null | cut -c1-6; }

dark_pixels() {
  convert "$1" -crop "${2:-100%}" +repage -colorspace Gray -threshold "${3:-50%}" -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null
}

expect_pixel() {
  local got
  got=$(pixel "$1" "$2" "$3")
  [ "$got" = "$4" ] || { why="$(basename "$1") at ($2, $3) is '$got', expected $4"; return 1; }
}

expect_dark() {
  local dark
  dark=$(dark_pixels "$1" "$2" "${4:-50%}")
  [ "${dark:-0}" -gt "$3" ] || { why="$(basename "$1"): ${dark:-no} dark pixels in $2, expected more than $3"; return 1; }
}
