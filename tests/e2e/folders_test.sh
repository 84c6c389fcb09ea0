#!/usr/bin/env bash
# The album in folders named in other scripts, each locale in a Wine prefix of its own: a
# Cyrillic and a Japanese name under their own locales, and a Cyrillic and a Czech name
# under an English one (whose ANSI code page cannot hold Cyrillic). Over three sessions
# with page turns, every sticker stuck must stay, on the screen and in the files.
#
#   folders_test.sh <windows build folder> <probe.exe> <pastelle-kit>

source "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"
need_kit "$3"
# shellcheck source=../../scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
set +e

# Two stickers of the first sheet at home on the first page and wholly on it.
read -r A B <<<"$(pick_two 1)"
[ -n "$B" ] || { echo "FAIL: no two stickers of sheet 1 fit page 1"; exit 1; }
say "stickers: A=$A B=$B"

# The locales are made in a folder of the test's own, not in the system's archive.
LOCALES="$E2E_WORK/locales"
mkdir -p "$LOCALES"
for loc in en_US ru_RU ja_JP; do
    localedef -i "$loc" -f UTF-8 "$LOCALES/$loc.UTF-8" 2>/dev/null ||
        { echo "FAIL: localedef $loc failed"; exit 1; }
done

stick_home() {
    stick_at_home "$1"
    park_mouse
    expect_button_face "$(button_of "$1")" "$1" 4
}

turn_there_and_back() {
    next_page button
    previous_page button
}

# The kit reads the saved album as the album must have written it.
kit_shows() {
    local out="$E2E_OUT/$E2E_CASE-kit.txt" i
    "$KIT" show-save "$ALBUM_DIR" >"$out" || fail "the kit finds the album damaged: $(tr '\n' '|' <"$out")"
    for i in "$@"; do
        grep -q "sticker $i at ${HOME_X[$i]},${HOME_Y[$i]} " "$out" ||
            fail "the page file does not hold sticker $i: $(tr '\n' '|' <"$out")"
    done
}

three_sessions() {
    local dir
    dir=$(new_album_dir "$1")
    # The hint was shown before: the sessions are about the files, not the first-sticker box.
    hint_seen "$dir"

    start_album "$dir"
    start_playing Return
    stick_home "$A"
    turn_there_and_back
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    quit_album
    expect_file save002/page00.sav expected_used "$A"
    kit_shows "$A"

    start_album "$dir"
    start_playing Return
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    expect_counter 223
    stick_home "$B"
    turn_there_and_back
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    keep_shot "$E2E_CASE-second"
    quit_album
    expect_file save002/page00.sav expected_used "$A" "$B"
    kit_shows "$A" "$B"

    start_album "$dir"
    start_playing Return
    expect_counter 222
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    quit_album
    expect_file save002/page00.sav expected_used "$A" "$B"
    kit_shows "$A" "$B"
    ! ls "$dir"/save002/*.damaged >/dev/null 2>&1 || fail "a page was called damaged"
    ! ls "$dir"/save002/*.writing >/dev/null 2>&1 || fail "a save left its temporary file"
}

# Runs the sessions in a prefix of the locale's own, and always ends its wineserver.
in_locale() {
    local loc=$1 name=$2 prefix="$E2E_BIN/wineprefix-$1"
    (
        # The shell itself need not know the locale; Wine, started from here, does.
        { export LOCPATH=$LOCALES LANG=$loc.UTF-8 LC_ALL=$loc.UTF-8; } 2>/dev/null
        wine_env "$prefix" 2>/dev/null
        three_sessions "$name"
    )
    local status=$?
    WINEPREFIX=$prefix wineserver -k 2>/dev/null
    return $status
}

case_cyrillic_russian() { in_locale ru_RU "Дети"; }
case_japanese() { in_locale ja_JP "子供"; }
case_cyrillic_english() { in_locale en_US "Дети"; }
case_czech_english() { in_locale en_US "Šimon"; }
# A folder whose own path fits Windows' short limit while its save files' paths pass it.
case_long_path() {
    local name="Album of a family with a long folder name" full
    full="Z:$(tr / '\\' <<<"$E2E_WORK")\\"
    while [ $((${#full} + ${#name})) -lt 240 ]; do name+=" x"; done
    in_locale en_US "$name"
}

run_case case_cyrillic_russian
run_case case_japanese
run_case case_cyrillic_english
run_case case_czech_english
run_case case_long_path

finish_cases "folders test"
