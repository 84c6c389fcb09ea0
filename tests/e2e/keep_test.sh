#!/usr/bin/env bash
# What every family's album must keep: a damaged page kept aside while the album is killed
# at each step of it (no readable sticker lost), a page file replaced while the album runs
# (its stickers count as used and lie on the page once), and the clear-all question staying
# in front when a second copy is started (nothing can be stuck behind it).
#
#   keep_test.sh <windows build folder> <probe.exe> <pastelle-kit>

source "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"
need_kit "$3"
command -v inotifywait >/dev/null || { echo "FAIL: inotifywait (inotify-tools) is missing"; exit 1; }

read -r A B <<<"$(pick_two 1)"
read -r D _ <<<"$(pick_two 2)"
say "stickers: A=$A B=$B (page 1), D=$D (page 2)"

# An album holding A on the first page and an empty second page.
album_with_a() {
    local dir
    dir=$(played_album "$1")
    write_save "$dir" "$A"
    expected_page "$(record "$A" 11)" >"$dir/save002/page01.sav"
    expected_page >"$dir/save002/page02.sav"
    echo "$dir"
}

# The stickers the kit reads on the first page, in order.
first_page_stickers() {
    "$KIT" show-save "$ALBUM_DIR" | sed -n '/^page 0 /,/^page 1 /p' |
        sed -n 's/^  sticker \([0-9]*\) at .*/\1/p' | tr '\n' ' '
}

# The first page file holds A and B and a cut-off record after them. The album is killed
# when it starts keeping the damaged file aside, then when it starts replacing the page;
# after each kill the page still has a file with both stickers, and a last start repairs it.
case_kill_keeping_aside() {
    local dir damaged="$E2E_WORK/damaged.bin" moment landed=0
    dir=$(played_album keep-aside)
    write_save "$dir" "$A" "$B"
    { expected_page "$(record "$A" 12)" "$(record "$B" 11)"; printf 'cut-of'; } >"$damaged"
    cp "$damaged" "$dir/save002/page01.sav"
    expected_page >"$dir/save002/page02.sav"
    ALBUM_DIR=$dir
    for moment in 'page01.sav.damaged*' 'page01.sav.writing'; do
        start_album "$dir" nowait
        kill_at_file "$moment"
        local end=$((SECONDS + 30))
        while album_running && [ "$SECONDS" -lt "$end" ]; do sleep 0.05; done
        album_running && fail "the album was not killed at $moment"
        reap_killed_album
        disarm
        [ -f "$dir/save002/page01.sav" ] || fail "killed at $moment: the first page has no file"
        [ "$(first_page_stickers)" = "$A $B " ] ||
            fail "killed at $moment: the first page holds '$(first_page_stickers)', not $A and $B"
        cmp -s "$dir/save002/page01.sav" "$damaged" && landed=$((landed + 1))
    done
    say "$landed of 2 kills came before the page was replaced"
    start_album "$dir"
    start_playing Return
    expect_counter 222
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    stop_album
    expect_file "$(page_file 0)" expected_page "$(record "$A" 12)" "$(record "$B" 11)"
    expect_file save002/page00.sav expected_used "$A" "$B"
    # Every copy is the damaged file, or the start of it where a kill cut the copy short;
    # none was written over, so the one a start completed is whole.
    local copy whole=0 copies=0
    for copy in "$dir"/save002/page01.sav.damaged*; do
        [ -f "$copy" ] || continue
        copies=$((copies + 1))
        cmp -s -n "$(stat -c %s "$copy")" "$copy" "$damaged" ||
            fail "$(basename "$copy") is not a copy of the damaged page"
        cmp -s "$copy" "$damaged" && whole=$((whole + 1))
    done
    say "$copies copies kept aside, $whole whole"
    [ "$whole" -ge 1 ] || fail "no whole copy of the damaged page was kept"
    kit_says_ok
    "$KIT" show-save "$dir" | grep -q "a damaged earlier file is kept as page01.sav.damaged" ||
        fail "the kit does not report the copies"
}

# Another child's second page copied in while the album runs: on the page turn its sticker
# shows, its button is used, the counter and the registry follow, and it is never written
# twice.
case_replaced_page() {
    local dir
    dir=$(album_with_a replaced)
    start_album "$dir"
    start_playing Return
    expect_counter 223
    expected_page "$(record "$D" 11)" >"$dir/save002/page02.new"
    mv "$dir/save002/page02.new" "$dir/save002/page02.sav"
    next_page
    expect_sticker_at "$D" "${HOME_X[$D]}" "${HOME_Y[$D]}"
    park_mouse
    expect_button_face "$(button_of "$D")" "$D" 4
    expect_counter 222
    expect_file_soon save002/page00.sav expected_used "$A" "$D"
    # Its button gives nothing: the sticker cannot be stuck a second time.
    take_sticker "$D"
    click_at $(sticker_mouse "$D" "${HOME_X[$D]}" "${HOME_Y[$D]}") 0.3
    sleep 0.5
    previous_page
    quit_album
    expect_file "$(page_file 1)" expected_page "$(record "$D" 11)"
    expect_file save002/page00.sav expected_used "$A" "$D"
    kit_says_ok
}

# The clear-all question is open when a second copy starts: the question comes to the front,
# the main window stays disabled behind it, and a sticker cannot be taken or stuck.
case_question_in_front() {
    local dir question
    dir=$(album_with_a question)
    start_album "$dir"
    start_playing Return
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    ask_clear_all
    question=$DLG_HWND
    start_second_copy "$dir"
    sleep 0.5
    probe foreground | grep -q "^foreground $question " ||
        fail "the question is not in front: $(probe foreground)"
    read_windows
    local front
    front=$(awk '$4 == "#32770" || $4 == "KRVClass02" {print $2; exit}' <<<"$WIN_LINES")
    [ "$front" = "$question" ] || fail "the main window lies above the question"
    [ "$(awk '$4 == "KRVClass02" {print $9; exit}' <<<"$WIN_LINES")" = 0 ] ||
        fail "the main window takes input while the question is open"
    keep_shot_now question-in-front
    # Neither a sticker button nor the page answers while the question waits.
    take_sticker "$B"
    click_at $(sticker_mouse "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}") 0.3
    sleep 0.5
    expect_file save002/page00.sav expected_used "$A"
    dialog_open && [ "$DLG_HWND" = "$question" ] || fail "the question went away"
    key Escape
    dialog_closes
    park_mouse
    expect_counter 223
    expect_button_face "$(button_of "$B")" "$B" 0
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    stop_album
    expect_file "$(page_file 0)" expected_page "$(record "$A" 11)"
    expect_file save002/page00.sav expected_used "$A"
}

run_case case_kill_keeping_aside
run_case case_replaced_page
run_case case_question_in_front

finish_cases "keep test"
