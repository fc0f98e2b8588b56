#!/usr/bin/env bash
# Whole-file benchmark: griva-convert on a generated boundary file of one
# million points, beside PROJ's `proj` converting the same points (given
# as decimal degrees) with the same Transverse Mercator, in the same run;
# then griva-convert on a file four times as long, to show that its memory
# stays flat. Then the same points as GPS (WGS 84) data: griva-convert
# --datum wgs84 beside PROJ's cs2cs from WGS 84 to the British National
# Grid (EPSG:27700). Each time is the best of three runs; the peak
# resident memory comes from GNU time.
#
# Targets: at least 10 times the points per second of proj, and a peak
# resident memory of 5 MB or less whatever the file's size (a plain run
# opens no PROJ library); with --datum wgs84
# at least 3 times the points per second of cs2cs, and a peak no more than
# 4 MB above cs2cs's on the same points: PROJ's own footprint for that
# work, its database and the OSTN15 grid's tiles the points touch. (One
# point opens far fewer tiles; its peak is shown beside.) Exits non-zero when
# a target is missed.
#
# Last the reverse direction: griva-convert --reverse on the grid file it
# wrote, beside PROJ's `invproj` on the same grid references in metres;
# target at least 5 times the points per second of invproj.
#
# Both directions are also timed beside griva-plain-loop, the same
# conversion as a plain loop on one thread with none of the run around it
# (bench/PlainLoop.cpp), when it was built; its files must be the same.
#
# A target missed while the machine was busy (a load average, before or
# after, above its number of processors) is reported but not counted:
# another process's work is not the program's. Every other miss is.
#
#   bash bench/file-bench.sh BUILD_DIR
set -euo pipefail
build="${1:-build-bench}"
cd "$(dirname "$0")/.."
source bench/common.sh
export LC_ALL=C

griva="$build/griva-convert"
segments=1000
points_per_segment=1000
points=$((segments * points_per_segment))
runs=3
min_ratio=10
min_reverse_ratio=5
max_rss_kb=$((5 * 1024))
min_wgs84_ratio=3
max_wgs84_extra_kb=$((4 * 1024))

proj_args=("${britain_tmerc[@]}" -f %.3f)

require_tools file-bench "$griva" proj cs2cs invproj /usr/bin/time

work="$build/file-bench"
mkdir -p "$work"
bdy="$work/points-1M.bdy"
lonlat="$work/points-1M.lonlat"
bdy4="$work/points-4M.bdy"
latlon="$work/points-1M.latlon"
if [ ! -s "$bdy" ] || [ ! -s "$lonlat" ] || [ bench/make-boundary-file.awk -nt "$bdy" ]; then
  echo "file-bench: generating $points points"
  awk -v segments="$segments" -v points="$points_per_segment" -v bdy="$bdy" -v lonlat="$lonlat" \
      -f bench/make-boundary-file.awk
  cat "$bdy" "$bdy" "$bdy" "$bdy" > "$bdy4"
fi

# cs2cs takes EPSG:4326 as latitude first.
if [ ! -s "$latlon" ] || [ "$lonlat" -nt "$latlon" ]; then
  awk '{ print $2, $1 }' "$lonlat" > "$latlon"
fi

