#!/usr/bin/env bash
# Installs what is missing, builds Release and starts the demo in media/.
set -euo pipefail
cd "$(dirname "$0")"
./deps/install.sh

build=build/release
log="$build/build.log"
mkdir -p "$build"
if ! { cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release &&
       cmake --build "$build"; } >"$log" 2>&1; then
  tail -n 60 "$log" >&2
  exit 1
fi

demo="$PWD/$build/app/main"
if [ ! -x "$demo" ]; then
  echo "The demo is not built yet: the platform layer and framework are still in progress." >&2
  exit 1
fi
cd media
exec "$demo" "$@"
