#!/usr/bin/env bash
# Installs what is missing, builds every target and runs every test.
# Usage: scripts/test.sh [--asan]   (--asan also runs the suites under address and UB sanitizers)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

presets=(debug)
if [ "${1:-}" = "--asan" ]; then
    presets+=(asan)
fi
for preset in "${presets[@]}"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
