#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the desktop game need, skipping those present.
set -euo pipefail

PACKAGES=(
    build-essential cmake ninja-build pkg-config
    clang libclang-rt-14-dev
    libpugixml-dev libstb-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libcairo2-dev libpng-dev libfreetype-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
    libmp3lame-dev libmpg123-dev
    fonts-vlgothic
    desktop-file-utils appstream
    emscripten chromium
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
# The browser test's driver comes from npm; node and npm may come from Debian or from a newer node
# package that carries its own npm.
if ! command -v npm >/dev/null 2>&1; then
    missing+=(npm)
fi
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
