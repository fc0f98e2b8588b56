#!/usr/bin/env bash
# Keeps the layers apart: each folder may include only the folders below
# it, so every arrow points one way:
#   engine  <-  picture, gis  <-  gui
#   engine  <-  picture, gis  <-  tools/modules (griva-convert's modules)
#   engine, the modules' interface  <-  tools/griva-convert
# and the engine takes no Qt or GDAL, the pictures no GDAL, the GIS files
# no Qt, and nothing but the desktop program a widget.
#   check-layers.sh SOURCE_DIR
set -uo pipefail
root="$1"
status=0

engine="engine/text engine/grid engine/io engine/bdy engine/datum engine/run engine/boundary"

# folder (from the source root): the folders its files may include
# (besides its own), named as the includes name them
declare -A allowed=(
  [src/engine/text]=""
  [src/engine/grid]="engine/text"
  [src/engine/io]=""
  [src/engine/bdy]="engine/text engine/io"
  [src/engine/datum]="engine/grid engine/text engine/io"
  [src/engine/run]="engine/text engine/grid engine/io engine/bdy engine/datum"
  [src/engine/boundary]="engine/text engine/grid engine/io engine/bdy engine/datum engine/run"
  [src/picture]="$engine"
  [src/gis]="$engine"
  [src/gui]="$engine picture gis"
  [tools/modules]="$engine picture gis"
  [tools/griva-convert]="$engine modules"
)

for folder in "${!allowed[@]}"; do
  [ -d "$root/$folder" ] || { echo "FAIL: no folder $folder"; status=1; continue; }
  own=${folder#*/}
  for file in "$root/$folder"/*; do
    case "$file" in *.h|*.cpp) ;; *) continue ;; esac
    while IFS= read -r included; do
      dir=$(dirname "$included")
      [ "$dir" = "$own" ] && continue
      case " ${allowed[$folder]} " in *" $dir "*) continue ;; esac
      echo "FAIL: ${file#"$root"/} includes \"$included\": $folder may include only: ${allowed[$folder]:-nothing of the project}"
      status=1
    done < <(sed -n 's/^#include "\([^"]*\/[^"]*\)".*/\1/p' "$file")
  done
done

# toolkit: the folders whose files must not include its headers
forbid() {
  local what=$1 pattern=$2
  shift 2
  while IFS= read -r hit; do
    echo "FAIL: ${hit#"$root"/} includes a $what header"
    status=1
  done < <(grep -rnE "^#include <($pattern)" "$@")
}
qt='Q[A-Za-z]|Qt[A-Za-z]*/'
gdal='gdal|ogr|cpl_'
widgets='QtWidgets|QWidget|QApplication|QDialog|QMainWindow|QMessageBox|QPushButton|QLabel'
forbid Qt "$qt" "$root/src/engine" "$root/src/gis" "$root/tools/griva-convert" "$root/tools/modules/GisModule.cpp"
forbid GDAL "$gdal" "$root/src/engine" "$root/src/picture" "$root/tools/griva-convert" "$root/tools/modules/PictureModule.cpp"
forbid widget "$widgets" "$root/src/picture" "$root/src/gis" "$root/tools/modules"

[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
