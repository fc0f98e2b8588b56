#!/usr/bin/env bash
# The exports' memory and time, in every format.
#
# Memory: griva-convert --export of one segment of five million points
# (a random walk over Britain), each format's peak resident memory (the
# kernel's high-water mark, as /usr/bin/time reports it) beside the same
# run without --export. Target: every format within max_mb.
#
# Time: the export's processor time a point (the run's time less the same
# run without --export, best of three) on the random walk and on points
# scattered over the whole of Britain, many small boundaries of a few
# points each. The WGS 84 formats take every point through the datum
# step (OSTN15): scattered points must cost at most max_ratio times the
# walk's.
#
#   bash bench/export-bench.sh BUILD_DIR
set -euo pipefail
build="${1:-build-bench}"
cd "$(dirname "$0")/.."
source bench/common.sh
export LC_ALL=C

griva="$build/griva-convert"
long_points=5000000
time_points=500000
max_mb=300
max_ratio=2
runs=3
require_tools export-bench "$griva" /usr/bin/time awk

work="$build/export-bench"
mkdir -p "$work"
long="$work/segment-5M.bdy"
walk="$work/walk.bdy"
scattered="$work/scattered.bdy"
if [ ! -s "$long" ] || [ bench/make-boundary-file.awk -nt "$long" ]; then
  awk -v segments=1 -v points="$long_points" -v bdy="$long" -v lonlat=/dev/null -f bench/make-boundary-file.awk
fi
if [ ! -s "$walk" ] || [ bench/make-boundary-file.awk -nt "$walk" ]; then
  awk -v segments=$((time_points / 1000)) -v points=1000 -v bdy="$walk" -v lonlat=/dev/null \
      -f bench/make-boundary-file.awk
fi
# Boundaries of five points, each point anywhere on Britain's land area
# box: every point lands in another tile of the datum grid.
if [ ! -s "$scattered" ]; then
  awk -v n="$time_points" 'BEGIN {
      srand(1997)
      for (i = 1; i <= n; i++) {
        printf "%.7f+%.7f\r\n", 50.2 + rand() * 8.3, -5.5 + rand() * 7.1
        if (i % 5 == 0) printf "-1\r\n"
      }
    }' > "$scattered"
fi

formats=(gpkg shp geojson kml gpx)
clean() { rm -f "$work"/e.{gpkg,shp,shx,dbf,prj,cpg,geojson,kml,gpx}; }

failed=0
peak_mb() {
  local file="$work/time.txt"
  /usr/bin/time -f %M -o "$file" "$@" > /dev/null 2>&1 || { echo "export-bench: failed: $*" >&2; exit 1; }
  awk '{ printf "%.0f", $1 / 1024 }' "$file"
}

echo "Peak memory, one segment of $long_points points (target: within $max_mb MB)"
base=$(peak_mb "$griva" -q -y -g britain "$long" "$work/out.BDY")
printf "  %-10s %6s MB\n" "no export" "$base"
for format in "${formats[@]}"; do
  clean
  mb=$(peak_mb "$griva" -q -y -g britain --export "$work/e.$format" "$long" "$work/out.BDY")
  verdict=ok
  if [ "$mb" -gt "$max_mb" ]; then verdict=MISSED; failed=1; fi
  printf "  %-10s %6s MB  %s\n" ".$format" "$mb" "$verdict"
done

# Processor seconds (user and system) of a command, best of $runs.
best_processor_time() {
  local best="" t
  for _ in $(seq "$runs"); do
    clean
    t=$(processor_time "$@") || { echo "export-bench: failed: $*" >&2; exit 1; }
    if [ -z "$best" ] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best=$t; fi
  done
  echo "$best"
}

echo "Export time a point, $time_points points (target: scattered within ${max_ratio}x the walk)"
printf "  %-10s %12s %12s %7s\n" "" "walk" "scattered" "ratio"
declare -A plain
for shape in walk scattered; do
  plain[$shape]=$(best_processor_time "$griva" -q -y -g britain "$work/$shape.bdy" "$work/out.BDY")
done
for format in "${formats[@]}"; do
  declare -A each
  for shape in walk scattered; do
    t=$(best_processor_time "$griva" -q -y -g britain --export "$work/e.$format" "$work/$shape.bdy" "$work/out.BDY")
    each[$shape]=$(awk -v t="$t" -v p="${plain[$shape]}" -v n="$time_points" \
      'BEGIN { d = t - p; if (d < 0) d = 0; printf "%.2f", d / n * 1e6 }')
  done
  ratio=$(awk -v s="${each[scattered]}" -v w="${each[walk]}" 'BEGIN { printf "%.2f", (w > 0 ? s / w : 0) }')
  verdict=ok
  if awk -v r="$ratio" -v m="$max_ratio" 'BEGIN { exit !(r > m) }'; then verdict=MISSED; failed=1; fi
  printf "  %-10s %9s us %9s us %6sx  %s\n" ".$format" "${each[walk]}" "${each[scattered]}" "$ratio" "$verdict"
done
exit "$failed"
