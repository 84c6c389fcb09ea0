#!/usr/bin/env bash
# The album in one file, as a parent uses it: the parents' window on its own saves the album
# to a file through the system's file window; the album changes; the file opened again puts
# every sticker back byte for byte (and the settings), after a question, and keeps the album
# it replaced as a file of its own. A damaged file is refused with the window's words and
# changes nothing; while the album runs, no file is opened; a kill part-way through an
# opening leaves the album whole at the next start.
#
#   albumfile_test.sh <windows build folder> <probe.exe> <pastelle-kit>

source "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"
need_kit "$3"

read -r A B <<<"$(pick_two 1)"
[ -n "$B" ] || { echo "FAIL: no two stickers of sheet 1 fit page 1"; exit 1; }
say "stickers: A=$A B=$B (page 1)"

# The system's file window ("Save As", "Open") in front of the parents' window: FILE_HWND.
file_window_open() {
    read_windows
    FILE_HWND=$(awk -v t="$1" '$4 == "#32770" { s = $0; for (i = 1; i <= 9; i++) sub(/^[^ ]* /, "", s)
        if (s == t) { print $2; exit } }' <<<"$WIN_LINES")
    [ -n "$FILE_HWND" ]
}
file_window_closed() { ! file_window_open "$1"; }

# Chooses the file $2 (a path of this machine) in the file window titled $1; with $3, the
# screen is kept under that name first.
choose_file() {
    wait_for "the file window '$1'" 20 file_window_open "$1"
    sleep 0.5
    [ -z "${3:-}" ] || keep_shot_now "$3"
    # The name box has the keyboard; what it holds (the offered name) is typed over.
    key ctrl+a
    xdotool type --delay 20 "Z:${2//\//\\}"
    sleep 0.3
    key Return
    wait_for "the file window to close" 20 file_window_closed "$1"
}

# The words of the message box over the parents' window.
box_words() { probe texts "$BOX_HWND" | awk '$1 == "child" && $4 == "Static"' | cut -d' ' -f10- | tr '\n' ' '; }
expect_box_saying() {
    wait_for "a message over the parents' window" 15 box_over_parents
    local words
    words=$(box_words)
    grep -qF -- "$1" <<<"$words" || fail "the message says '$words', expected '$1'"
}

start_parents_alone() {
    (cd "$1" && PASTELLE_LOG=1 exec wine Pastelle2.exe /parents >/dev/null 2>&1) &
    ALBUM_PID=$!
    wait_for "the parents' window on its own" 20 parents_window_open
}

# An album of two stickers on page 1, and the file it is saved in.
album_with_stickers() {
    local dir
    dir=$(played_album "$1")
    write_save "$dir" "$A" "$B"
    expected_page "$(record "$A" 11)" "$(record "$B" 12)" >"$dir/$(page_file 0)"
    printf 'music = quiet\r\n' >"$dir/settings02.ini"
    echo "$dir"
}

# "Save the album to a file" in the open parents' window, into $1; with $2, the file window's
# screen is kept under that name.
save_album_to() {
    click_control "Save the album to a file"
    choose_file "Save As" "$1" "${2:-}"
    expect_box_saying "The album is saved in:"
    answer_box OK
    [ -f "$1" ] || fail "no album file was written"
}

# A copy of the album's files in $2, as $1 holds them now.
copy_album() {
    rm -rf "$2" && mkdir -p "$2/save002"
    cp -p "$1/settings02.ini" "$1/options02.dta" "$2/"
    cp -p "$1/save002/"*.sav "$2/save002/"
}

same_files() {
    local f
    for f in settings02.ini options02.dta save002/page00.sav save002/page01.sav; do
        cmp -s "$1/$f" "$2/$f" || fail "$f is not as it was ($3)"
    done
}

case_save_change_and_open_again() {
    local dir file before
    dir=$(album_with_stickers roundtrip)
    ALBUM_DIR=$dir
    file="$E2E_WORK/backup.zip"
    before="$E2E_WORK/before"
    copy_album "$dir" "$before"

    start_parents_alone "$dir"
    save_album_to "$file" save-file-window
    unzip -tq "$file" >/dev/null || fail "the album file is no ZIP an archive tool reads"
    unzip -l "$file" | grep -q 'save002/page01.sav' || fail "the album file lacks page 1"

    # The album changes: every sticker goes, and a setting with them.
    expected_page >"$dir/$(page_file 0)"
    write_save "$dir"
    click_control "Off"
    expect_setting music off

    click_control "Open an album file"
    choose_file "Open" "$file"
    expect_box_saying "Open this album file?"
    keep_shot_now open-question
    answer_box Yes
    expect_box_saying "The album from the file is in place."
    answer_box OK
    same_files "$before" "$dir" "after the file was opened"
    [ -f "$dir/albums replaced by a file/album 1.zip" ] || fail "the replaced album was not kept"
    unzip -p "$dir/albums replaced by a file/album 1.zip" settings02.ini | grep -q 'music = off' ||
        fail "the kept album is not the one replaced"
    close_parents_window
    expect_exit 0
    kit_says_ok

    # The album shows the stickers again.
    start_album "$dir"
    start_playing Return
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    expect_counter 222
    quit_album
}

