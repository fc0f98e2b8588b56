#!/usr/bin/env bash
# griva --version and --help answer in text without a display: the window
# system, which aborts where there is none, is not opened for them.
#   text-answers-test.sh GRIVA
set -uo pipefail
griva="$1"
status=0
run() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$griva" "$@" 2>&1; }

version=$(run --version); code=$?
[ $code -eq 0 ] || { echo "FAIL: --version exited $code: $version"; status=1; }
[[ "$version" =~ ^GRIVA\ [0-9.]+$ ]] || { echo "FAIL: --version printed: $version"; status=1; }

help=$(run --help); code=$?
[ $code -eq 0 ] || { echo "FAIL: --help exited $code: $help"; status=1; }
grep -q -- '--reset-settings' <<< "$help" || { echo "FAIL: --help printed: $help"; status=1; }

exit $status
