#!/usr/bin/env bash
# Runs every seed and every input that once broke a reader through one fuzz target, once
# each, without fuzzing: TARGET CORPUS_DIR REGRESSIONS_DIR.
set -euo pipefail
target=$1
shift
dirs=()
for d in "$@"; do
    [ -d "$d" ] && [ -n "$(ls -A "$d")" ] && dirs+=("$d")
done
if [ ${#dirs[@]} -eq 0 ]; then
    echo "no inputs for $target" >&2
    exit 1
fi
# The same limits as a fuzzing run: no input may take seconds or a big allocation.
exec "$target" -runs=0 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 "${dirs[@]}"
