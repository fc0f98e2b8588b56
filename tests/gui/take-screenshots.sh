#!/usr/bin/env bash
# Takes the README's pictures (docs/main-window.png, docs/status-window.png,
# docs/finished-report.png) on a virtual X server with Qt's real X11
# platform and the openbox window manager, so that the windows have their
# title bars. Usage: take-screenshots.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
command -v openbox > /dev/null || { echo "take-screenshots: openbox is missing" >&2; exit 2; }
cmake --build "$build" --target griva-screenshots
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" sh -c '
  openbox & wm=$!
  sleep 1
  "$1/tests/gui/griva-screenshots" docs; status=$?
  kill "$wm"
  exit "$status"' sh "$build"
