#!/usr/bin/env bash
# Picture benchmark: griva-convert --plot FILE.png and FILE.svg on
# generated boundary files of one segment of 1 and 5 million points, of a
# million one-point segments and of a million points scattered over
# Britain (a thousand segments whose every step may cross the country),
# each beside the same conversion without a picture (so the picture's own
# share shows); how long SIGTERM takes to end a scattered picture, which
# must leave none; then the desktop program's preview window
# (griva-preview-bench, Qt's offscreen platform) on one segment of a
# million points, on two million scattered points, and its first paint
# at 12 million. Peak resident memory from GNU time.
#
# Targets: a PNG of the 5M-point segment within 5 s and 200 MB, an SVG of
# it within 250 MB; of the million one-point segments within 10 s; a PNG
# and an SVG of the million scattered points within 5 s; SIGTERM heard
# within a second; the preview's frames while the wheel turns and the
# mouse drags within 50 ms at a million points, its window's thread never
# more than 100 ms without answering at two million scattered points, and
# its first paint at 12 million within 2 s. Times are judged as processor
# time (user plus system; the preview's painting thread), which other
# work sharing the machine hardly changes; the pictures' wall-clock time
# is shown beside it. Exits non-zero when a
# target is missed.
#
#   bash bench/picture-bench.sh BUILD_DIR
set -euo pipefail
build="${1:-build-bench}"
cd "$(dirname "$0")/.."
source bench/common.sh
export LC_ALL=C

griva="$build/griva-convert"
preview="$build/griva-preview-bench"
require_tools picture-bench "$griva" /usr/bin/time

work="$build/picture-bench"
mkdir -p "$work"
# generate NAME SEGMENTS POINTS: a boundary file, generated once.
generate() {
  local file="$work/$1.bdy"
  if [ ! -s "$file" ] || [ bench/make-boundary-file.awk -nt "$file" ]; then
    echo "picture-bench: generating $1" >&2
    awk -v segments="$2" -v points="$3" -v bdy="$file" -v lonlat=/dev/null -f bench/make-boundary-file.awk
  fi
  echo "$file"
}
one1m=$(generate one-1M 1 1000000)
one5m=$(generate one-5M 1 5000000)
scattered=$(generate scattered-1M 1000000 1)
spread="$work/spread-1M.bdy"
if [ ! -s "$spread" ] || [ bench/make-scattered-picture-file.awk -nt "$spread" ]; then
  echo "picture-bench: generating spread-1M" >&2
  awk -v segments=1000 -v points=1000 -v bdy="$spread" -f bench/make-scattered-picture-file.awk
fi

# timed NAME COMMAND...: one run; prints "NAME wall_ms cpu_ms peak_kb".
timed() {
  local name="$1" start end
  shift
  start=$(date +%s%N)
  /usr/bin/time -f '%U %S %M' -o "$work/time" "$@" > "$work/stdout" 2> "$work/stderr" ||
    { cat "$work/stderr" >&2; echo "picture-bench: $name failed" >&2; exit 1; }
  end=$(date +%s%N)
  tail -n 1 "$work/time" | awk -v name="$name" -v ms=$(((end - start) / 1000000)) \
    '{ printf "%s %d %d %d\n", name, ms, ($1 + $2) * 1000, $3 }'
}

