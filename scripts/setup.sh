#!/usr/bin/env bash
# Installs what building and testing QUOR needs on Debian 12, skipping what is already there.
# With --program only what building and running the program needs (scripts/run.sh): not the
# test libraries, nor the browser, display server and tools that the tests drive, nor the
# browser tests' npm packages.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

packages=(
  build-essential cmake ninja-build pkg-config ca-certificates
  libgtk-3-dev libwebkit2gtk-4.1-dev libsqlite3-dev nlohmann-json3-dev libsimdjson-dev libbrotli-dev
  libssl-dev libicu-dev libcurl4-openssl-dev libcpp-httplib-dev libtesseract-dev tesseract-ocr-eng
  libleptonica-dev fonts-noto-color-emoji nodejs npm
)
projects=(ui)
if [ "${1:-}" != --program ]; then
  packages+=(git curl libgtest-dev libgmock-dev libbenchmark-dev libx11-dev libxtst-dev clang
             libclang-rt-14-dev xvfb xauth xdotool x11-utils chromium imagemagick)
  projects+=(tests/e2e)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
# A node already on PATH (from elsewhere than Debian) serves as well as Debian's.
if command -v node >/dev/null && command -v npm >/dev/null; then
  missing=("${missing[@]/nodejs/}")
  missing=("${missing[@]/npm/}")
fi
read -r -a missing <<<"${missing[*]}"

if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# npm's own summary ("added 97 packages") is kept back; its output shows only when it fails.
for project in "${projects[@]}"; do
  if [ ! -d "$top/$project/node_modules" ] ||
     [ "$top/$project/package-lock.json" -nt "$top/$project/node_modules/.package-lock.json" ]; then
    log=$(mktemp)
    if ! (cd "$top/$project" && npm ci --no-audit --no-fund --loglevel=error) >"$log" 2>&1; then
      cat "$log"
      rm -f "$log"
      echo "Installing the npm packages of $project failed; npm's output is above." >&2
      exit 1
    fi
    rm -f "$log"
  fi
done
