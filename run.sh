#!/usr/bin/env bash
# Installs what is missing, builds the demo (Release; `main` brings its media along) and starts
# it in the build's media folder.
# Without a display it renders headless, writes a screenshot and prints where it is.
set -euo pipefail
cd "$(dirname "$0")"
./deps/install.sh

build=build/release
log="$build/build.log"
mkdir -p "$build"
if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build" --target main; } >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  exit 1
fi

demo="$PWD/$build/app/main"
cd "$build/media"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$demo" "$@"
fi

frames=300
screenshot="$(dirname "$PWD")/screenshot.png"
rm -f "$screenshot"
start=$(date +%s.%N)
PLATFORM_HEADLESS=1 PLATFORM_EXIT_AFTER_FRAMES=$frames PLATFORM_SCREENSHOT="$screenshot" "$demo" "$@"
end=$(date +%s.%N)
if [ ! -f "$screenshot" ]; then
  echo "The demo ended without writing a screenshot." >&2
  exit 1
fi
awk -v f="$frames" -v s="$start" -v e="$end" -v p="$screenshot" \
  'BEGIN { printf "Screenshot: %s (%d frames in %.1f s, %.1f frames per second)\n", p, f, e - s, f / (e - s) }'
