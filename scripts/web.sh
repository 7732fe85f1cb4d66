#!/usr/bin/env bash
# Builds the browser game into build/web (page, program, packed start-up files, served pictures and
# sounds) and serves it on a local port.
# Usage: scripts/web.sh [--build] [--port N] [--native PRESET]
#   --build          only build, do not serve
#   --port N         serve on port N (default 8000)
#   --native PRESET  the native build whose generated pictures and sounds are used (default release)
set -euo pipefail
cd "$(dirname "$0")/.."

serve=1
port=8000
native=release
while [ $# -gt 0 ]; do
    case "$1" in
    --build) serve=0 ;;
    --port) port="$2"; shift ;;
    --native) native="$2"; shift ;;
    *) echo "web.sh: unknown argument $1" >&2; exit 2 ;;
    esac
    shift
done

bash scripts/install-deps.sh
# em++ runs on Debian's node modules.
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8

# The pictures and sounds are drawn by the native tools.
cmake --preset "$native" >/dev/null
cmake --build --preset "$native" -j "$jobs" --target verdania_assets verdania_sounds verdania_fonts

python3 hosts/web/pack_files.py "build/$native/resources" assets \
    /usr/share/fonts/truetype/vlgothic/VL-PGothic-Regular.ttf build/web-files build/web
emcmake cmake -S . -B build/web-build -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DVERDANIA_WEB_PACKED="$PWD/build/web-files" -DVERDANIA_WEB_OUT="$PWD/build/web" >/dev/null
cmake --build build/web-build -j "$jobs"

if [ "$serve" -eq 1 ]; then
    echo "Verdania in the browser: http://127.0.0.1:$port/  (ctrl-c stops the server)"
    cd build/web
    exec python3 -m http.server --bind 127.0.0.1 "$port"
fi
