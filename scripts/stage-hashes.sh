#!/usr/bin/env bash
# Prints the simulator's state hash of every stage for seeds 1-3, one "stage seed hash" line each, so a
# change that must not alter the world can be checked against the list from before it:
#   bash scripts/stage-hashes.sh > before.txt; (change, rebuild); bash scripts/stage-hashes.sh | diff before.txt -
# Environment: SIM (the simulator, default build/release/hosts/sim/verdania-sim), MINUTES (default 10),
# JOBS (parallel runs, default 4).
set -euo pipefail
cd "$(dirname "$0")/.."
SIM=${SIM:-build/release/hosts/sim/verdania-sim}
MINUTES=${MINUTES:-10}
JOBS=${JOBS:-4}
if [[ ! -x "$SIM" ]]; then
    echo "stage-hashes: no simulator at $SIM (cmake --preset release && cmake --build --preset release)" >&2
    exit 2
fi
stages=$(ls assets/stage | sed -n 's/^stage\(_s\)\{0,1\}\([0-9][0-9]*\)\.dat$/\2/p' | sort -n -u)
for stage in $stages; do
    for seed in 1 2 3; do
        echo "$stage $seed"
    done
done | xargs -P "$JOBS" -n 2 sh -c '
    hash=$("$0" world --stage "$1" --minutes "'"$MINUTES"'" --seed "$2" 2>/dev/null | sed -n "s/^hash: //p")
    echo "$1 $2 ${hash:-FAILED}"' "$SIM" | sort -n -k1,1 -k2,2
