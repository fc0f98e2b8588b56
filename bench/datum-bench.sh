#!/usr/bin/env bash
# The datum step on every shape: griva-convert --datum etrs89 beside PROJ's
# cs2cs with the same grids (the ones griva-convert ships, ahead of
# PROJ's own), from ETRS89 to the British National Grid (OSTN15,
# EPSG:27700) and to Finland's Uniform Grid (the triangulation, EPSG:2393),
# each on a random walk and on points scattered over the whole country,
# 50,000 points a file (cs2cs takes some 30 s a run on the scattered
# British one). Processor times are the best of three runs; the
# instructions a point come from callgrind, as the difference between the
# file and a tenth of it (so PROJ's start, its database and the grids'
# first reading are left out), where valgrind is installed.
#
# Targets: at least 3 times the points per second of cs2cs by processor
# time on each file, and scattered points at most twice the time of the
# walk. A target missed while the machine was busy (a load average above
# its number of processors) is shown, not counted.
#
#   bash bench/datum-bench.sh BUILD_DIR
set -euo pipefail
build="${1:-build-bench}"
cd "$(dirname "$0")/.."
source bench/common.sh
export LC_ALL=C

griva="$build/griva-convert"
runs=3
min_ratio=3
max_scattered=2
require_tools datum-bench "$griva" cs2cs /usr/bin/time

work="$build/datum-bench"
mkdir -p "$work"

# best_cpu INPUT COMMAND...: the least user plus system time of $runs runs, in ms.
best_cpu() {
  local input="$1" best="" cpu
  shift
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%U %S' -o "$work/time" "$@" < "$input" > /dev/null
    cpu=$(tail -n 1 "$work/time" | awk '{ printf "%d", ($1 + $2) * 1000 }')
    if [ -z "$best" ] || [ "$cpu" -lt "$best" ]; then best=$cpu; fi
  done
  echo "$best"
}

# instructions BDY: griva-convert's instructions a point on BDY beyond a tenth of it.
instructions() {
  command -v valgrind > /dev/null || { echo 0; return; }
  local whole tenth lines
  lines=$(wc -l < "$1")
  head -n $((lines / 10)) "$1" > "$work/tenth.bdy"
  whole=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "${convert[@]}" "$1" "$work/out.bdy" 2>&1 |
    awk '/Collected/ { print $4 }')
  tenth=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "${convert[@]}" "$work/tenth.bdy" "$work/out.bdy" 2>&1 |
    awk '/Collected/ { print $4 }')
  awk -v w="$whole" -v t="$tenth" -v n="$points" 'BEGIN { printf "%.0f", (w - t) / (n * 0.9) }'
}

load_before=$(cut -d' ' -f1 /proc/loadavg)
results="$work/results"
: > "$results"
for area in britain finland; do
  crs=EPSG:27700
  [ "$area" = finland ] && crs=EPSG:2393
  for shape in walk scattered; do
    bdy="$work/$area-$shape.bdy" latlon="$work/$area-$shape.latlon"
    segments=50 per=1000
    [ "$shape" = scattered ] && segments=500 per=100
    points=$((segments * per))
    if [ ! -s "$bdy" ] || [ bench/make-boundary-file.awk -nt "$bdy" ]; then
      awk -v segments="$segments" -v points="$per" -v shape="$shape" -v area="$area" -v bdy="$bdy" \
          -v lonlat="$work/lonlat" -f bench/make-boundary-file.awk
      awk '{ print $2, $1 }' "$work/lonlat" > "$latlon"
    fi
    convert=("$griva" --quiet --yes --grid "$area" --datum etrs89)
    g=$(best_cpu /dev/null "${convert[@]}" "$bdy" "$work/out.bdy")
    c=$(best_cpu "$latlon" "${cs2cs_shipped_grids[@]}" -f %.3f EPSG:4258 "$crs")
    echo "$area $shape $points $g $c $(instructions "$bdy")" >> "$results"
  done
done
load_after=$(cut -d' ' -f1 /proc/loadavg)

awk -v cores="$(nproc)" -v load1="$load_before" -v load2="$load_after" -v min_ratio="$min_ratio" \
    -v max_scattered="$max_scattered" '
function speed(ok) {
  if (ok) return "PASS"
  if (busy) return "MISSED (machine busy: not counted)"
  failed++
  return "FAIL"
}
BEGIN {
  busy = load1 > cores || load2 > cores
  printf "Load average %.2f before, %.2f after, on %d processors: %s\n\n", load1, load2, cores,
         busy ? "busy (speed targets shown, not counted)" : "quiet"
  printf "The datum step, ETRS89 to each grid with its shipped grid file (best of 3 runs, processor time)\n"
  printf "%-8s %-10s %8s %12s %12s %10s %12s\n", "grid", "shape", "points", "griva cpu s", "cs2cs cpu s",
         "ratio", "instr/point"
}
{
  ratio = ($5 > 0 ? $5 : 1) / ($4 > 0 ? $4 : 1)
  printf "%-8s %-10s %8d %12.3f %12.3f %9.1fx %12s  %s\n", $1, $2, $3, $4 / 1000, $5 / 1000, ratio,
         ($6 > 0 ? $6 : "-"), speed(ratio >= min_ratio)
  cpu[$1, $2] = $4
}
END {
  split("britain finland", areas, " ")
  for (i = 1; i <= 2; i++) {
    a = areas[i]
    r = cpu[a, "scattered"] / (cpu[a, "walk"] > 0 ? cpu[a, "walk"] : 1)
    printf "%s: scattered points take %.2f times the time of the walk (target <= %d)  %s\n", a, r, max_scattered,
           speed(r <= max_scattered)
  }
  exit failed > 0
}' "$results"
