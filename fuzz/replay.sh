#!/usr/bin/env bash
# Runs every seed and every input that once broke a reader through one fuzz target, once
# each, without fuzzing: TARGET CORPUS_DIR REGRESSIONS_DIR. The target gets a temporary
# folder of its own (TMPDIR), which must be empty again when it ends, and it must have left
# nothing in /tmp.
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
own_tmp=$(mktemp -d)
trap 'rm -rf "$own_tmp"' EXIT
# The same limits as a fuzzing run: no input may take seconds or a big allocation.
status=0
TMPDIR=$own_tmp "$target" -runs=0 -timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=256 \
    "${dirs[@]}" &
pid=$!
wait "$pid" || status=$?
left=$(ls -A "$own_tmp")
if [ -n "$left" ]; then
    echo "FAIL: the target left in its TMPDIR: $left" >&2
    status=1
fi
strays=$(find /tmp -maxdepth 1 -name "*-$pid*" -newer "$own_tmp" 2>/dev/null || true)
if [ -n "$strays" ]; then
    echo "FAIL: the target wrote outside its TMPDIR: $strays" >&2
    status=1
fi
exit "$status"
