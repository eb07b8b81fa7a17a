#!/usr/bin/env bash
# The real program, headless, in a copy of the build's media folder with one hostile input:
#   hostile_input_test.sh MAIN MEDIA CASE [CHECKER]
# Each case ends in the documented notice on standard error (message boxes go there headless) or
# in a program that runs its frames; always exit code 0 and no sanitizer report. The signal cases
# need to see frames, so they run in a window under a private Xvfb (skipped without one).
#   missing-effect   the trace line and the fatal notice; no switch to the reference device
#   broken-effect, truncated-effect, binary-effect
#                    the compiler's error line and the trace line, the switch to the reference
#                    device, the same again on it, then the fatal generic notice
#   effect-folder    hlsl.fx is a folder: the trace line (access denied) and the same two notices
#   redeclared-uniform, struct-named-as-entry, deep-parentheses, deep-braces, long-error
#                    inputs that crashed the HLSL front end or our log translation: an error line
#                    ("hlsl.fx(N): error: ..." or "the effect compiler stopped: ...") and the
#                    same two notices
#   memory-limit-MB-THREADS
#                    the address space limited to MB megabytes (`ulimit -v`), with THREADS
#                    llvmpipe threads ("all": LP_NUM_THREADS unset): the demo runs its frames
#                    (the scene), or it shows the memory notice ("Not enough memory." or "Not
#                    enough video memory.") on the hardware device and then on the reference
#                    device with the exit suffix, or, with no room for a first context, the
#                    fatal "Could not initialize Direct3D..." notice; never a signal (Mesa's own
#                    allocations crashed at such limits). Skipped under AddressSanitizer, which
#                    needs more address space than that to start
#   data-limit-MB-THREADS
#                    the same with the data limit (`ulimit -d`: writable private mappings)
#   no-direct3d      no OpenGL driver: the fatal "Could not initialize Direct3D..." notice
#   missing-bitmap, truncated-bitmap, empty-bitmap, bitmap-folder, huge-bitmap, garbage-bitmap,
#   jpeg-as-bitmap   no notice: the demo runs its frames and its screenshot is still the scene
#                    (checked when CHECKER is given; the broken face just lacks that map)
#   empty-effect     no notice: the demo runs (an effect without techniques draws no faces)
#   many-techniques  5,000 techniques: no notice, the scene
#   sigterm, sigint  the demo showing the scene gets the signal: it closes as for Esc and writes
#                    its screenshot, the scene
set -u
main=$(realpath "$1") media=$2 case=$3 checker=${4:+$(realpath "$4")}
here=$(dirname "$(realpath "$0")")
corpus=$here/../platform/d3dx9/fuzz/corpus
if [[ $case == sig* ]]; then
  source "$here/../xvfb/xvfb_session.sh"
  xvfb_require Xvfb Xvfb
  xvfb_require xdotool xdotool
  xvfb_require import ImageMagick
  xvfb_start
else
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export PLATFORM_HEADLESS=1
fi
fail() { echo "FAIL: $case: $*"; echo "--- stderr:"; cat "$work/err" 2>/dev/null; exit 1; }

repeat() { printf "%.0s$1" $(seq "$2"); }

# A 24-bit BMP whose header declares 60000 x 60000 pixels, with no pixels after it.
huge_bmp() {
  printf 'BM\x36\0\0\0\0\0\0\0\x36\0\0\0'                             # file: size 54, pixels at 54
  printf '\x28\0\0\0\x60\xEA\0\0\x60\xEA\0\0\x01\0\x18\0'              # 40-byte header, 60000 x 60000, 24 bits
  printf '\0\0\0\0\0\0\0\0\x13\x0B\0\0\x13\x0B\0\0\0\0\0\0\0\0\0\0'  # no compression, 72 dpi
}

