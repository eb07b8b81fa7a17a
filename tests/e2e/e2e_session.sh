# Scripted runs of the real `main`, sourced by each tests/e2e/run_*.sh script:
#   source "$(dirname "$0")/e2e_session.sh" "$@"
# with the arguments  MODE MAIN MEDIA OVERLAY_CHECK SHOT_CHECK  that CMake's e2e_scripted_run
# passes; MODE is `wm` (openbox manages the windows) or `nowm` (no window manager at all).
#
# Sourcing starts a private Xvfb (xvfb_session.sh), openbox in `wm` mode, and `main` in a copy of
# the media folder, and waits for its window to show frames with the overlay; `main_id` is that
# window (with $e2e_start_wait=window, set before sourcing, it waits only for the window), which
# must carry the program's icon (_NET_WM_ICON). Then:
#   await WHAT COMMAND...      polls COMMAND until it succeeds; fails after $e2e_limit seconds
#                              (or at once when the program died) saying WHAT did not happen
#   await_within MS SINCE WHAT CHECK ARG...  captures until MS ms after SINCE (an
#                              ${EPOCHREALTIME/./} stamp); `CHECK CAPTURE ARG...` must pass on one
#   press KEY...               `xdotool key` to the real keyboard focus, as a person types
#   await_focus                waits until the main window has the keyboard focus (in `wm`
#                              mode asks openbox for it first, as a click on the window would)
#   capture [FILE]             the main window as it is on screen now ($work/shot.png)
#   overlay_says TEXT...       captures; true when the overlay shows every TEXT (overlay_check)
#   overlay_starts TEXT...     the same, each TEXT at the start of an overlay line
#   overlay_line N TEXT...     the same, each TEXT on line N from the bottom (0 the hint line,
#                              1 the device line, 2 the statistics line)
#   shot_line FILE N TEXT...   the same check on a capture already taken
#   capture_differs FILE       captures; true when the pixels differ from FILE's
#   geometry_is W H [X Y]      the main window's size (and place) on the X screen
#   one_window                 no window of ours shows but the main one (no message box)
#   stats_line W H             the statistics line's text for a W x H back buffer, up to the
#                              format: "fps (WxH), X8R8G8B8"
#   finish                     Esc to the focus; the program must end with exit code 0, with
#                              nothing on standard error (no sanitizer report, no warning)
#                              but the lines matching $e2e_expected_stderr (an ERE, default none)
#   await_clean_exit WHAT      the same checks when WHAT (an Exit command, say) ended it
# Every wait is for a condition, with a generous limit: never a fixed sleep.
set -u
e2e_mode=$1 main=$(realpath "$2") media=$3 overlay_check=$(realpath "$4") shot_check=$(realpath "$5")
e2e_limit=${E2E_LIMIT:-120}
e2e_expected_stderr=${e2e_expected_stderr:-}
source "$(dirname "${BASH_SOURCE[0]}")/../xvfb/xvfb_session.sh"
xvfb_require Xvfb Xvfb
xvfb_require xdotool xdotool
xvfb_require import ImageMagick
xvfb_require xwd x11-apps
[ "$e2e_mode" = wm ] && xvfb_require openbox openbox
case "$e2e_mode" in wm | nowm) ;; *) echo "usage: MODE (wm or nowm) MAIN MEDIA OVERLAY_CHECK SHOT_CHECK"; exit 2 ;; esac

fail() {
  echo "FAIL ($e2e_mode): $*"
  describe_program
  [ -n "${DISPLAY:-}" ] && [ -n "${main_id:-}" ] &&
    import -display "$DISPLAY" -window root "$PWD/e2e_failure_${e2e_name:-run}_$e2e_mode.png" 2>/dev/null &&
    echo "--- screen kept as $PWD/e2e_failure_${e2e_name:-run}_$e2e_mode.png"
  [ -s "$work/openbox.log" ] && echo "--- openbox:" && tail -n 20 "$work/openbox.log"
  echo "--- program stdout:"; cat "$work/out" 2>/dev/null
  echo "--- program stderr:"; cat "$work/err" 2>/dev/null
  exit 1
}

await() {
  local what=$1
  shift
  local start=${EPOCHREALTIME/./} deadline=$((SECONDS + e2e_limit))
  until "$@"; do
    [ -n "$program_pid" ] && ! kill -0 "$program_pid" 2>/dev/null && fail "$what: the program ended"
    [ "$SECONDS" -ge "$deadline" ] && fail "$what: not within $e2e_limit s"
    sleep 0.05
  done
  local tenths=$(((${EPOCHREALTIME/./} - start) / 100000))
  echo "ok after $((tenths / 10)).$((tenths % 10)) s: $what"
}

