#!/usr/bin/env bash
# Runs a program with every OpenGL and EGL call it makes logged or timed (see runtime.h):
#   gl_call_trace.sh log|timeline|profile OUT_FILE PROGRAM [ARGUMENTS...]
# The preloaded library is generated from the installed GL and EGL headers and built in a
# temporary folder. For the profile, GL_CALL_TRACE_SKIP and GL_CALL_TRACE_FRAME apply.
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: gl_call_trace.sh log|timeline|profile OUT_FILE PROGRAM [ARGUMENTS...]" >&2; exit 2; }
mode=$1 out=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 "$here/make_shim.py" "$work/shim.c"
cc -O2 -shared -fPIC -I"$here" -o "$work/gl_call_trace.so" "$work/shim.c" -ldl
GL_CALL_TRACE=$mode GL_CALL_TRACE_FILE=$out LD_PRELOAD="$work/gl_call_trace.so" "$@"
