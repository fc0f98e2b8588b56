#!/usr/bin/env bash
# Starts the desktop program, or, when there is no display to show it on,
# says so in one line and shows how to convert with the command line
# instead of leaving Qt to abort with its own message.
set -euo pipefail
build="${1:-build}"

# True when the display in the environment answers: a local Wayland or X
# socket, or the port of a remote (or SSH-forwarded) X display.
display_reachable() {
  if [ -n "${WAYLAND_DISPLAY:-}" ]; then
    local socket="$WAYLAND_DISPLAY"
    [ "${socket#/}" != "$socket" ] || socket="${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/$socket"
    [ -S "$socket" ] && return 0
  fi
  [ -n "${DISPLAY:-}" ] || return 1
  local host="${DISPLAY%:*}" number="${DISPLAY##*:}"
  number="${number%%.*}"
  # A form this test does not know: let Qt try it.
  [[ "$number" =~ ^[0-9]+$ ]] || return 0
  case "$host" in
    "" | unix) [ -S "/tmp/.X11-unix/X$number" ] ;;
    *) (exec 3<>"/dev/tcp/$host/$((6000 + number))") 2>/dev/null ;;
  esac
}

if [ ! -x "$build/griva" ]; then
  exec "$build/griva-convert" --help
fi
if display_reachable; then
  exec "$build/griva"
fi
why="DISPLAY is not set"
[ -z "${DISPLAY:-}" ] || why="DISPLAY=$DISPLAY does not answer"
echo "griva: no display to show the window on ($why). Convert the bundled example with:"
echo "  $build/griva-convert --grid britain --yes examples/SAMPLE.BDY /tmp/SAMPLE-GRID.BDY"