# await_within MS SINCE WHAT CHECK ARG...: captures the window about twenty times a second
# until MS milliseconds after SINCE (a ${EPOCHREALTIME/./} stamp), then runs
# `CHECK CAPTURE ARG...` on them from the last back: the last must pass, and the earliest of
# the passing run is reported. The capture's moment counts, not how long the check takes.
await_within() {
  local limit=$(($1 * 1000)) since=$2 what=$3
  shift 3
  local taken=() count=0 now
  # xwd starts in milliseconds where import takes a large part of the time on a busy machine.
  while now=${EPOCHREALTIME/./}; [ $((now - since)) -le "$limit" ]; do
    xwd -silent -id "$main_id" -out "$work/within_$count.xwd" 2>/dev/null && taken+=("$count:$(((now - since) / 1000))")
    count=$((count + 1))
    sleep 0.05  # paces the captures; the wait itself is for the time limit
  done
  local index earliest=
  for ((index = ${#taken[@]} - 1; index >= 0; index--)); do
    local entry=${taken[$index]}
    convert "xwd:$work/within_${entry%%:*}.xwd" "$work/within.png" 2>/dev/null &&
      "$1" "$work/within.png" "${@:2}" || break
    earliest=${entry#*:}
  done
  [ -n "$earliest" ] || fail "$what: not in the last of ${#taken[@]} captures within $((limit / 1000)) ms"
  echo "ok by $earliest ms (${#taken[@]} captures): $what"
}

press() { xdotool key "$@"; }

main_has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$((main_id))" ]; }
await_focus() {
  [ "$e2e_mode" = wm ] && ! main_has_focus && xdotool windowactivate "$main_id" 2>/dev/null
  await "the main window takes the keyboard focus" main_has_focus
}

capture() { import -display "$DISPLAY" -window "$main_id" "${1:-$work/shot.png}" 2>/dev/null; }
overlay_says() { capture && "$overlay_check" "$work/shot.png" "$@" >"$work/overlay.log"; }
overlay_starts() { capture && "$overlay_check" --line-start "$work/shot.png" "$@" >"$work/overlay.log"; }
shot_line() {
  local shot=$1 line=$2
  shift 2
  "$overlay_check" --line "$line" "$shot" "$@" >"$work/overlay.log"
}
overlay_line() { capture && shot_line "$work/shot.png" "$@"; }
pixels_of() { convert "$1" rgb:- 2>/dev/null | md5sum; }
capture_differs() { capture && [ "$(pixels_of "$work/shot.png")" != "$(pixels_of "$1")" ]; }

geometry_is() {
  local info
  info=$(xwininfo -id "$main_id" 2>/dev/null) || return 1
  local field
  field() { echo "$info" | awk -v key="$1" '$0 ~ "^ *"key":" {print $NF}'; }
  [ "$(field Width)" = "$1" ] && [ "$(field Height)" = "$2" ] || return 1
  [ $# -lt 4 ] || { [ "$(field 'Absolute upper-left X')" = "$3" ] && [ "$(field 'Absolute upper-left Y')" = "$4" ]; }
}

one_window() { [ "$(xdotool search --onlyvisible --name '^main$' 2>/dev/null | wc -l)" = 1 ]; }

stats_line() { echo "fps (${1}x${2}), X8R8G8B8"; }

finish() {
  one_window || fail "another window shows beside the main one"
  await_focus
  press Escape
  await_clean_exit Esc
}

# The program ends after WHAT with exit code 0 and nothing unexpected on standard error.
await_clean_exit() {
  local deadline=$((SECONDS + e2e_limit))
  while kill -0 "$program_pid" 2>/dev/null; do
    [ "$SECONDS" -ge "$deadline" ] && fail "the program did not end within $e2e_limit s of $1"
    sleep 0.05
  done
  wait "$program_pid"
  local status=$?
  program_pid=
  [ "$status" -eq 0 ] || fail "exit code $status after $1"
  local unexpected
  if [ -n "$e2e_expected_stderr" ]; then
    unexpected=$(grep -Ev "$e2e_expected_stderr" "$work/err")
  else
    unexpected=$(cat "$work/err")
  fi
  [ -z "$unexpected" ] || fail "unexpected output on standard error"
}

xvfb_start
[ "$e2e_mode" = wm ] && start_window_manager

export LP_NUM_THREADS=${LP_NUM_THREADS:-2}
# The private X session has no D-Bus session bus; without this libdbus (through SDL) tries to
# autolaunch one, and LeakSanitizer's exit-time check then crashed now and then ("Tracer caught
# signal 11") after a fullscreen round trip under openbox.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# The runs are about X: SDL is kept to its x11 driver. Left to choose, it tried Wayland when a
# fresh Xvfb did not answer at once on a loaded machine, and libwayland said so on standard error.
export SDL_VIDEODRIVER=x11
unset PLATFORM_EXIT_AFTER_FRAMES PLATFORM_SCREENSHOT PLATFORM_MESSAGEBOX
cp -r "$media" "$work/media"
(cd "$work/media" && exec "$main") >"$work/out" 2>"$work/err" &
program_pid=$!
main_viewable() { info=$(xwininfo -name main 2>/dev/null) && echo "$info" | grep -q IsViewable; }
await "the main window shows" main_viewable
main_id=$(window_id)
xprop -id "$main_id" _NET_WM_ICON 2>/dev/null | grep -q '^_NET_WM_ICON(CARDINAL) = ' ||
  fail "the main window has no icon (_NET_WM_ICON)"
[ "${e2e_start_wait:-overlay}" = window ] ||
  await "the first frames show the overlay" overlay_line 2 "$(stats_line 750 450)"
