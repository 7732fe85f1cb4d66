#!/usr/bin/env bash
# Builds the browser game and plays it in headless Chromium (tests/web): the browser test of
# scripts/test.sh. Screenshots are kept in build/web-test.
# Usage: scripts/web-test.sh [--native PRESET]   (the native build whose pictures are used, default debug)
set -euo pipefail
cd "$(dirname "$0")/.."

native=debug
if [ "${1:-}" = "--native" ]; then
    native="$2"
fi
bash scripts/web.sh --build --native "$native"
# The test's browser driver, at the versions package-lock.json names, into tests/web/node_modules.
if [ ! -d tests/web/node_modules ] || [ tests/web/package-lock.json -nt tests/web/node_modules ]; then
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
fi
cd tests/web
node --test
