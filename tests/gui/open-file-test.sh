#!/usr/bin/env bash
# The desktop program as a file manager starts it, `griva FILE` with a
# relative FILE, ended by SIGTERM as at logout: it must take the file
# (its folder becomes the remembered input folder), keep the user's
# choices on the way out, and exit with 128 + 15.
set -euo pipefail
griva=$1
example=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/walks" "$tmp/runtime"
chmod 700 "$tmp/runtime"
cp "$example" "$tmp/walks/WALKS.BDY"
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime QT_QPA_PLATFORM=offscreen

cd "$tmp/walks"
"$griva" --reset-settings WALKS.BDY &
pid=$!
sleep 2
kill -TERM "$pid"
status=0
wait "$pid" || status=$?

fail() { echo "open-file-test: $*" >&2; exit 1; }
[ "$status" -eq 143 ] || fail "exit status $status, expected 143"
settings=$tmp/config/griva/griva.ini
[ -f "$settings" ] || fail "no settings were kept: $settings is missing"
grep -qx "inputFolder=$tmp/walks" "$settings" || fail "the input folder is not $tmp/walks: $(cat "$settings")"
echo "open-file-test: ok"
