#!/usr/bin/env bash
# The real program, headless, in a copy of the build's media folder with one fault:
#   media_failure_test.sh MAIN MEDIA missing-effect|broken-effect|missing-bitmap [CHECKER]
# missing-effect: the trace line and the fatal notice on standard error, exit code 0.
# broken-effect:  the compiler's error line and the trace line, the switch to the reference
#                 device, the same again on it, then the fatal notice; exit code 0.
# missing-bitmap: no notice; the demo runs its frames, exits with 0, and its screenshot is still
#                 the scene (checked when CHECKER is given).
set -u
main=$(realpath "$1") media=$2 fault=$3 checker=${4:+$(realpath "$4")}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; echo "--- stderr:"; cat "$work/err"; exit 1; }

cp -r "$media" "$work/media"
case $fault in
  missing-effect) rm "$work/media/hlsl.fx" ;;
  broken-effect) printf 'float4 vLight;\n\nfloat4 Broken( : COLOR\n{\n' >"$work/media/hlsl.fx" ;;
  missing-bitmap) rm "$work/media/color3.bmp" ;;
  *) echo "unknown fault $fault"; exit 2 ;;
esac
cd "$work/media"
LP_NUM_THREADS=2 PLATFORM_HEADLESS=1 PLATFORM_EXIT_AFTER_FRAMES=10 PLATFORM_SCREENSHOT="$work/shot.png" \
  timeout 60 "$main" >"$work/out" 2>"$work/err"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
err=$(cat "$work/err")

# The fatal notice as the message box writes it headless: "caption: text".
exit_suffix=$'\n\nThis sample will now exit.'
expect_notice() {
  [[ $err == *"main: $1$exit_suffix"* ]] || fail "no notice \"main: $1...\""
}
switch_suffix=$'\n\nSwitching to the reference rasterizer,'
count() { grep -c -E "$1" "$work/err"; }
expect_trace() {
  grep -Eq "scene_device_objects\.cpp\([0-9]+\): CreateEffectFromFile \(hr=[A-Za-z0-9_]+ \($1\)\)$" "$work/err" ||
    fail "no trace line for CreateEffectFromFile with $1"
}

case $fault in
  missing-effect)
    expect_trace 0x80070002
    expect_notice "Could not load required media."
    [[ $err == *"$switch_suffix"* ]] && fail "missing media fell back to the reference device"
    ;;
  broken-effect)
    grep -Eq "hlsl\.fx\(3\): error: " "$work/err" || fail "no compile error line \"hlsl.fx(3): error: ...\""
    expect_trace 0x88760b59
    generic=$'Generic application error. Enable\ndebug output for detailed information.'
    [[ $err == *"main: $generic$switch_suffix"* ]] || fail "no notice of the switch to the reference device"
    expect_notice "$generic"
    [ "$(count 'CreateEffectFromFile \(hr=')" -eq 2 ] || fail "not one trace line per device"
    ;;
  missing-bitmap)
    grep -q '^main: ' "$work/err" && fail "a notice was shown"
    [ -f "$work/shot.png" ] || fail "no screenshot after the frames"
    [ -z "$checker" ] || "$checker" scene "$work/shot.png" || fail "the screenshot is not the scene"
    ;;
esac
echo "PASS: $fault: exit code 0 and the expected report"
