#!/usr/bin/env bash
# Runs every benchmark against a Release build in the given folder.
set -euo pipefail
build="${1:-build-bench}"
cd "$(dirname "$0")/.."
if [ -x "$build/griva_bench" ]; then
  "$build/griva_bench" --benchmark_min_time=0.5
fi
if [ -f bench/file-bench.sh ]; then
  bash bench/file-bench.sh "$build"
fi
if [ -x "$build/griva-window-bench" ]; then
  bash bench/window-bench.sh "$build"
fi
