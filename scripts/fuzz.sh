#!/usr/bin/env bash
# Builds the libFuzzer targets of tests/fuzz (preset `fuzz`: clang, address and undefined-behaviour
# sanitizers) and runs each for SECONDS (default 60) from a seed corpus made of assets/, the generated
# resources and the inputs kept in tests/fuzz/corpus/. Prints one line of figures per target and
# fails when any target found a fault; the input that showed it is left in build/fuzz/crashes/.
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"

bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

build=build/fuzz
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds" "$build/corpus" "$build/crashes"

# Seeds from the authored and generated files each target reads.
targets=(property_list sprite_sheet save_file char_para stage_files picture desktop_options
         sim_options world_char_para world_stage)
for t in "${targets[@]}"; do
    mkdir -p "$seeds/$t" "$build/corpus/$t"
done
find "$build/resources/imageHD" -name '*.plist' | while read -r plist; do
    cp "$plist" "$seeds/property_list/"
    cp "$plist" "$seeds/sprite_sheet/"
done
cp assets/data/char_para.dat "$seeds/char_para/"
cp assets/data/char_para.dat "$seeds/world_char_para/"
# A stage seed is the schedule, a NUL byte, then the starting units.
for schedule in assets/stage/stage[0-9]*.dat; do
    n="${schedule##*/stage}"
    n="${n%.dat}"
    starts="assets/stage/stage_s$n.dat"
    [ -f "$starts" ] || continue
    { cat "$schedule"; printf '\0'; cat "$starts"; } >"$seeds/stage_files/stage$n"
    cp "$seeds/stage_files/stage$n" "$seeds/world_stage/"
done
find "$build/resources" -name '*.png' -size -64k | head -n 40 | while read -r png; do
    cp "$png" "$seeds/picture/"
done

failed=()
for t in "${targets[@]}"; do
    kept="tests/fuzz/corpus/$t"
    dirs=("$build/corpus/$t" "$seeds/$t")
    [ -d "$kept" ] && dirs+=("$kept")
    log="$build/fuzz_$t.log"
    # -timeout: one input that takes this long counts as a hang; the world targets step 300 frames.
    if "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
        -print_final_stats=1 -artifact_prefix="$build/crashes/$t-" "${dirs[@]}" >"$log" 2>&1; then
        result="nothing found"
    else
        result="FAULT (see $log and $build/crashes/)"
        failed+=("$t")
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    corpus=$(find "$build/corpus/$t" -type f | wc -l)
    printf 'fuzz_%-16s %10s runs in %ss, %s inputs in its corpus: %s\n' "$t" "${runs:-?}" "$seconds" \
        "$corpus" "$result"
done
if [ ${#failed[@]} -ne 0 ]; then
    echo "fuzzing found faults in: ${failed[*]}" >&2
    exit 1
fi
