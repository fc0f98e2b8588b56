#!/usr/bin/env bash
# Runs every benchmark against a Release build in the given folder. A
# benchmark that misses its target does not keep the others from running;
# the status is non-zero when any missed.
set -uo pipefail
build="${1:-build-bench}"
cd "$(dirname "$0")/.."
failed=0
if [ -x "$build/griva_bench" ]; then
  "$build/griva_bench" --benchmark_min_time=0.5 || failed=1
fi
if [ -f bench/gis-bench.sh ] && [ -e "$build/griva-gis.so" ]; then
  bash bench/gis-bench.sh "$build" || failed=1
fi
if [ -f bench/export-bench.sh ] && [ -e "$build/griva-gis.so" ]; then
  bash bench/export-bench.sh "$build" || failed=1
fi
if [ -f bench/file-bench.sh ]; then
  bash bench/file-bench.sh "$build" || failed=1
fi
if [ -f bench/datum-bench.sh ]; then
  bash bench/datum-bench.sh "$build" || failed=1
fi
if [ -f bench/points-bench.sh ]; then
  bash bench/points-bench.sh "$build" || failed=1
fi
if [ -f bench/picture-bench.sh ] && [ -e "$build/griva-picture.so" ]; then
  bash bench/picture-bench.sh "$build" || failed=1
fi
if [ -x "$build/griva-window-bench" ]; then
  bash bench/window-bench.sh "$build" || failed=1
fi
exit "$failed"
