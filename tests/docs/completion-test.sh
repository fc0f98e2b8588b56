#!/usr/bin/env bash
# Drives griva-convert's bash completion as bash-completion would: each case
# is a command line ending in the word being completed, and the words the
# completion offers, sorted.
set -uo pipefail

completion=$1 convert=$2
PATH="$(dirname "$convert"):$PATH"   # the option list comes from its --help
source /usr/share/bash-completion/bash_completion
source "$completion"

failed=0
offers() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  # As bash has it: no blank on either side of an "=".
  COMP_LINE=$1
  local i
  for ((i = 1; i < $#; ++i)); do
    if [ "${COMP_WORDS[i]}" = "=" ] || [ "${COMP_WORDS[i - 1]}" = "=" ]; then
      COMP_LINE+=${COMP_WORDS[i]}
    else
      COMP_LINE+=" ${COMP_WORDS[i]}"
    fi
  done
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _griva_convert griva-convert "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ' | sed 's/ $//'
}
expect() {
  local want=$1
  shift
  local got
  got=$(offers "$@")
  if [ "$got" != "$want" ]; then
    echo "completing '$*': got '$got', want '$want'" >&2
    failed=1
  fi
}

# Every grid name --list-grids shows (its --grid column, on the rows of the
# eight codes), then the codes.
names=$("$convert" --list-grids | awk '$1 ~ /^[0-9]+$/ { for (i = 2; i <= NF; ++i) if ($i ~ /^[a-z][a-z0-9-]+$/) { print $i; break } }')
grids=$(printf '%s\n' 1 2 3 4 5 6 7 8 $names | sort | tr '\n' ' ' | sed 's/ $//')
[ "$(echo "$names" | wc -w)" -eq 8 ] || { echo "--list-grids shows no eight names: $names" >&2; failed=1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && mkdir maps && touch IN.BDY notes.txt run.json

expect "$grids" griva-convert --grid ''
expect "$grids" griva-convert -g ''
expect "utm-international utm-wgs84" griva-convert --grid utm
expect "etrs89 local wgs84" griva-convert --datum ''
expect "wgs84" griva-convert --grid britain -d w
expect "--grid" griva-convert --gr
expect "--help" griva-convert --he
expect "--list-grids" griva-convert --li
expect "" griva-convert --grid britain --meridian ''
expect "" griva-convert --east ''
expect "" griva-convert --point 52N ''
expect "" griva-convert --inverse ''
expect "IN.BDY maps notes.txt run.json" griva-convert --grid britain ''
# After "=": bash splits "--grid=" into "--grid", "=", "".
expect "$grids" griva-convert --grid = ''
expect "italy-1 italy-2" griva-convert --grid = it
expect "etrs89 local wgs84" griva-convert --datum = ''
expect "" griva-convert --east = ''
expect "maps" griva-convert --output-dir ''
expect "maps" griva-convert --output-dir = ''
expect "maps run.json" griva-convert --report ''
expect "IN.BDY maps notes.txt run.json" griva-convert --points ''
expect "" griva-convert --list-grids --wide ''
expect "" griva-convert --layer ''
expect "IN.BDY" griva-convert -y IN.BDY I
expect "maps" griva-convert m

# After --plot and --export, the files of the formats --help names for
# them (the engine's format table), and folders; nothing else.
help_extensions() {
  "$convert" --help |
    awk -v name="$1" '/^  ( *-|[A-Z])/ { inside = ($0 ~ "^ +(-., )?" name "( |$)") } inside' |
    grep -oE '\.[a-z]+\b'
}
mkdir formats && cd formats && mkdir sub && touch OTHER.txt OTHER.BDY OTHER.jpg
for option in --plot --export; do
  extensions=$(help_extensions "$option")
  [ -n "$extensions" ] || { echo "--help names no extensions for $option" >&2; failed=1; }
  want=sub
  for extension in $extensions; do
    touch "${option#--}$extension"
    want+=" ${option#--}$extension"
  done
  # The other option's files are there too, and must not be offered.
  expect "$(printf '%s\n' $want | sort | tr '\n' ' ' | sed 's/ $//')" griva-convert "$option" ''
done
cd ..

# Every option --help lists, and nothing else.
listed=$("$convert" --help | sed -n -E 's/^  (-[[:alnum:]], |    )(--[[:alnum:]-]+).*/\2/p' | sort | tr '\n' ' ' | sed 's/ $//')
expect "$listed" griva-convert --

exit $failed
