#!/usr/bin/env bash
# Installs the Debian packages GRIVA builds, tests and benchmarks with.
# Idempotent: does nothing when everything is already there.
set -euo pipefail

packages=(
  build-essential g++ cmake ninja-build pkg-config
  qt6-base-dev libgl-dev qt6-svg-dev libgdal-dev libsqlite3-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libcli11-dev libgeographiclib-dev
  clang libclang-rt-14-dev
  libproj-dev proj-data proj-bin gdal-bin time
  xvfb xauth fonts-dejavu-core openbox
  groff-base desktop-file-utils appstream appstream-compose bash-completion dpkg-dev file
  python3 lintian
  emscripten chromium nodejs
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -ne 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The web page's tests drive Chromium with playwright-core (npm registry).
bash "$(dirname "$0")/install-web-test-deps.sh"