convert=("$griva" --quiet --yes --grid britain)
{
  for case in "one-1M:$one1m" "one-5M:$one5m" "scattered-1M:$scattered" "spread-1M:$spread"; do
    name=${case%%:*} file=${case#*:}
    timed "$name" "${convert[@]}" "$file" "$work/out.bdy"
    timed "$name+png" "${convert[@]}" --plot "$work/$name.png" "$file" "$work/out.bdy"
  done
  for case in "one-5M:$one5m" "spread-1M:$spread"; do
    name=${case%%:*} file=${case#*:}
    timed "$name+svg" "${convert[@]}" --plot "$work/$name.svg" "$file" "$work/out.bdy"
  done
} > "$work/results"

# SIGTERM a second into the scattered picture: milliseconds until the
# program ended, its status, and whether a picture was left.
rm -f "$work/stopped.png"
"${convert[@]}" --plot "$work/stopped.png" "$spread" "$work/out.bdy" 2> /dev/null &
pid=$!
sleep 1
sent=$(date +%s%N)
kill -TERM "$pid" 2> /dev/null || true
status=0
wait "$pid" || status=$?
stop_ms=$((($(date +%s%N) - sent) / 1000000))
stop_left=$([ -e "$work/stopped.png" ] && echo 1 || echo 0)

preview_line=""
if [ -x "$preview" ]; then
  export QT_QPA_PLATFORM=offscreen
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
  timed preview-1M "$preview" 1000000 >> "$work/results"
  preview_line=$(cat "$work/stdout")
  timed preview-12M "$preview" 12000000 >> "$work/results"
  preview12_line=$(cat "$work/stdout")
  timed preview-spread-2M "$preview" 2000000 2000 scattered >> "$work/results"
  spread_line=$(cat "$work/stdout")
fi

awk -v preview="$preview_line" -v preview12="${preview12_line:-}" -v spread="${spread_line:-}" \
    -v stop_ms="$stop_ms" -v stop_status="$status" -v stop_left="$stop_left" '
function verdict(ok) { failed += !ok; return ok ? "PASS" : "FAIL" }
{ wall[$1] = $2; cpu[$1] = $3; rss[$1] = $4; order[++n] = $1 }
END {
  print "Pictures: griva-convert --plot FILE.png or FILE.svg (1200 x 900), one run each"
  printf "%-18s %9s %9s %9s\n", "", "wall s", "cpu s", "peak MB"
  for (i = 1; i <= n; i++)
    printf "%-18s %9.2f %9.2f %9.1f\n", order[i], wall[order[i]] / 1000, cpu[order[i]] / 1000, rss[order[i]] / 1024
  printf "5M points, one segment: PNG in %.2f s cpu, %.0f MB (target <= 5 s, <= 200 MB)  %s\n",
         cpu["one-5M+png"] / 1000, rss["one-5M+png"] / 1024,
         verdict(cpu["one-5M+png"] <= 5000 && rss["one-5M+png"] <= 200 * 1024)
  printf "5M points, one segment: SVG in %.0f MB (target <= 250 MB)  %s\n",
         rss["one-5M+svg"] / 1024, verdict(rss["one-5M+svg"] <= 250 * 1024)
  printf "1M one-point segments: PNG in %.2f s cpu (target <= 10 s)  %s\n",
         cpu["scattered-1M+png"] / 1000, verdict(cpu["scattered-1M+png"] <= 10000)
  printf "1M points scattered over Britain: PNG in %.2f s cpu, SVG in %.2f s cpu (target <= 5 s)  %s\n",
         cpu["spread-1M+png"] / 1000, cpu["spread-1M+svg"] / 1000,
         verdict(cpu["spread-1M+png"] <= 5000 && cpu["spread-1M+svg"] <= 5000)
  printf "SIGTERM while the scattered picture is drawn: ended in %d ms (wall), status %d, picture left: %s (target <= 1000 ms, 143, no)  %s\n",
         stop_ms, stop_status, stop_left ? "yes" : "no", verdict(stop_ms <= 1000 && stop_status == 143 && !stop_left)
  if (preview != "") {
    split(preview, p, " ")
    split(preview12, q, " ")
    print "\nPreview window, one segment (milliseconds of processor time; a frame: the window'"'"'s thread,"
    print "the slowest while the wheel turns or the mouse drags; a redraw: in the background, the"
    print "whole program until the new picture shows)"
    printf "%-8s %11s %11s %11s %11s %11s %11s\n", "points", "first paint", "zoom frame", "zoom redraw",
           "drag frame", "drag redraw", "fit"
    printf "%-8s %11.1f %11.1f %11.1f %11.1f %11.1f %11.1f\n", "1M", p[1], p[2], p[3], p[4], p[5], p[6]
    printf "%-8s %11.1f %11.1f %11.1f %11.1f %11.1f %11.1f\n", "12M", q[1], q[2], q[3], q[4], q[5], q[6]
    split(spread, r, " ")
    printf "%-8s %11.1f %11.1f %11.1f %11.1f %11.1f %11.1f  (2M scattered)\n", "2M sc.", r[1], r[2], r[3], r[4], r[5], r[6]
    printf "window thread'"'"'s longest wait at 2M scattered: %d ms wall (target <= 100 ms)  %s\n", r[7],
           verdict(r[7] <= 100)
    printf "whole process: 1M %.2f s cpu, %.0f MB peak; 12M %.2f s cpu, %.0f MB peak\n",
           cpu["preview-1M"] / 1000, rss["preview-1M"] / 1024, cpu["preview-12M"] / 1000, rss["preview-12M"] / 1024
    printf "frames at 1M: zoom %.1f ms, drag %.1f ms (target <= 50 ms)  %s\n", p[2], p[4],
           verdict(p[2] <= 50 && p[4] <= 50)
    printf "first paint at 12M: %.0f ms (target <= 2000 ms)  %s\n", q[1], verdict(q[1] <= 2000)
  }
  exit failed > 0
}' "$work/results"
