#!/usr/bin/env bash
# Takes docs/main-window.png and docs/status-window.png on a virtual X
# server with Qt's real X11 platform. Usage: take-screenshots.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/../.."
build="${1:-build}"
cmake --build "$build" --target griva-screenshots
export QT_QPA_PLATFORM=xcb
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" "$build/tests/gui/griva-screenshots" docs