case_damaged_file_refused() {
    local dir file before
    dir=$(album_with_stickers damaged)
    ALBUM_DIR=$dir
    file="$E2E_WORK/damaged.zip"
    before="$E2E_WORK/before-damaged"
    start_parents_alone "$dir"
    save_album_to "$file"
    # Cut short, as a copy that stopped half-way.
    head -c $(($(stat -c %s "$file") / 2)) "$file" >"$file.cut" && mv "$file.cut" "$file"
    copy_album "$dir" "$before"
    click_control "Open an album file"
    choose_file "Open" "$file"
    # Refused at once: no question comes first.
    expect_box_saying "This album file is damaged"
    keep_shot_now damaged-refused
    answer_box OK
    same_files "$before" "$dir" "after a damaged file"
    [ -e "$dir/albums replaced by a file" ] && fail "a damaged file kept the album aside"
    close_parents_window
    expect_exit 0
}

case_not_while_the_album_runs() {
    local dir
    dir=$(album_with_stickers running)
    ALBUM_DIR=$dir
    start_album "$dir"
    start_playing Return
    (cd "$dir" && exec timeout 30 wine Pastelle2.exe /parents >/dev/null 2>&1)
    wait_for "the parents' window over the album" 20 parents_window_open
    click_control "Open an album file"
    expect_box_saying "An album file can be opened only while the album is closed."
    answer_box OK
    file_window_open "Open" && fail "a file window opened while the album runs"
    close_parents_window
    quit_album
}

# Kills the parents' window at the n-th file made, moved or removed in the album's folder
# while it opens an album file, as a power cut would; the next start (here the parents'
# entry again) leaves the album whole: as it was before the opening, or as the file has it
# when the kill came after the last step. A few rounds, each cut at another step.
case_kill_while_opening() {
    local dir file saved changed round n now
    dir=$(album_with_stickers kill)
    ALBUM_DIR=$dir
    file="$E2E_WORK/kill.zip"
    start_parents_alone "$dir"
    save_album_to "$file"
    close_parents_window
    expect_exit 0
    saved=$(album_sums "$dir")
    for round in 1 2 3 4; do
        # The album changes between rounds, so that either outcome shows.
        expected_page "$(record "$A" 11)" >"$dir/$(page_file 0)"
        write_save "$dir" "$A"
        printf 'music = off\r\n' >"$dir/settings02.ini"
        changed=$(album_sums "$dir")
        n=$((RANDOM % 14 + 1))
        start_parents_alone "$dir"
        click_control "Open an album file"
        choose_file "Open" "$file"
        expect_box_saying "Open this album file?"
        kill_at_change "$n"
        answer_box Yes
        local i
        for i in $(seq 1 30); do
            album_running || break
            box_over_parents 2>/dev/null && answer_box OK
            sleep 0.1
        done
        end_parents_after_watch
        start_parents_alone "$dir"
        close_parents_window
        expect_exit 0
        now=$(album_sums "$dir")
        say "round $round: cut at change $n; the album is $([ "$now" = "$saved" ] && echo "the file's" || echo "as it was")"
        [ "$now" = "$saved" ] || [ "$now" = "$changed" ] || fail "round $round: the album is half of each after a kill at change $n"
        [ -e "$dir/albums replaced by a file/opening.txt" ] && fail "round $round: the opening's note stays"
        kit_says_ok
    done
}
kill_at_change() {
    kill_at_event '*' "$1" -r -e create -e moved_to -e moved_from -e delete "$ALBUM_DIR"
}
album_sums() { (cd "$1" && md5sum settings02.ini options02.dta save002/*.sav 2>/dev/null); }

run_case case_save_change_and_open_again
run_case case_damaged_file_refused
run_case case_not_while_the_album_runs
run_case case_kill_while_opening

finish_cases "album file"
