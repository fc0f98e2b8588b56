#!/usr/bin/env bash
# Runs every fuzzer for the given number of seconds, starting from its
# seeds in fuzz/seeds/NAME. Corpora and findings stay under the build
# folder, so the repository is never written to. Exits non-zero when any
# fuzzer finds something.
#
#   bash fuzz/run.sh BUILD_DIR SECONDS
set -uo pipefail
build="${1:?usage: fuzz/run.sh BUILD_DIR SECONDS}"
seconds="${2:?usage: fuzz/run.sh BUILD_DIR SECONDS}"
cd "$(dirname "$0")/.."

# Longest input of each fuzzer: whole files, and angle texts a little
# longer than the 80 characters that are read.
declare -A max_len=([BoundaryFile]=4096 [ParseAngle]=200 [ReverseFile]=4096 [PointStream]=2048 [GisInput]=8192)

failed=()
for name in BoundaryFile ParseAngle ReverseFile PointStream GisInput; do
  [ -x "$build/fuzz_$name" ] || continue  # GisInput: built where GDAL is
  corpus="$build/fuzz-corpus/$name"
  findings="$build/fuzz-findings/$name"
  mkdir -p "$corpus" "$findings"
  cp fuzz/seeds/"$name"/* "$corpus"/
  echo "fuzz: $name for ${seconds}s"
  if ! "$build/fuzz_$name" "$corpus" \
      -max_total_time="$seconds" -max_len="${max_len[$name]}" -timeout=10 \
      -artifact_prefix="$findings/" -print_final_stats=1 2> "$build/fuzz-$name.log"; then
    failed+=("$name")
    tail -n 40 "$build/fuzz-$name.log"
  fi
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)|DONE' "$build/fuzz-$name.log" | sed 's/^/  /'
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz: findings by ${failed[*]}; inputs in $build/fuzz-findings/" >&2
  exit 1
fi
echo "fuzz: no findings"
