#!/usr/bin/env bash
# Checks the floors of engine/ and game/: every folder that holds sources has a README.md with a line
#   May include: engine/, game/services, game/data.
# (folders of this repository, comma-separated; "nothing" for none), and each of its files includes only
# its own folder and the folders that line names (a name covers the folders below it). Prints one line
# per include that breaks the rule and exits 1; exits 0 when every include keeps to its floor.
# Usage: bash scripts/include-floors.sh [ROOT]   (ROOT defaults to the repository this script is in)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

status=0
while IFS= read -r dir; do
    sources=$(find "$dir" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) | sort)
    [[ -n "$sources" ]] || continue
    readme="$dir/README.md"
    if [[ ! -f "$readme" ]]; then
        echo "$dir: no README.md saying what the folder may include"
        status=1
        continue
    fi
    line=$(grep -m1 '^May include:' "$readme" || true)
    if [[ -z "$line" ]]; then
        echo "$readme: no 'May include:' line"
        status=1
        continue
    fi
    allowed=()
    for name in $(echo "${line#May include:}" | tr ',' ' '); do
        name=${name%.}
        name=${name%/}
        [[ "$name" == nothing ]] && continue
        allowed+=("$name")
    done
    while IFS= read -r hit; do
        file=${hit%%:*}
        rest=${hit#*:}
        number=${rest%%:*}
        target=$(echo "$rest" | sed -n 's/^[0-9]*:[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p')
        [[ "$target" == */* ]] || continue # a file beside the includer
        case "$target" in
        engine/* | game/* | hosts/* | tools/* | tests/* | bench/*) ;;
        *) continue ;;
        esac
        folder=${target%/*}
        [[ "$folder" == "$dir" ]] && continue
        ok=0
        for name in "${allowed[@]}"; do
            if [[ "$folder" == "$name" || "$folder" == "$name"/* ]]; then
                ok=1
                break
            fi
        done
        if [[ $ok == 0 ]]; then
            echo "$file:$number: includes $target, but $readme allows only: ${allowed[*]:-nothing}"
            status=1
        fi
    done < <(grep -Hn '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' $sources || true)
done < <(find engine game -type d | sort)
exit $status
