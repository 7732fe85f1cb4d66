#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# Arguments are passed to the game (for example --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [ -x build/release/hosts/desktop/verdania ]; then
    exec build/release/hosts/desktop/verdania "$@"
fi
exec build/release/hosts/sim/verdania-sim "$@"
