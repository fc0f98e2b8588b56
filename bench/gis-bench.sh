#!/usr/bin/env bash
# GIS files in and out at a million points, beside GDAL's own ogr2ogr.
#
# In: the benchmark boundary (1000 segments of 1000 points, WGS 84) as a
# GPX file of tracks and as a GeoPackage, both written by ogr2ogr;
# griva-convert reads each to a grid file. Its time is set beside the
# same points from the KRYN file with --datum wgs84 plus ogr2ogr reading
# the GIS file into memory: the target is within 1.2 times that sum.
#
# Out: griva-convert --export in each format, its export time being the
# run's time less the same run without --export; against ogr2ogr writing
# the same format from the same features (the GeoPackage griva wrote,
# reprojected to WGS 84 for GeoJSON, KML and GPX). Target: within 1.2
# times ogr2ogr. Each time is the best of five runs, in processor
# seconds (user and system), the commands compared run in turns. Five,
# not three: an export's time is the difference of two runs, and at a
# fifth of a second (GeoPackage, Shapefile) one burst of load on a shared
# machine moved three runs' ratio past 1.2.
#
#   bash bench/gis-bench.sh BUILD_DIR
set -euo pipefail
build="${1:-build-bench}"
cd "$(dirname "$0")/.."
source bench/common.sh
export LC_ALL=C

griva="$build/griva-convert"
segments=1000
points_per_segment=1000
runs=5
max_ratio=1.2
require_tools gis-bench "$griva" ogr2ogr awk

work="$build/gis-bench"
mkdir -p "$work"
bdy="$work/points-1M.bdy"
lonlat="$work/points-1M.lonlat"
csv="$work/tracks.csv"
if [ ! -s "$bdy" ] || [ bench/make-boundary-file.awk -nt "$bdy" ]; then
  awk -v segments="$segments" -v points="$points_per_segment" -v bdy="$bdy" -v lonlat="$lonlat" \
      -f bench/make-boundary-file.awk
  # One multi-line a segment, as a GPX track of one track segment.
  awk -v n="$points_per_segment" 'BEGIN { print "id,WKT" }
    { line = line (NR % n == 1 ? "" : ",") $1 " " $2 }
    NR % n == 0 { printf "%d,\"MULTILINESTRING ((%s))\"\n", NR / n, line; line = "" }' "$lonlat" > "$csv"
  rm -f "$work/in.gpx" "$work/in.gpkg"
  ogr2ogr -f GPX -a_srs EPSG:4326 -nlt MULTILINESTRING "$work/in.gpx" "$csv" -nln tracks
  ogr2ogr -f GPKG -a_srs EPSG:4326 -nlt LINESTRING -explodecollections "$work/in.gpkg" "$csv" -nln boundary
fi

# Best of $runs processor times of each command named (a function),
# run in turns. On a shared machine the load changes from one second to
# the next: commands timed in blocks, one after the other, meet different
# loads, and their ratio swings by a quarter either way; taken in turns
# they meet the same. Sets best_NAME for each.
best_in_turns() {
  local name t variable
  for name in "$@"; do printf -v "best_$name" '%s' ""; done
  for _ in $(seq "$runs"); do
    for name in "$@"; do
      t=$(processor_time "$name") || { echo "gis-bench: failed: $name" >&2; exit 1; }
      variable="best_$name"
      if [ -z "${!variable}" ] || awk -v t="$t" -v b="${!variable}" 'BEGIN { exit !(t < b) }'; then
        printf -v "$variable" '%s' "$t"
      fi
    done
  done
}

failed=0
# Prints a line and marks a miss: what, time, reference, reference's name.
judge() {
  local ratio verdict=ok
  ratio=$(awk -v a="$2" -v b="$3" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }')
  if awk -v r="$ratio" -v m="$max_ratio" 'BEGIN { exit !(r > m) }'; then verdict=MISSED; failed=1; fi
  printf "%-28s %7.3f s   %-34s %7.3f s   %5sx  %s\n" "$1" "$2" "$4" "$3" "$ratio" "$verdict"
}

kryn_run() { "$griva" -q -y -g britain --datum wgs84 "$bdy" "$work/out.BDY"; }
for input in in.gpx in.gpkg; do
  gdal_read() { ogr2ogr -f Memory "$work/mem" "$work/$input"; }
  griva_read() { "$griva" -q -y -g britain "$work/$input" "$work/out.BDY"; }
  best_in_turns kryn_run gdal_read griva_read
  reference=$(awk -v a="$best_kryn_run" -v b="$best_gdal_read" 'BEGIN { printf "%.3f", a + b }')
  judge "read $input" "$best_griva_read" "$reference" "KRYN run + ogr2ogr reading"
done

plain_run() { "$griva" -q -y -g britain "$bdy" "$work/out.BDY"; }
"$griva" -q -y -g britain --export "$work/from.gpkg" "$bdy" "$work/out.BDY"
for format in gpkg shp geojson kml gpx; do
  case $format in
  gpkg) args=(-f GPKG) ;;
  shp) args=(-f "ESRI Shapefile") ;;
  geojson) args=(-f GeoJSON -t_srs EPSG:4326 -lco RFC7946=YES) ;;
  kml) args=(-f KML -t_srs EPSG:4326) ;;
  gpx) args=(-f GPX -t_srs EPSG:4326 -nlt MULTILINESTRING) ;;
  esac
  rm -rf "$work/ogr.$format" "$work"/ogr.{shx,dbf,prj,cpg}
  # A new file each time, as ogr2ogr's: replacing a GeoPackage's layer
  # reads the old file and deletes the old layer first.
  griva_export() {
    rm -f "$work/griva.$format" "$work"/griva.{shx,dbf,prj,cpg}
    "$griva" -q -y -g britain --export "$work/griva.$format" "$bdy" "$work/out.BDY"
  }
  ogr_export() {
    rm -f "$work/ogr.$format" "$work"/ogr.{shx,dbf,prj,cpg}
    ogr2ogr "${args[@]}" "$work/ogr.$format" "$work/from.gpkg"
  }
  best_in_turns plain_run griva_export ogr_export
  t=$(awk -v a="$best_griva_export" -v b="$best_plain_run" 'BEGIN { printf "%.3f", a - b }')
  judge "export .$format" "$t" "$best_ogr_export" "ogr2ogr from the same features"
done
exit "$failed"