cp -r "$media" "$work/media"
m=$work/media
environment=()
threads=2          # llvmpipe threads; "all" leaves LP_NUM_THREADS unset
limit=()           # the ulimit option and kilobytes for the program alone
case $case in
  missing-effect) rm "$m/hlsl.fx" ;;
  broken-effect) printf 'float4 vLight;\n\nfloat4 Broken( : COLOR\n{\n' >"$m/hlsl.fx" ;;
  truncated-effect) sed '/^VS_OUTPUT VS(/q' "$m/hlsl.fx" >"$work/cut" && mv "$work/cut" "$m/hlsl.fx" ;;  # ends in a signature
  binary-effect) cp "$m/depth0.bmp" "$m/hlsl.fx" ;;
  empty-effect) : >"$m/hlsl.fx" ;;
  effect-folder) rm "$m/hlsl.fx" && mkdir "$m/hlsl.fx" ;;
  redeclared-uniform) sed -i 's/^float4 vEyePos;$/&\nfloat vEyePos;/' "$m/hlsl.fx" ;;
  struct-named-as-entry) sed -i 's/^float4 vEyePos;$/&\nstruct VS { float4 p : POSITION; };/' "$m/hlsl.fx" ;;
  deep-parentheses) { echo -n 'static const float deep = '; repeat '(' 5000; echo -n 1; repeat ')' 5000; echo ';'; } >>"$m/hlsl.fx" ;;
  deep-braces) { echo -n 'void Deep() '; repeat '{' 50000; repeat '}' 50000; echo; } >>"$m/hlsl.fx" ;;
  long-error) { echo -n '#error '; repeat x 50000; echo; } >>"$m/hlsl.fx" ;;
  many-techniques)
    for t in $(seq 5000); do
      echo "technique T$t { pass P0 { VertexShader = compile vs_1_1 VS(); PixelShader = compile ps_2_0 PS(); } }"
    done >>"$m/hlsl.fx" ;;
  memory-limit-*-* | data-limit-*-*)
    ldd "$main" | grep -q libasan && { echo "SKIP: $case: AddressSanitizer needs more address space"; exit 77; }
    IFS=- read -r kind _ megabytes threads <<<"$case"
    limit=("$([ "$kind" = data ] && echo -d || echo -v)" $((megabytes * 1024))) ;;
  no-direct3d) environment=(LIBGL_DRIVERS_PATH=/nonexistent) ;;
  missing-bitmap) rm "$m/color3.bmp" ;;
  truncated-bitmap) head -c 100 "$m/color0.bmp" >"$work/cut" && mv "$work/cut" "$m/color0.bmp" ;;
  empty-bitmap) : >"$m/normal1.bmp" ;;
  bitmap-folder) rm "$m/depth2.bmp" && mkdir "$m/depth2.bmp" ;;
  huge-bitmap) huge_bmp >"$m/color4.bmp" ;;
  garbage-bitmap) head -c 5000 "$m/hlsl.fx" >"$m/normal5.bmp" ;;
  jpeg-as-bitmap) tail -c +2 "$corpus/jpeg-code-past-scan-end" >"$m/depth0.bmp" ;;  # corpus files start with a selector byte
  sigterm) signal=TERM ;;
  sigint) signal=INT ;;
  *) echo "unknown case $case"; exit 2 ;;
esac

# A running demo in a window: the signal comes once a capture of the window shows the scene.
signal_running_program() {
  unset PLATFORM_EXIT_AFTER_FRAMES
  # With job control on, the background program does not inherit SIGINT as ignored.
  set -m
  env "${environment[@]}" "$main" >"$work/out" 2>"$work/err" &  # env execs: $! is the program
  program_pid=$!
  set +m
  await_window main || fail "no viewable window named main"
  local id strip
  id=$(window_id)
  strip=$(( $(window_field Height) - 450 ))  # the menu strip above the client area
  scene_shown() {
    import -display "$display" -window "$id" "$work/window.png" 2>/dev/null &&
      "$checker" scene "$work/window.png" "$strip" >"$work/check"
  }
  await_for 30 scene_shown || fail "the window never showed the scene: $(grep FAIL "$work/check")"
  kill -s "$signal" "$program_pid"
  await_program_exit || fail "the program did not end after the signal"
  code=$status
}

