#!/usr/bin/env bash
# playwright-core for the web page's tests, from the npm registry at the
# version web/test/package-lock.json pins, into web/test/node_modules
# (ignored by git and by the build). Playwright downloads no browser:
# the tests drive Debian's Chromium. Does nothing when it is there.
set -euo pipefail
dir=$(cd "$(dirname "$0")/../web/test" && pwd)
want=$(sed -n 's/.*"playwright-core": "\(.*\)".*/\1/p' "$dir/package.json")
have=$(sed -n 's/.*"version": "\(.*\)".*/\1/p' "$dir/node_modules/playwright-core/package.json" 2>/dev/null || true)
if [ "$have" = "$want" ]; then exit 0; fi
echo "install-web-test-deps: installing playwright-core $want"
# Debian's nodejs comes without npm; a node that carries its own has it.
if ! command -v npm > /dev/null; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends npm
fi
cd "$dir"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts --loglevel=error
