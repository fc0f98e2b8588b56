#!/usr/bin/env bash
# Runs two builds of griva-convert on the same inputs and compares what
# each leaves behind, byte for byte: the output file, the standard output,
# the standard error and the exit status. For speed work, where every byte
# must stay as it was: REF is the program before the change, NEW after.
#
#   bash bench/compare-outputs.sh REF/griva-convert NEW/griva-convert [WORKDIR]
#
# The inputs: a generated file of a million points (forward, with shifts,
# with --datum wgs84, and back with --reverse), points scattered over
# Britain and Finland (on each datum, and back), every boundary file among
# the tests, examples and fuzzer seeds on every grid both ways, the
# fuzzer's angle seeds as points, a file of random tokens built from the
# characters the readers treat specially, and files of odd input (bad
# tokens, long lines, CR LF, lone CR, NUL bytes, character 26, empty, no
# final newline, typographic quotes). Each run happens in its own empty
# folder, so the messages name the same paths. Exits non-zero when any
# case differs, and names it.
set -uo pipefail
if [ $# -lt 2 ]; then
  echo "usage: compare-outputs.sh REF NEW [WORKDIR]" >&2
  exit 2
fi
ref=$(realpath "$1")
new=$(realpath "$2")
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(realpath -m "${3:-$here/build-compare}")
export LC_ALL=C
mkdir -p "$work/in"
in="$work/in"

# --- inputs -----------------------------------------------------------------
if [ ! -s "$in/points-1M.bdy" ] || [ "$here/bench/make-boundary-file.awk" -nt "$in/points-1M.bdy" ]; then
  awk -v segments=1000 -v points=1000 -v bdy="$in/points-1M.bdy" -v lonlat="$in/points-1M.lonlat" \
      -f "$here/bench/make-boundary-file.awk"
fi
# Points scattered over Britain and over Finland, each independent of the
# one before: the shape where the datum step's order of work shows.
for area in britain finland; do
  if [ ! -s "$in/scattered-$area.bdy" ] || [ "$here/bench/make-boundary-file.awk" -nt "$in/scattered-$area.bdy" ]; then
    awk -v segments=200 -v points=100 -v shape=scattered -v area="$area" -v bdy="$in/scattered-$area.bdy" \
        -v lonlat=/dev/null -f "$here/bench/make-boundary-file.awk"
  fi
done

fixtures=()
while IFS= read -r -d '' file; do fixtures+=("$file"); done < <(
  find "$here/tests" "$here/examples" "$here/fuzz/seeds/BoundaryFile" -type f -iname '*.bdy' -print0 | sort -z)

# The angle seeds, each as both halves of a point, then as a latitude
# beside a plain longitude.
: > "$in/angle-seeds.bdy"
for seed in "$here"/fuzz/seeds/ParseAngle/*; do
  text=$(tr -d '\000\r\n\t +' < "$seed")
  printf '%s+%s\r\n%s+1:0:0W\r\n-1\r\n' "$text" "$text" "$text" >> "$in/angle-seeds.bdy"
done

# Random tokens over the characters that matter to the token and angle
# readers: digits, points, separators, signs, letters, blanks, comments and
# the bytes of the degree, prime and quote signs in UTF-8 and Latin-1.
awk 'BEGIN {
  srand(7)
  n = split("0 1 2 3 4 5 6 7 8 9 . . : ; \x27 \" - + + S W s w N E n e x { } \\", plain, " ")
  m = split("176 186 178 179 153 157 146 148 180 194 203 226 128 32 9 13 10 0 26 44", bytes, " ")
  for (line = 0; line < 40000; line++) {
    len = int(rand() * 30)
    text = ""
    for (i = 0; i < len; i++) {
      if (rand() < 0.75) text = text plain[int(rand() * n) + 1]
      else {
        b = bytes[int(rand() * m) + 1]
        if (b == 26 && rand() < 0.99) b = 32  # rare: it ends the input
        text = text sprintf("%c", b)
      }
    }
    printf "%s\r\n", text
    if (line % 50 == 49) printf "-1\r\n"
  }
}' > "$in/random-tokens.bdy"
# Plausible points with the odd characters mixed in, so most are converted.
awk 'BEGIN {
  srand(11)
  split("\xc2\xb0 \xe2\x80\xb2 \xe2\x80\xb3 \xe2\x80\x99 \xe2\x80\x9d \xb0 \xba \x92 \x94 \xb4 \xcb\x9d : ; \x27 \"", signs, " ")
  for (line = 0; line < 40000; line++) {
    lat = 49 + rand() * 12; lon = -8 + rand() * 10
    d = int(lat); m = int((lat - d) * 60); s = ((lat - d) * 60 - m) * 60
    d2 = int(lon < 0 ? -lon : lon); m2 = int(rand() * 60); s2 = rand() * 60
    fmt = int(rand() * 4)
    if (fmt == 0) t = sprintf("%d%s%d%s%.*f%sN+%d%s%d%s%.*f%s%s", d, signs[1], m, signs[2], int(rand() * 12), s, signs[3], d2, signs[1], m2, signs[4], int(rand() * 6), s2, signs[5], lon < 0 ? "W" : "E")
    else if (fmt == 1) t = sprintf("%.*f+%s%.*f", int(rand() * 17), lat, lon < 0 ? "-" : "", int(rand() * 17), lon < 0 ? -lon : lon)
    else if (fmt == 2) t = sprintf("%d%s%d%s%.4f+%d%s%d%s%.4fW", d, signs[int(rand() * 15) + 1], m, signs[int(rand() * 15) + 1], s, d2, signs[int(rand() * 15) + 1], m2, signs[int(rand() * 15) + 1], s2)
    else t = sprintf("%d:%d:%.3f%s+%d:%d:%.3f%s", d, m, s, rand() < 0.5 ? "n" : "s", d2, m2, s2, rand() < 0.5 ? "w" : "e")
    printf "%s%s", t, rand() < 0.1 ? " " : "\r\n"
    if (line % 97 == 96) printf "-1\r\n"
  }
}' > "$in/random-points.bdy"

odd() { printf "$2" > "$in/odd-$1.bdy"; }
odd empty ''
odd no-final-newline '52:39:27.2531N+1:43:4.5177E\r\n-1\r\n52:0:0N+1:0:0W'
odd lf-only '52:39:27.2531N+1:43:4.5177E\n52:0:0N+1:0:0W\n-1\n'
odd lone-cr '52:39:27.2531N+1:43:4.5177E\r52:0:0N+1:0:0W\r-1\r{x\ry}\r52+1\r'
odd nul-bytes '52:39:27.2531N+1:43\0004.5177E\r\n\000\000\r\n52:0:0N+1:0:0W\r\n-1\r\n'
odd eof-char '52:39:27.2531N+1:43:4.5177E\r\n-1\r\n\03252:0:0N+1:0:0W\r\n-1\r\n'
odd bad-tokens 'abc\r\n52..1N+1W\r\n52:1:2:3:4N+1:1.1.1W\r\n++\r\n+\r\n-1 -1\r\n52N+x\r\n91+0\r\n52+181\r\n-91:0:0+0\r\n1e5+2\r\n-1\r\n'
odd typographic '51\xc2\xb030\xe2\x80\xb215\xe2\x80\xb3N+0\xc2\xb07\xe2\x80\x9939\xe2\x80\x9dW\r\n51\xb030\x9215\x94N+0\xba7\xb439W\r\n51\xc2\xb030\xc2\xb415\xcb\x9dN+0\xc2\xba7\x2739\x22w\r\n-1\r\n'
odd comments '{open}52:0:0N+1:0:0W{mid}\r\n52{in}:1:0N+1:0:0W\r\n{a\r\nlong\r\ncomment}-1\r\n52N+1W{never closed\r\n52N+2W\r\n'
{
  printf '%0200d+1W\r\n' 5
  printf '52:0:0N+%0100dW\r\n' 1
  printf '%s\r\n' "$(head -c 300 /dev/zero | tr '\0' '7')"
  printf '52N+1W%s\r\n-1\r\n' "$(head -c 200 /dev/zero | tr '\0' 'x')"
  printf '%s+52N+1W\r\n' "$(head -c 90 /dev/zero | tr '\0' '1')"
} > "$in/odd-long-tokens.bdy"
# Grid files for --reverse: odd lines among good ones.
printf ' 651.409,313.177\r\n-1\r\n 651.409 , 313.177 \r\n651,313\r\n+651.4095,-313.1775\r\n1.2.3,4\r\n651409,313177\r\n-1 -1\r\n,\r\n 651.409,313.177{c}\r\n{x\r\ny} 651.409,313.177\r\n%0200d,1\r\n 651.409,313.177' 0 > "$in/odd-grid.bdy"
printf ' 651.409,313.177\r 400.000,100.000\r -1\r' > "$in/odd-grid-cr.bdy"
printf ' 651.409,313.177\r\n-1\r\n{unclosed\r\n 1,2\r\n' > "$in/odd-grid-unclosed.bdy"
printf ' 651.409,3\00013.177\r\n\032 1,2\r\n' > "$in/odd-grid-nul.bdy"

# --- running and comparing ---------------------------------------------------
failed=0
cases=0
# run_case NAME ARGS...: ARGS may use @OUT for the output path.
run_case() {
  local name="$1"
  shift
  cases=$((cases + 1))
  local side
  for side in ref new; do
    local dir="$work/run-$side"
    rm -rf "$dir"
    mkdir -p "$dir"
    local program=$ref
    [ "$side" = new ] && program=$new
    local args=()
    local a
    for a in "$@"; do args+=("${a//@OUT/out.bdy}"); done
    (cd "$dir" && "$program" "${args[@]}" > stdout 2> stderr < /dev/null; echo $? > status)
  done
  local what
  for what in out.bdy stdout stderr status; do
    if [ -e "$work/run-ref/$what" ] || [ -e "$work/run-new/$what" ]; then
      if ! cmp -s "$work/run-ref/$what" "$work/run-new/$what"; then
        echo "DIFFERS: $name ($what): $*"
        failed=$((failed + 1))
        mkdir -p "$work/differ/$cases"
        cp -r "$work/run-ref" "$work/run-new" "$work/differ/$cases/" 2>/dev/null
        return
      fi
    fi
  done
}

# Keeps the reference's output of a case as an input for later ones.
keep_output() { cp "$work/run-ref/out.bdy" "$in/$1"; }

big="$in/points-1M.bdy"
run_case "1M forward" --quiet --yes --grid britain "$big" @OUT
keep_output fwd-1M.bdy
run_case "1M forward, shifts" --quiet --yes --grid britain --east 1234 --north -98765 "$big" @OUT
keep_output fwd-1M-shifted.bdy
run_case "1M forward, wgs84" --quiet --yes --grid britain --datum wgs84 "$big" @OUT
run_case "1M forward, utm" --quiet --yes --grid utm-wgs84 --meridian -3 "$big" @OUT
run_case "1M forward, progress" --yes --grid britain "$big" @OUT
run_case "1M reverse" --quiet --yes --grid britain --reverse "$in/fwd-1M.bdy" @OUT
run_case "1M reverse, shifts" --quiet --yes --grid britain --east 1234 --north -98765 --reverse \
  "$in/fwd-1M-shifted.bdy" @OUT
run_case "1M reverse, wgs84" --quiet --yes --grid britain --datum wgs84 --reverse "$in/fwd-1M.bdy" @OUT
for area in britain finland; do
  for datum in local wgs84 etrs89; do
    run_case "scattered $area, $datum" --quiet --yes --grid "$area" --datum "$datum" "$in/scattered-$area.bdy" @OUT
  done
  keep_output "scattered-$area-grid.bdy"
  run_case "scattered $area, back to wgs84" --quiet --yes --grid "$area" --datum wgs84 --reverse \
    "$in/scattered-$area-grid.bdy" @OUT
done

small=("${fixtures[@]}" "$in/angle-seeds.bdy" "$in/random-tokens.bdy" "$in/random-points.bdy" "$in"/odd-*.bdy)
for file in "${small[@]}"; do
  base=${file#"$here"/}
  for grid in 1 2 3 4 5 6 7 8; do
    run_case "$base grid $grid" --yes --grid "$grid" --meridian -3 "$file" @OUT
    run_case "$base grid $grid reverse" --yes --grid "$grid" --meridian -3 --reverse "$file" @OUT
  done
  run_case "$base utm 153" --yes --grid 4 --meridian 153 --east -500 --north 0x1F "$file" @OUT
  run_case "$base shifts" --quiet --yes --grid britain --east 100000 --north -2147483648 "$file" @OUT
  run_case "$base wgs84" --yes --grid britain --datum wgs84 "$file" @OUT
  run_case "$base reverse wgs84" --yes --grid britain --datum wgs84 --reverse "$file" @OUT
done
# The grid files each fixture converts to, back again.
for file in "${fixtures[@]}" "$in/random-points.bdy"; do
  run_case "${file#"$here"/} to grid" --quiet --yes --grid britain --east 7 --north -3 "$file" @OUT
  [ -e "$work/run-ref/out.bdy" ] || continue
  keep_output roundtrip.bdy
  run_case "${file#"$here"/} and back" --quiet --yes --grid britain --east 7 --north -3 --reverse \
    "$in/roundtrip.bdy" @OUT
done
run_case "missing input" --yes --grid britain "$in/no-such-file.bdy" @OUT
run_case "input is output" --yes --grid britain "$in/odd-empty.bdy" "$in/odd-empty.bdy"

echo "compare-outputs: $cases cases, $failed differ"
[ "$failed" -eq 0 ]
