#!/usr/bin/env bash
# Window benchmark: a run started from the desktop program's main window,
# its status window showing every segment end, beside griva-convert on
# the same file of 20,000 segments of 5 points (100,000 points, 2 MB).
# The window's run is timed from the click on Convert to its end, on Qt's
# offscreen platform; griva-convert as a whole process. Best of three
# runs each. Both outputs must be the same bytes.
#
# Target: the window's run within twice griva-convert's time plus 0.5 s.
# Exits non-zero when it is missed.
#
#   bash bench/window-bench.sh BUILD_DIR
set -euo pipefail
build="${1:-build-bench}"
cd "$(dirname "$0")/.."
export LC_ALL=C

window="$build/griva-window-bench"
griva="$build/griva-convert"
[ -x "$window" ] || { echo "window-bench: $window is missing (a build without the desktop program?)" >&2; exit 2; }
segments=20000
points_per_segment=5
runs=3

work="$build/window-bench"
mkdir -p "$work"
bdy="$work/segments-20k.bdy"
if [ ! -s "$bdy" ] || [ bench/make-boundary-file.awk -nt "$bdy" ]; then
  awk -v segments="$segments" -v points="$points_per_segment" -v bdy="$bdy" -v lonlat=/dev/null \
      -f bench/make-boundary-file.awk
fi

best_cli_ms=""
for _ in $(seq "$runs"); do
  start=$(date +%s%N)
  "$griva" --quiet --yes --grid britain "$bdy" "$work/cli.bdy"
  ms=$((($(date +%s%N) - start) / 1000000))
  if [ -z "$best_cli_ms" ] || [ "$ms" -lt "$best_cli_ms" ]; then best_cli_ms=$ms; fi
done

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
# The offscreen platform warns that it cannot raise a window; nothing else is hidden.
read -r window_ms paints < <("$window" "$bdy" "$work/window.bdy" "$runs" 2> >(grep -v 'does not support raise' >&2))

same=PASS
cmp -s "$work/cli.bdy" "$work/window.bdy" || same=FAIL

awk -v segments="$segments" -v points="$points_per_segment" -v runs="$runs" -v c="$best_cli_ms" -v w="$window_ms" \
    -v paints="$paints" -v same="$same" '
BEGIN {
  limit = 2 * c + 500
  printf "Run from the window, %d segments of %d points (best of %d runs)\n", segments, points, runs
  printf "griva-convert:       %7.3f s\n", c / 1000
  printf "window (offscreen):  %7.3f s, status window painted %d times\n", w / 1000, paints
  ok = w <= limit
  printf "speed:  window %.3f s, limit 2 x %.3f s + 0.5 s = %.3f s  %s\n", w / 1000, c / 1000, limit / 1000, ok ? "PASS" : "FAIL"
  printf "check:  window and griva-convert wrote the same bytes  %s\n", same
  exit !(ok && same == "PASS")
}'
