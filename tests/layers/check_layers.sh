#!/usr/bin/env bash
# Fails when a product folder includes a folder above it in the layer order, or when two
# folders include each other. The order is the one the README's folder table shows; web/,
# the browser's face, sits beside app/ and includes none of it.
set -euo pipefail
ROOT=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
LAYERS=(base files album render sound ui page session app web)

rank() {
    local i
    for i in "${!LAYERS[@]}"; do
        [ "${LAYERS[$i]}" = "$1" ] && { echo "$i"; return; }
    done
    echo -1
}

bad=0
declare -A edges=()
for folder in "${LAYERS[@]}" tools; do
    [ -d "$ROOT/$folder" ] || continue
    while IFS=: read -r file _ line; do
        target=$(sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([a-z0-9_]+)\/.*/\1/p' <<<"$line")
        [ -n "$target" ] || continue
        [ "$target" = "$folder" ] && continue
        edges["$folder>$target"]=1
        from=$(rank "$folder")
        to=$(rank "$target")
        if [ "$folder" = tools ]; then
            # The generator and the kit build on the portable layers, never on the shell.
            if [ "$target" = app ] || [ "$target" = session ] || [ "$target" = ui ] || [ "$target" = page ]; then
                echo "$file: tools include the shell: $line"
                bad=1
            fi
        elif [ "$folder" = web ] && [ "$target" = app ]; then
            # The browser's face and the Windows shell are two faces side by side.
            echo "$file: the web face includes the Windows shell: $line"
            bad=1
        elif [ "$to" -lt 0 ] || [ "$to" -gt "$from" ]; then
            echo "$file: $folder includes $target, which is above it: $line"
            bad=1
        fi
    done < <(grep -rnH --include='*.cpp' --include='*.h' '#[[:space:]]*include[[:space:]]*"' "$ROOT/$folder" || true)
done
for e in "${!edges[@]}"; do
    a=${e%%>*}
    b=${e##*>}
    if [ -n "${edges[$b>$a]:-}" ] && [[ "$a" < "$b" ]]; then
        echo "$a and $b include each other"
        bad=1
    fi
done
[ "$bad" -eq 0 ] && echo "layers OK: ${LAYERS[*]}"
exit "$bad"
