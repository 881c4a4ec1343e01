#!/bin/sh
# Starts the built host program under a virtual X server and saves a picture of the screen:
#   scripts/screenshot.sh [picture.png]      (default docs/host-window.png; build folder: $VESTRA_BUILD or build)
set -eu
cd "$(dirname "$0")/.."
build="${VESTRA_BUILD:-build}"
out="${1:-docs/host-window.png}"
cmake --build "$build" --target vestra vestra_screenshot >/dev/null
mkdir -p "$(dirname "$out")"
xvfb-run -a -s "-screen 0 760x480x24" sh -c '
  "$1/bin/vestra" & host=$!
  "$1/bin/vestra_screenshot" "$2" 4000; status=$?
  kill "$host"; wait "$host" 2>/dev/null || true
  exit "$status"' sh "$build" "$out"
