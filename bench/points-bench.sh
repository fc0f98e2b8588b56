#!/usr/bin/env bash
# Point-stream benchmark: griva-convert --points on one million
# "LATITUDE LONGITUDE" lines beside PROJ's `proj` (the same Transverse
# Mercator, no datum step) and `cs2cs` (WGS 84 to the British National
# Grid, EPSG:27700, with its datum step) on the same points, and
# --points --reverse beside `invproj`. Each time is the best of three runs.
#
# Targets: at least 5 times the points per second of proj, at least 3
# times those of cs2cs with --datum wgs84; the answers within a metre of
# theirs on every line. Exits non-zero when a target is missed.
#
#   bash bench/points-bench.sh BUILD_DIR
set -euo pipefail
build="${1:-build-bench}"
cd "$(dirname "$0")/.."
source bench/common.sh
export LC_ALL=C

griva="$build/griva-convert"
points=1000000
runs=3
min_proj_ratio=5
min_cs2cs_ratio=3
proj_args=("${britain_tmerc[@]}")

require_tools points-bench "$griva" proj cs2cs invproj /usr/bin/time

work="$build/points-bench"
mkdir -p "$work"
lonlat="$work/points-1M.lonlat"
latlon="$work/points-1M.latlon"
if [ ! -s "$latlon" ] || [ bench/make-boundary-file.awk -nt "$latlon" ]; then
  echo "points-bench: generating $points points"
  awk -v segments=1000 -v points=1000 -v bdy="$work/points-1M.bdy" -v lonlat="$lonlat" \
      -f bench/make-boundary-file.awk
  awk '{ print $2, $1 }' "$lonlat" > "$latlon"
fi

# measure INPUT OUTPUT COMMAND...: best wall and processor time of $runs runs.
measure() {
  local input="$1" output="$2"
  shift 2
  best_ms="" best_cpu_ms=""
  for _ in $(seq "$runs"); do
    local start end ms cpu_ms
    start=$(date +%s%N)
    /usr/bin/time -f '%U %S' -o "$work/time" "$@" < "$input" > "$output"
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    cpu_ms=$(tail -n 1 "$work/time" | awk '{ printf "%d", ($1 + $2) * 1000 }')
    if [ -z "$best_ms" ] || [ "$ms" -lt "$best_ms" ]; then best_ms=$ms; fi
    if [ -z "$best_cpu_ms" ] || [ "$cpu_ms" -lt "$best_cpu_ms" ]; then best_cpu_ms=$cpu_ms; fi
  done
}

measure "$latlon" "$work/griva.txt" "$griva" --quiet --grid britain --points
g_ms=$best_ms g_cpu=$best_cpu_ms
measure "$lonlat" "$work/proj.txt" proj "${proj_args[@]}" -f %.3f
p_ms=$best_ms p_cpu=$best_cpu_ms
measure "$latlon" "$work/griva84.txt" "$griva" --quiet --grid britain --datum wgs84 --points
w_ms=$best_ms w_cpu=$best_cpu_ms
measure "$latlon" "$work/cs2cs.txt" "${cs2cs_shipped_grids[@]}" -f %.3f EPSG:4326 EPSG:27700
c_ms=$best_ms c_cpu=$best_cpu_ms
measure "$work/griva.txt" "$work/back.txt" "$griva" --quiet --grid britain --reverse --points
b_ms=$best_ms b_cpu=$best_cpu_ms
measure "$work/griva.txt" "$work/invproj.txt" invproj "${proj_args[@]}" -f %.5f
i_ms=$best_ms i_cpu=$best_cpu_ms

# Largest difference, line by line, between two files of two numbers a line.
largest_difference() {
  paste -d' ' "$1" "$2" | awk -v swap="$3" '{
    a = $1; b = $2; c = (swap ? $4 : $3); d = (swap ? $3 : $4)
    x = a - c; y = b - d; if (x < 0) x = -x; if (y < 0) y = -y
    if (x > m) m = x; if (y > m) m = y } END { if (NR == 0) m = 1e9; printf "%.5f", m }'
}
lines=$(wc -l < "$work/griva.txt")
[ "$lines" -eq "$points" ] || { echo "points-bench: griva-convert wrote $lines lines" >&2; exit 1; }
diff_proj=$(largest_difference "$work/griva.txt" "$work/proj.txt" 0)
diff_cs=$(largest_difference "$work/griva84.txt" "$work/cs2cs.txt" 0)
diff_back=$(largest_difference "$work/back.txt" "$work/invproj.txt" 1)

awk -v n="$points" -v runs="$runs" -v g="$g_ms" -v gc="$g_cpu" -v p="$p_ms" -v pc="$p_cpu" \
    -v w="$w_ms" -v wc="$w_cpu" -v c="$c_ms" -v cc="$c_cpu" -v b="$b_ms" -v bc="$b_cpu" -v i="$i_ms" -v ic="$i_cpu" \
    -v min_p="$min_proj_ratio" -v min_c="$min_cs2cs_ratio" \
    -v dp="$diff_proj" -v dc="$diff_cs" -v db="$diff_back" '
function rate(ms) { return n / ((ms > 0 ? ms : 1) / 1000) }
function row(name, ms, cpu) { printf "%-24s %9.3f %9.3f %14.0f\n", name, ms / 1000, cpu / 1000, rate(ms) }
function verdict(ok) { failed += !ok; return ok ? "PASS" : "FAIL" }
BEGIN {
  printf "Point streams, one million points, British National Grid (best of %d runs)\n", runs
  printf "%-24s %9s %9s %14s\n", "", "wall s", "cpu s", "points/s"
  row("griva-convert --points", g, gc)
  row("proj", p, pc)
  row("griva --datum wgs84", w, wc)
  row("cs2cs", c, cc)
  row("griva --reverse", b, bc)
  row("invproj", i, ic)
  r = rate(g) / rate(p)
  printf "speed:  %.1f times the points/s of proj (by cpu time %.1f; target >= %d)  %s\n",
         r, rate(gc) / rate(pc), min_p, verdict(r >= min_p)
  r = rate(w) / rate(c)
  printf "speed:  %.1f times the points/s of cs2cs with the datum step (by cpu time %.1f; target >= %d)  %s\n",
         r, rate(wc) / rate(cc), min_c, verdict(r >= min_c)
  printf "reverse: %.1f times the points/s of invproj (by cpu time %.1f)\n", rate(b) / rate(i), rate(bc) / rate(ic)
  printf "check:  within %s m of proj, %s m of cs2cs (whole metres, truncated)  %s\n", dp, dc,
         verdict(dp < 1.01 && dc < 1.01)
  printf "check:  --reverse within %s degrees of invproj  %s\n", db, verdict(db <= 0.00003)
  exit failed > 0
}'
