#!/usr/bin/env bash
# Keeps the layers apart: each folder of src/ may include only the folders
# below it (see docs/developers.md, Layout), and the engine no Qt, GDAL or window.
#   check-layers.sh SOURCE_DIR
set -uo pipefail
src="$1/src"
tools="$1/tools"
status=0

# folder: the project folders its files may include (besides its own)
declare -A allowed=(
  [engine/text]=""
  [engine/grid]="engine/text"
  [engine/io]=""
  [engine/bdy]="engine/text engine/io"
  [engine/datum]="engine/grid engine/text"
  [engine/run]="engine/text engine/grid engine/io engine/bdy engine/datum"
  [engine/boundary]="engine/text engine/grid engine/io engine/bdy engine/datum engine/run"
  [picture]="engine/text engine/grid engine/io engine/bdy engine/datum engine/run engine/boundary"
  [export]="engine/text engine/grid engine/io engine/bdy engine/datum engine/run engine/boundary"
)

for folder in "${!allowed[@]}"; do
  for file in "$src/$folder"/*; do
    case "$file" in *.h|*.cpp) ;; *) continue ;; esac
    while IFS= read -r included; do
      dir=$(dirname "$included")
      [ "$dir" = "$folder" ] && continue
      case " ${allowed[$folder]} " in *" $dir "*) continue ;; esac
      echo "FAIL: ${file#"$1"/} includes \"$included\": $folder may include only: ${allowed[$folder]:-nothing of the project}"
      status=1
    done < <(sed -n 's/^#include "\([^"]*\/[^"]*\)".*/\1/p' "$file")
  done
done

# No toolkit below the windows: the engine takes neither Qt nor GDAL, and
# pictures and exports take no widget.
while IFS= read -r hit; do
  echo "FAIL: the engine includes a Qt or GDAL header: $hit"
  status=1
done < <(grep -rnE '^#include <(Q[A-Za-z]|gdal|ogr|cpl_)' "$src/engine")
while IFS= read -r hit; do
  echo "FAIL: a picture or export file includes a widget header: $hit"
  status=1
done < <(grep -rnE '^#include <(QtWidgets|QWidget|QApplication|QDialog|QMainWindow|QMessageBox)' "$src/picture" "$src/export")

# griva-convert stays on the engine: no picture, export or window; those
# come only through the outputs module.
while IFS= read -r hit; do
  echo "FAIL: griva-convert includes more than the engine: $hit"
  status=1
done < <(grep -rnE '^#include ("(picture|export|gui)/|<(Q[A-Za-z]|gdal|ogr))' "$tools/griva-convert")

[ $status -eq 0 ] && echo "layers: every include points down"
exit $status
