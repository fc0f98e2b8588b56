#!/usr/bin/env bash
# The web page's test: builds the page if it is not up to date, installs
# playwright-core (never a browser: Debian's Chromium is the one driven),
# then runs page-test.mjs against the native griva-convert.
# usage: run.sh GRIVA_CONVERT SCRATCH_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cli=$1
scratch=$2
bash "$root/web/build.sh" > /dev/null
bash "$root/scripts/install-web-test-deps.sh"
exec node --test-concurrency=1 "$root/web/test/page-test.mjs" \
  "$root/build-web/index.html" "$cli" "$root/tests/data" "$scratch"
