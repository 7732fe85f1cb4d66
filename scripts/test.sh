#!/usr/bin/env bash
# Installs what is missing, builds every target and runs every test.
# Usage: scripts/test.sh [--asan]   (--asan also runs the suites under address and UB sanitizers,
#                                    built once with GCC and once with clang)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

presets=(debug)
if [ "${1:-}" = "--asan" ]; then
    # Clang's undefined-behaviour sanitizer also catches float-to-int conversions out of range,
    # which GCC's lacks.
    presets+=(asan clang-asan)
fi
for preset in "${presets[@]}"; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    # ctest runs every test in a process of its own, which hides one test leaving the process in a
    # state another test trips over; so each program also runs whole once, shuffled. The order is
    # fixed by a seed so that a run can be repeated; VERDANIA_SHUFFLE_SEED picks another order.
    seed="${VERDANIA_SHUFFLE_SEED:-1}"
    for suite in build/"$preset"/tests/*_tests; do
        whole="$suite.whole.log"
        if ! (cd "build/$preset" && "../../$suite" --gtest_shuffle --gtest_random_seed="$seed" \
            --gtest_brief=1) >"$whole" 2>&1; then
            grep -E "^\[  FAILED|Failure" "$whole" | head -n 40
            echo "$suite failed when run whole, shuffled with seed $seed (all output in $whole)"
            exit 1
        fi
        grep -E "^\[  PASSED" "$whole" | sed "s|^|$(basename "$suite") whole, shuffle seed $seed: |"
    done
    ctest --preset "$preset"
done
# The browser game, built with emscripten and played with touches in headless Chromium.
bash scripts/web-test.sh --native debug
