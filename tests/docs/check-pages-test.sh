#!/usr/bin/env bash
# Shows that check-pages.py fails where the pages drift: a small set of
# pages and a stand-in for griva-convert pass every check, and each way of
# spoiling them makes the check it concerns fail.
#   check-pages-test.sh CHECK_PAGES
set -uo pipefail
check_pages=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# A stand-in for griva-convert: --help lists two options; otherwise it
# prints its arguments on standard output and a line on standard error,
# and "fail" makes it exit 1.
cat > "$work/convert" <<'EOF'
#!/usr/bin/env bash
if [ "${1:-}" = --help ]; then
  printf 'Options:\n  -g, --grid G   grid\n      --strict   strict\n'
  exit 0
fi
echo "griva-convert: info: $*" >&2
echo "out $*"
[ "${1:-}" = fail ] && exit 1
exit 0
EOF
chmod +x "$work/convert"

# The pages every case starts from; each passes every check.
good_pages() {
  rm -rf "$work/src" && mkdir -p "$work/src/docs" "$work/src/examples" "$work/src/tests/data"
  cat > "$work/src/README.md" <<'EOF'
# Front

See [the options](docs/command-line.md#options---grid-and---strict) and [below](#the-example).

## The example

```console
$ griva-convert one two
griva-convert: info: one two
out one two
$ griva-convert fail
out fail
griva-convert: info: fail
$ echo $?
1
```
EOF
  cat > "$work/src/docs/command-line.md" <<'EOF'
# Options

## Options: `--grid` and `--strict`

| option | meaning |
|---|---|
| `--grid G`, `-g` | grid |
| `--strict` | strict |
EOF
}

# The check that must fail, the fault, and how it spoils the pages.
cases=(
  links "a link to a missing file" "echo '[gone](docs/gone.md)' >> README.md"
  links "an anchor no heading has" "echo '[gone](docs/command-line.md#gone)' >> README.md"
  length "a README past 250 lines" "seq 250 >> README.md"
  options "an option --help lists and the table lacks" "sed -i '/--strict/d' docs/command-line.md"
  options "a row for an option --help does not list" "echo '| \`--gone\` | gone |' >> docs/command-line.md"
  examples "an example whose output changed" "sed -i 's/^out one two/out one three/' README.md"
  examples "a failure shown without its status" "sed -i '/echo \$?/,+1d' README.md"
  examples "a line printed that the page leaves out" "sed -i '/^out fail/d' README.md"
)

good_pages
for check in links length options examples; do
  if ! python3 "$check_pages" "$check" "$work/src" "$work/convert" > "$work/log" 2>&1; then
    echo "FAIL: the good pages fail the $check check:"; cat "$work/log"
    status=1
  fi
done

for ((i = 0; i < ${#cases[@]}; i += 3)); do
  check=${cases[i]} what=${cases[i + 1]} spoil=${cases[i + 2]}
  good_pages
  (cd "$work/src" && eval "$spoil")
  if python3 "$check_pages" "$check" "$work/src" "$work/convert" > "$work/log" 2>&1; then
    echo "FAIL: the $check check passes $what"
    status=1
  fi
done

[ $status -eq 0 ] && echo "check-pages: every spoilt page was caught"
exit $status
