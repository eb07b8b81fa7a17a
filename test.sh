#!/usr/bin/env bash
# Installs what is missing, builds Debug with AddressSanitizer and UBSan, runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./deps/install.sh

build=build/test
log="$build/build.log"
mkdir -p "$build"
if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRELIEF_SANITIZE=ON &&
       cmake --build "$build"; } >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  exit 1
fi

# intercept_tls_get_addr=0: AddressSanitizer's __tls_get_addr hook takes a dynamic TLS block that
# starts 16 bytes past a page for one with an old glibc header in front, and records the 16 bytes
# before it, its own heap chunk header, as that block's range; LeakSanitizer then scans from a
# near-null address at exit ("Tracer caught signal 11"). Whether libLLVM's block (Mesa llvmpipe)
# lands there depends on the heap's layout, so it struck any GL test now and then. Without the
# hook the leak check goes on: glibc allocates those blocks from the dynamic linker, whose
# allocations LeakSanitizer keeps as roots and scans.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LP_NUM_THREADS="${LP_NUM_THREADS:-4}"  # llvmpipe threads per context; tests run side by side
# No session bus here: libdbus (through SDL) would autolaunch one, and the threads and process
# it starts can crash LeakSanitizer's tracer at exit ("Tracer caught signal 11").
export DBUS_SESSION_BUS_ADDRESS=disabled:
# Mesa's shader disk cache writes on a thread of its own, still starting or running when a short
# test exits with a cold cache; LeakSanitizer's tracer can trip over it the same way.
export MESA_SHADER_CACHE_DISABLE=true
cd "$build"
status=0
# A test that fails is run once more, for one open fault: now and then, under openbox on a busy
# machine, a drag from a combo box onto its open list is lost and the list stays open
# ("e2e_dialog_reference_wm: releasing the drag on the first item closes the list"; 1 in 20 to
# 1 in 90 runs eight at a time, with the window system as a module and as linked in alike).
# Every retry is listed above the summary, so a flake stays visible; a test that fails twice
# fails the run.
ctest --output-on-failure -j "$(nproc)" --timeout 600 --repeat until-pass:2 > ctest.log 2>&1 || status=$?
summary=$(grep -E '^[0-9]+% tests passed' ctest.log || echo "ctest did not finish (exit $status)")
[ "$status" -eq 0 ] || grep -v -F "$summary" ctest.log
retried=$(grep -E '^ *Start +[0-9]+:' ctest.log | sort | uniq -d | sed -E 's/^ *Start +[0-9]+: //')
[ -z "$retried" ] || printf 'run again after a failure: %s\n' $retried
echo "$summary"
exit "$status"
