#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
# Arguments are passed to the game (for example --help, or --world 21).
# Without a display the game runs offscreen for a few seconds and writes a screenshot instead.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

game=build/release/hosts/desktop/verdania
if [ -x "$game" ]; then
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
        args=("$@")
        shot=build/release/screenshot.png
        for ((i = 0; i < ${#args[@]}; i++)); do
            case "${args[i]}" in
            --help | -h) exec "$game" "${args[@]}" ;;
            --screenshot) shot="${args[i + 1]:-$shot}" ;;
            esac
        done
        case " $* " in *" --screenshot "*) ;; *) args+=(--screenshot "$shot") ;; esac
        case " $* " in *" --frames "*) ;; *) args+=(--frames 300) ;; esac
        echo "No display found: running the game offscreen for a few seconds and writing its last frame to $shot"
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" exec "$game" "${args[@]}"
    fi
    exec "$game" "$@"
fi
exec build/release/hosts/sim/verdania-sim "$@"