# The program alone runs under the limit, not the checks after it.
run_limited() {
  if [ ${#limit[@]} -gt 0 ]; then (ulimit "${limit[@]}" && exec "$@"); else "$@"; fi
}

[[ $case == sig* && -z $checker ]] && { echo "the signal cases need CHECKER"; exit 2; }
cd "$m"
export PLATFORM_SCREENSHOT="$work/shot.png"
if [ "$threads" = all ]; then unset LP_NUM_THREADS; else export LP_NUM_THREADS=$threads; fi
if [[ $case == sig* ]]; then
  signal_running_program
else
  run_limited env "${environment[@]}" PLATFORM_EXIT_AFTER_FRAMES=10 timeout 120 "$main" >"$work/out" 2>"$work/err"
  code=$?
fi
[ "$code" -eq 0 ] || fail "exit code $code"
err=$(cat "$work/err")
grep -Eq 'Sanitizer|runtime error:' "$work/err" && fail "a sanitizer report"

# The fatal notice as the message box writes it headless: "caption: text".
exit_suffix=$'\n\nThis sample will now exit.'
expect_notice() {
  [[ $err == *"main: $1$exit_suffix"* ]] || fail "no notice \"main: $1...\""
}
switch_suffix=$'\n\nSwitching to the reference rasterizer,'
generic=$'Generic application error. Enable\ndebug output for detailed information.'
count() { grep -c -E "$1" "$work/err"; }
expect_trace() {
  grep -Eq "scene_device_objects\.cpp\([0-9]+\): CreateEffectFromFile \(hr=[A-Za-z0-9_]+ \($1\)\)$" "$work/err" ||
    fail "no trace line for CreateEffectFromFile with $1"
}
expect_generic_on_both_devices() {
  expect_trace "$1"
  [[ $err == *"main: $generic$switch_suffix"* ]] || fail "no notice of the switch to the reference device"
  expect_notice "$generic"
  [ "$(count 'CreateEffectFromFile \(hr=')" -eq 2 ] || fail "not one trace line per device"
}
no_direct3d=$'Could not initialize Direct3D. You may\nwant to check that the latest version of\nDirectX is correctly installed on your\nsystem.  Also make sure that this program\nwas compiled with header files that match\nthe installed DirectX DLLs.'
# The notice of a memory shortage on the hardware device, then one on the reference device.
expect_memory_notices() {
  local shortage='(Not enough memory\.|Not enough video memory\.)'
  grep -Eq "^main: $shortage\$" "$work/err" || fail "no memory notice"
  [ "$(count '^main: ')" -eq 2 ] || fail "not one notice per device"
  [[ $err == *"memory.$switch_suffix"* ]] || fail "no notice of the switch to the reference device"
  [[ $err == *"memory.$exit_suffix"* ]] || fail "the last notice is not a memory notice with the exit suffix"
}
# No notice, and the frames ran to their screenshot.
expect_running_program() {
  grep -q '^main: ' "$work/err" && fail "a notice was shown"
  [ -f "$work/shot.png" ] || fail "no screenshot after the frames"
}
expect_running_scene() {
  expect_running_program
  [ -z "$checker" ] || "$checker" scene "$work/shot.png" || fail "the screenshot is not the scene"
}

case $case in
  missing-effect)
    expect_trace 0x80070002
    expect_notice "Could not load required media."
    [[ $err == *"$switch_suffix"* ]] && fail "missing media fell back to the reference device"
    ;;
  broken-effect)
    grep -Eq "hlsl\.fx\(3\): error: " "$work/err" || fail "no compile error line \"hlsl.fx(3): error: ...\""
    expect_generic_on_both_devices 0x88760b59
    ;;
  truncated-effect | binary-effect)
    grep -Eq "hlsl\.fx\([0-9]+\): error: " "$work/err" || fail "no compile error line \"hlsl.fx(N): error: ...\""
    expect_generic_on_both_devices 0x88760b59
    ;;
  redeclared-uniform | struct-named-as-entry | deep-parentheses | deep-braces | long-error)
    grep -Eq "hlsl\.fx\([0-9]+\): error: |the effect compiler stopped: " "$work/err" || fail "no error line from the compiler"
    expect_generic_on_both_devices 0x88760b59
    ;;
  memory-limit-* | data-limit-*)
    if [[ $err == *"main: $no_direct3d"* ]]; then expect_notice "$no_direct3d"
    elif grep -q '^main: ' "$work/err"; then expect_memory_notices
    else expect_running_scene
    fi
    ;;
  effect-folder) expect_generic_on_both_devices 0x80070005 ;;
  no-direct3d) expect_notice "$no_direct3d" ;;
  empty-effect) expect_running_program ;;
  *) expect_running_scene ;;
esac
echo "PASS: $case: exit code 0 and the expected report"