# measure INPUT OUTPUT COMMAND...: runs COMMAND $runs times with standard
# input and output redirected. Sets best_ms (wall clock) and best_cpu_ms
# (user plus system time, which another busy process hardly changes), the
# best of the runs each, and rss_kb, the largest peak of them, so that a
# lucky run cannot hide a big one.
measure() {
  local input="$1" output="$2"
  shift 2
  best_ms="" best_cpu_ms="" rss_kb=0
  for _ in $(seq "$runs"); do
    local start end ms cpu_ms rss
    start=$(date +%s%N)
    /usr/bin/time -f '%U %S %M' -o "$work/time" "$@" < "$input" > "$output"
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    read -r cpu_ms rss < <(tail -n 1 "$work/time" | awk '{ printf "%d %d\n", ($1 + $2) * 1000, $3 }')
    if [ -z "$best_ms" ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
    if [ -z "$best_cpu_ms" ] || [ "$cpu_ms" -lt "$best_cpu_ms" ]; then best_cpu_ms=$cpu_ms; fi
    if [ "$rss" -gt "$rss_kb" ]; then rss_kb=$rss; fi
  done
}

convert=("$griva" --quiet --yes --grid britain)
plain="$build/griva-plain-loop"
cores=$(nproc)
load_before=$(cut -d' ' -f1 /proc/loadavg)

measure /dev/null /dev/null "${convert[@]}" "$bdy" "$work/griva-1M.bdy"
griva_ms=$best_ms griva_cpu=$best_cpu_ms griva_rss=$rss_kb
measure "$lonlat" "$work/proj-1M.txt" proj "${proj_args[@]}"
proj_ms=$best_ms proj_cpu=$best_cpu_ms proj_rss=$rss_kb
measure /dev/null /dev/null "${convert[@]}" "$bdy4" "$work/griva-4M.bdy"
griva4_ms=$best_ms griva4_cpu=$best_cpu_ms griva4_rss=$rss_kb

wgs84=("$griva" --quiet --yes --grid britain --datum wgs84)
measure /dev/null /dev/null "${wgs84[@]}" "$bdy" "$work/griva84-1M.bdy"
g84_ms=$best_ms g84_cpu=$best_cpu_ms g84_rss=$rss_kb
measure "$latlon" "$work/cs2cs-1M.txt" "${cs2cs_shipped_grids[@]}" -f %.3f EPSG:4326 EPSG:27700
cs_ms=$best_ms cs_cpu=$best_cpu_ms cs_rss=$rss_kb
measure /dev/null /dev/null "${wgs84[@]}" "$bdy4" "$work/griva84-4M.bdy"
g84x4_ms=$best_ms g84x4_cpu=$best_cpu_ms g84x4_rss=$rss_kb
measure /dev/null /dev/null "$griva" --quiet --grid britain --datum wgs84 --point 52 -1
one_point_rss=$rss_kb

# The grid references in whole metres, one "easting northing" a line.
grep -v -- '^ -1' "$work/griva-1M.bdy" | tr -d '.\r' | tr ',' ' ' > "$work/grid-1M.txt"
measure /dev/null /dev/null "${convert[@]}" --reverse "$work/griva-1M.bdy" "$work/back-1M.bdy"
back_ms=$best_ms back_cpu=$best_cpu_ms back_rss=$rss_kb
invproj_args=("${proj_args[@]:0:${#proj_args[@]}-2}" -f %.5f)  # the same grid; degrees to five decimals
measure "$work/grid-1M.txt" "$work/invproj-1M.txt" invproj "${invproj_args[@]}"
inv_ms=$best_ms inv_cpu=$best_cpu_ms inv_rss=$rss_kb

# Both must have converted every point, and to the same place: griva
# truncates to whole metres where proj rounds to millimetres.
lines=$(wc -l < "$work/griva-1M.bdy")
[ "$lines" -eq $((points + segments)) ] || { echo "file-bench: griva-convert wrote $lines lines" >&2; exit 1; }
max_diff=$(grep -v -- '^ -1' "$work/griva-1M.bdy" | tr ',\r' '  ' | paste -d' ' - "$work/proj-1M.txt" |
  awk '{ de = $1 * 1000 - $3; dn = $2 * 1000 - $4
         if (de < 0) de = -de; if (dn < 0) dn = -dn
         if (de > m) m = de; if (dn > m) m = dn }
       END { if (NR == 0) m = 1e9; printf "%.3f", m }')

diff84=$(grep -v -- '^ -1' "$work/griva84-1M.bdy" | tr ',\r' '  ' | paste -d' ' - "$work/cs2cs-1M.txt" |
  awk '{ de = $1 * 1000 - $3; dn = $2 * 1000 - $4
         if (de < 0) de = -de; if (dn < 0) dn = -dn
         if (de > m) m = de; if (dn > m) m = dn }
       END { if (NR == 0) m = 1e9; printf "%.3f", m }')

# The reverse run's points beside invproj's exact inverse: the two-term
# series and the fifth decimal are all that may differ.
# The plain loop, forward and back, when it was built.
plain_ms=0 plain_cpu=0 plain_rss=0 plain_back_ms=0 plain_back_cpu=0 plain_back_rss=0
if [ -x "$plain" ]; then
  measure /dev/null /dev/null "$plain" britain "$bdy" "$work/plain-1M.bdy"
  plain_ms=$best_ms plain_cpu=$best_cpu_ms plain_rss=$rss_kb
  measure /dev/null /dev/null "$plain" --reverse britain "$work/griva-1M.bdy" "$work/plain-back-1M.bdy"
  plain_back_ms=$best_ms plain_back_cpu=$best_cpu_ms plain_back_rss=$rss_kb
  cmp -s "$work/plain-1M.bdy" "$work/griva-1M.bdy" && cmp -s "$work/plain-back-1M.bdy" "$work/back-1M.bdy" ||
    { echo "file-bench: griva-plain-loop and griva-convert wrote different files" >&2; exit 1; }
fi
load_after=$(cut -d' ' -f1 /proc/loadavg)

max_back_diff=$(grep -v -- '^ -1' "$work/back-1M.bdy" | tr '+\r' '  ' | paste -d' ' - "$work/invproj-1M.txt" |
  awk '{ dlat = $1 - $4; dlon = $2 - $3
         if (dlat < 0) dlat = -dlat; if (dlon < 0) dlon = -dlon
         if (dlat > m) m = dlat; if (dlon > m) m = dlon }
       END { if (NR == 0) m = 1; printf "%.5f", m }')

# The speed target is judged on wall-clock time, as a user waits for it;
# the ratio by processor time is shown beside it, since a short run's wall
# time suffers most when other work shares the machine.
awk -v points="$points" -v runs="$runs" -v min_ratio="$min_ratio" -v max_rss="$max_rss_kb" -v diff="$max_diff" \
    -v g="$griva_ms" -v gc="$griva_cpu" -v grss="$griva_rss" \
    -v p="$proj_ms" -v pc="$proj_cpu" -v prss="$proj_rss" \
    -v g4="$griva4_ms" -v g4c="$griva4_cpu" -v g4rss="$griva4_rss" \
    -v w="$g84_ms" -v wc="$g84_cpu" -v wrss="$g84_rss" -v c="$cs_ms" -v cc="$cs_cpu" -v crss="$cs_rss" \
    -v w4="$g84x4_ms" -v w4c="$g84x4_cpu" -v w4rss="$g84x4_rss" -v orss="$one_point_rss" -v diff84="$diff84" \
    -v min84="$min_wgs84_ratio" -v extra84="$max_wgs84_extra_kb" \
    -v b="$back_ms" -v bc="$back_cpu" -v brss="$back_rss" -v i="$inv_ms" -v ic="$inv_cpu" -v irss="$inv_rss" \
    -v min_back="$min_reverse_ratio" -v back_diff="$max_back_diff" \
    -v pl="$plain_ms" -v plc="$plain_cpu" -v plrss="$plain_rss" -v plb="$plain_back_ms" -v plbc="$plain_back_cpu" -v plbrss="$plain_back_rss" \
    -v cores="$cores" -v load1="$load_before" -v load2="$load_after" '
function rate(n, ms) { return n / ((ms > 0 ? ms : 1) / 1000) }
function row(name, n, ms, cpu, rss) {
  printf "%-14s %9d %9.3f %9.3f %14.0f %9.0f %9.1f\n", name, n, ms / 1000, cpu / 1000, rate(n, ms), cpu * 1e6 / n, rss / 1024
}
function verdict(ok) { failed += !ok; return ok ? "PASS" : "FAIL" }
# A speed target missed on a busy machine is shown, not counted.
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
  printf "Whole-file conversion, British National Grid (best of %d runs)\n", runs
  printf "%-14s %9s %9s %9s %14s %9s %9s\n", "", "points", "wall s", "cpu s", "points/s", "cpu ns/pt", "peak MB"
  row("griva-convert", points, g, gc, grss)
  row("proj", points, p, pc, prss)
  row("griva-convert", 4 * points, g4, g4c, g4rss)
  if (pl > 0) row("plain loop", points, pl, plc, plrss)
  ratio = rate(points, g) / rate(points, p)
  printf "speed:  %.1f times the points/s of proj (by cpu time %.1f; target >= %d)  %s\n",
         ratio, rate(points, gc) / rate(points, pc), min_ratio, speed(ratio >= min_ratio)
  if (pl > 0) printf "run:    %.2f times the time of the plain loop (by cpu time %.2f)\n", g / (pl > 0 ? pl : 1), gc / (plc > 0 ? plc : 1)
  printf "memory: peak %.1f MB at 1M points, %.1f MB at 4M (target <= %d MB)  %s\n",
         grss / 1024, g4rss / 1024, max_rss / 1024, verdict(grss <= max_rss && g4rss <= max_rss)
  printf "check:  griva-convert and proj agree within %s m on every point  %s\n", diff, verdict(diff < 1.01)
  printf "\nThe same points as GPS data: WGS 84 to the British National Grid (best of %d runs)\n", runs
  printf "%-14s %9s %9s %9s %14s %9s %9s\n", "", "points", "wall s", "cpu s", "points/s", "cpu ns/pt", "peak MB"
  row("griva --datum", points, w, wc, wrss)
  row("cs2cs", points, c, cc, crss)
  row("griva --datum", 4 * points, w4, w4c, w4rss)
  ratio84 = rate(points, w) / rate(points, c)
  printf "speed:  %.1f times the points/s of cs2cs (by cpu time %.1f; target >= %d)  %s\n",
         ratio84, rate(points, wc) / rate(points, cc), min84, speed(ratio84 >= min84)
  printf "memory: peak %.1f MB at 1M points, %.1f MB at 4M; cs2cs %.1f MB, one point %.1f MB (target <= cs2cs +%d MB)  %s\n",
         wrss / 1024, w4rss / 1024, crss / 1024, orss / 1024, extra84 / 1024, verdict(wrss <= crss + extra84 && w4rss <= crss + extra84)
  printf "check:  griva-convert --datum wgs84 and cs2cs agree within %s m on every point  %s\n", diff84, verdict(diff84 < 1.01)
  printf "\nBack to latitude and longitude (best of %d runs)\n", runs
  printf "%-14s %9s %9s %9s %14s %9s %9s\n", "", "points", "wall s", "cpu s", "points/s", "cpu ns/pt", "peak MB"
  row("--reverse", points, b, bc, brss)
  row("invproj", points, i, ic, irss)
  if (plb > 0) row("plain loop", points, plb, plbc, plbrss)
  back_ratio = rate(points, b) / rate(points, i)
  printf "reverse: %.1f times the points/s of invproj (by cpu time %.1f; target >= %d)  %s\n",
         back_ratio, rate(points, bc) / rate(points, ic), min_back, speed(back_ratio >= min_back)
  if (plb > 0) printf "run:    %.2f times the time of the plain loop (by cpu time %.2f)\n", b / (plb > 0 ? plb : 1), bc / (plbc > 0 ? plbc : 1)
  printf "check:  --reverse and invproj agree within %s degrees on every point  %s\n", back_diff,
         verdict(back_diff <= 0.00003)
  exit failed > 0
}'
