#!/usr/bin/env bash
# The developers' guide promises that every statement can be checked in the files it names.
# This holds it to the checkable part: every file or folder it names in backticks exists
# (a pattern matches at least one), and every code name it puts in backticks is in the code.
#   check_guide.sh <source folder>
set -uo pipefail
cd "$1" || exit 1
guide=HACKING.md
code_dirs=(album app base bench files fuzz installer page render resources scripts session sound tests tools ui web cmake .ci)
bad=0
complain() {
    printf 'HACKING.md names %s\n' "$*"
    bad=1
}

# What the album makes or finds at run time, and the build's own output, are no source files.
runtime_path() {
    [[ $1 =~ ^(save002|data002|albums|build|%APPDATA%|\\\\|\.\.?/) ]]
}

while IFS= read -r token; do
    [ -n "$token" ] || continue
    case $token in
    *' '* | *'='* | '/'* | '\'* | *'"'* | *'('* | *'['*) continue ;; # phrases, switches, calls
    esac
    if [[ $token == */* || $token =~ \.(cpp|h|sh|txt|md|dat|mid|ini|dta|sav|ico|lnk|nsi|exe)$ ]]; then
        [[ $token == */* ]] || continue # a bare file name is named with its folder elsewhere
        runtime_path "$token" && continue
        # <folder> and a file named Name or name stand for any.
        pattern=${token//<[a-z]*>/*}
        pattern=$(sed -E 's#(^|/)[Nn]ame([_.])#\1*\2#' <<<"$pattern")
        # A unit is named without its ending: Name.h and Name.cpp.
        if ! compgen -G "$pattern" >/dev/null && ! compgen -G "$pattern.*" >/dev/null; then
            complain "a file that is not there: $token"
        fi
    elif [[ $token =~ ^(m|ms)_Name$ ]]; then
        grep -rqE --include='*.h' "\b${token%Name}[A-Z]" "${code_dirs[@]}" || complain "a form no member has: $token"
    elif [[ $token =~ ^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_~][A-Za-z0-9_]*)*$ ]]; then
        word=${token##*::}
        grep -rqw --include='*.cpp' --include='*.h' --include='*.sh' --include='*.txt' \
            --include='*.nsi' --include='*.rc' -e "$word" "${code_dirs[@]}" CMakeLists.txt 2>/dev/null ||
            complain "a name the code does not have: $token"
    fi
done < <(grep -o '`[^`]*`' "$guide" | tr -d '`' | sort -u)

[ "$bad" -eq 0 ] && echo "every file and code name the guide gives is there"
exit "$bad"
