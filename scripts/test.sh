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
    # ctest runs every test in a process of its own, which hides one test leaving the process in a
    # state another test trips over; so each program also runs whole once, in a shuffled order.
    for suite in build/"$preset"/tests/*_tests; do
        whole="$suite.whole.log"
        if ! (cd "build/$preset" && "../../$suite" --gtest_shuffle --gtest_brief=1) >"$whole" 2>&1; then
            grep -E "^\[  FAILED|Failure|seed of" "$whole" | head -n 40
            echo "$suite failed when run whole in a shuffled order (all output in $whole)"
            exit 1
        fi
        grep -E "^\[  PASSED" "$whole" | sed "s|^|$(basename "$suite") whole, shuffled: |"
    done
    ctest --preset "$preset"
done
