#!/usr/bin/env bash
# Builds the web page into build-web/ (or the folder given): the engine by
# Debian's emscripten, then the page around it, one self-contained file,
# build-web/index.html, that works from file://.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web}
jobs=${JOBS:-2}
# Debian's emscripten finds its JavaScript tools (acorn) among Debian's
# node modules, whichever node runs it.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
launcher=()
if command -v ccache > /dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
if [ ! -f "$out/engine/build.ninja" ]; then
  emcmake cmake -S "$root/web" -B "$out/engine" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}"
fi
cmake --build "$out/engine" -j "$jobs"
version=$(sed -n 's/^project(GRIVA VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
python3 "$root/web/assemble.py" "$out/engine/griva-engine.js" "$version" "$out/index.html"
echo "web: $out/index.html ($(stat -c %s "$out/index.html") bytes)"
