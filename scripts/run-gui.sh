#!/usr/bin/env bash
# Starts the desktop program, or says how to use the command line when
# there is no display to show it on.
set -euo pipefail
build="${1:-build}"
if [ -x "$build/griva" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$build/griva"
fi
if [ ! -x "$build/griva" ]; then
  exec "$build/griva-convert" --help
fi
echo "griva: no display to show the window on (DISPLAY is not set). Convert the bundled example with:"
echo "  $build/griva-convert --grid britain examples/SAMPLE.BDY /tmp/SAMPLE-GRID.BDY"
