#!/usr/bin/env bash
# Plays the real album under Wine with real mouse and keyboard input and checks what the
# child sees (screen pixels against the data set's pictures), what the program says
# (log.txt) and what it keeps (the save folder and the options file, byte for byte).
#
#   album_test.sh <windows build folder> <probe.exe> [folder of the resource pictures]

source "$(dirname "$0")/harness.sh"
e2e_setup "$@"

# Stickers chosen from the home table: two of sheet 1 and one of sheet 2 at home on the first
# page, one of sheet 1 at home on the second page, each lying wholly on the page.
choose() {
    local first=$1 last=$2 page=$3 i
    for i in $(seq "$first" "$last"); do
        fits_page "$i" "$page" && { echo "$i"; return; }
    done
    echo "no sticker of $first..$last fits page $page" >&2
    exit 1
}
A=$(choose 0 27 1)
B=$(choose $((A + 1)) 27 1)
C=$(choose $((B + 1)) 27 1)
D=$(choose 0 27 2)
E=$(choose 28 55 1)
for s in "$A" "$B" "$C" "$D" "$E"; do [ -n "$s" ] || exit 1; done
say "stickers: A=$A B=$B C=$C (page 1), D=$D (page 2), E=$E (sheet 2); $PAGES pages"

# The stickers of each page as the album holds them, front first, each "index:depth". A
# sticker taken from its sheet enters in front and all are renumbered 11, 12, ...; one that
# goes leaves a gap until the next enters; loading a page (every page change, information,
# print) renumbers them. The page files keep these depths. The page shown is SHOWN_PAGE.
declare -A ON_PAGE
renumber() {
    local p=$1 out="" n=11 e
    for e in ${ON_PAGE[$p]:-}; do
        out+="${e%%:*}:$n "
        n=$((n + 1))
    done
    ON_PAGE[$p]=$out
}
entered() {
    ON_PAGE[$SHOWN_PAGE]="$1:10 ${ON_PAGE[$SHOWN_PAGE]:-}"
    renumber "$SHOWN_PAGE"
}
went() {
    local out="" e gone=0
    for e in ${ON_PAGE[$SHOWN_PAGE]:-}; do
        if [ "$gone" -eq 0 ] && [ "${e%%:*}" = "$1" ]; then gone=1; else out+="$e "; fi
    done
    ON_PAGE[$SHOWN_PAGE]=$out
}
saved_page() {
    local e recs=()
    for e in ${ON_PAGE[$1]:-}; do recs=("$(record "${e%%:*}" "${e##*:}")" "${recs[@]}"); done
    expected_page "${recs[@]}"
}
# The page is written and loaded again.
reloaded() { renumber "$SHOWN_PAGE"; }

# Picks, carries and sticks sticker i at its home; the registry file and the counter follow.
stick() {
    local i=$1 left=$2
    shift 2
    entered "$i"
    stick_at_home "$i"
    expect_file_soon save002/page00.sav expected_used "$@"
    expect_counter "$left"
    park_mouse
    expect_button_face "$(button_of "$i")" "$i" 4
}

# Dialog backgrounds are resources of the program, made from the pictures in E2E_RES.
expect_dialog_picture() {
    local name=$1 rows=$2 file
    [ -n "$E2E_RES" ] || return 0
    file=$(find "$E2E_RES" -maxdepth 1 -iname "$name.bmp" | head -n1)
    [ -n "$file" ] || return 0
    local png="$E2E_WORK/res-$name.png"
    [ -f "$png" ] || convert "$file" "$png"
    expect_tile "the picture $name" "$png" 0 0 "$DLG_W" "$rows" "$DLG_X" "$DLG_Y"
}

case_missing_file() {
    local dir
    dir=$(new_album_dir missing)
    rm "$dir/data002/b0013.dat"
    start_album "$dir" nowait
    expect_error_box "the missing-file message" \
        "A file (Z:$(tr / '\\' <<<"$dir")\\data002\\b0013.dat) needed for Pastelle 2 is missing."
    grep -q ' KRVClass02 ' <<<"$WIN_LINES" && fail "the album window is shown despite the missing file"
    key Return
    ALLOW_EXIT=1 expect_exit 0
    log_has "No handle was created." || fail "no 'No handle was created.' in the log"
    # Nothing is made in a folder that lacks the data set.
    [ -e "$dir/save002" ] && fail "a save002 was made in a folder without the data set"
    [ -e "$dir/options02.dta" ] && fail "the options were read although the window was refused"
    return 0
}

two_dialogs() { read_windows; [ "$(awk '$4 == "#32770"' <<<"$WIN_LINES" | wc -l)" -ge 2 ]; }

case_title_close() {
    local dir
    dir=$(new_album_dir title)
    start_album "$dir"
    # The title picture above the start button, which lies over its lower part.
    expect_tile "the title picture" "$(picture "$(data_file m0005)")" 0 0 460 380 282 150
    keep_shot title-screen
    # The command keys do nothing on the title screen.
    key c i Next
    stays_false "a command key opened a dialog on the title screen" 2 dialog_open
    ending_screen alt+F4
    [ "$(dialog_buttons)" -eq 2 ] || fail "the ending screen has not exactly two buttons"
    expect_dialog_picture EndingScrnDialogBkg 690
    keep_shot ending-screen
    key alt+F4
    sleep 1
    dialog_open || fail "Alt+F4 closed the ending screen"
    # A click on the way out is no way out.
    click_at $ENDING_QUIT
    sleep 1
    dialog_open || fail "a click on the way out closed the ending screen"
    # A close that comes while the ending screen shows (a second quit, another program asking)
    # is the same close: no second ending screen, and the album ends once.
    local main
    main=$(awk '$4 == "KRVClass02" {print $2; exit}' <<<"$WIN_LINES")
    probe post "$main" 0x10 && probe post "$main" 0x10 || fail "could not post WM_CLOSE"
    stays_false "a second ending screen opened" 2 two_dialogs
    # Escape, Return and the way back leave the title screen as it was.
    back_to_album Escape
    ending_screen alt+F4
    back_to_album button
    key c i Next
    stays_false "a command key opened a dialog on the title screen after going back" 1 dialog_open
    ending_screen alt+F4
    back_to_album Return
    quit_album alt+F4
    log_has "------------------End of Message Loop------------------" || fail "the loop did not end in order"
    # First run: a fresh record, empty pages and the default options.
    expect_file save002/page00.sav expected_used
    expect_all_pages_empty
    expect_file options02.dta expected_options 1
}

case_play() {
    local dir
    dir=$(new_album_dir album)
    # The key and the button print one after the other: no least time between two prints.
    printf 'print-gap = 0\r\n' >"$dir/settings02.ini"
    start_album "$dir"
    start_playing Return
    expect_counter 224
    expect_page_background 0
    keep_shot playing-screen
    key c
    stays_false "clear all asked with no sticker used" 2 dialog_open

    # The first sticker ever picked brings the hint, once.
    take_sticker "$A"
    entered "$A"
    expect_box_dialog "the first-sticker hint"
    [ "$(dialog_buttons)" -eq 1 ] || fail "the hint has not exactly one button"
    expect_dialog_picture NewStkrDialogBkg 280
    key Return
    dialog_closes
    expect_file_soon options02.dta expected_options 0
    drag_to "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    xdotool click 1
    expect_file_soon save002/page00.sav expected_used "$A"
    expect_counter 223
    park_mouse
    expect_button_face "$(button_of "$A")" "$A" 4
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    keep_shot sticker-at-home

    # A used sticker cannot be picked again: nothing hangs on the pointer.
    take_sticker "$A"
    local ax ay
    read -r ax ay <<<"$(away_from "$A")"
    xdotool mousemove $((PAGE_X + ax + 20)) $((PAGE_Y + ay + 20))
    sleep 1
    no_dialog || fail "picking a used sticker opened a dialog"
    nothing_at "$A" "$ax" "$ay" 0 || fail "a used sticker was picked up again"
    xdotool click 1
    sleep 0.5
    expect_file save002/page00.sav expected_used "$A"

    # Dropped away from its home, a sticker is thrown away and stays available.
    take_sticker "$B"
    entered "$B"
    local bx by
    read -r bx by <<<"$(away_from "$B")"
    drag_to "$B" "$bx" "$by"
    no_dialog || fail "the hint came a second time"
    xdotool click 1
    went "$B"
    expect_nothing_at "$B" "$bx" "$by" 0
    expect_file save002/page00.sav expected_used "$A"
    park_mouse
    expect_button_face "$(button_of "$B")" "$B" 0
    stick "$B" 222 "$A" "$B"

    # A right click on the page gives the hanging sticker back.
    take_sticker "$C"
    entered "$C"
    local cx cy
    read -r cx cy <<<"$(away_from "$C")"
    drag_to "$C" "$cx" "$cy"
    xdotool click 3
    went "$C"
    wait_for "the right click in the log" 10 log_has "OnRButtonDown: ReleaseCapture"
    expect_nothing_at "$C" "$cx" "$cy" 0
    expect_file save002/page00.sav expected_used "$A" "$B"

    # Another program taking the front while a sticker hangs gives the sticker back to its
    # sheet; a second start of the album brings it back to the front.
    take_sticker "$C"
    entered "$C"
    drag_to "$C" "$cx" "$cy"
    other_program_in_front
    other_program_gone
    back_by_second_start
    went "$C"
    expect_nothing_at "$C" "$cx" "$cy" 0
    park_mouse
    expect_button_face "$(button_of "$C")" "$C" 0
    keep_shot sticker-back-after-deactivation
    expect_file save002/page00.sav expected_used "$A" "$B"

    # Every sheet tab shows its own 28 stickers; the current tab again changes nothing.
    local t
    for t in 1008 1009 1010 1011 1012 1013 1014 1007 1007; do
        click_button "$t"
        park_mouse
        if [ "$t" -eq 1007 ]; then
            expect_button_face 1015 0 "$([ "$A" -eq 0 ] && echo 4 || echo 0)"
        else
            expect_button_face 1015 $(((t - 1007) * 28)) 0
        fi
        expect_button_face 1042 $(((t - 1007) * 28 + 27)) 0
    done
    click_button "$(tab_of "$E")"
    stick "$E" 221 "$A" "$B" "$E"
    click_button "$(tab_of 0)"

    # A sticker whose home is on the other page does not stick here.
    entered "$D"
    carry_to "$D" "${HOME_X[$D]}" "${HOME_Y[$D]}"
    xdotool click 1
    went "$D"
    expect_nothing_at "$D" "${HOME_X[$D]}" "${HOME_Y[$D]}" 0
    expect_file save002/page00.sav expected_used "$A" "$B" "$E"
    expect_counter 221

    # Information saves the page first; Return and Escape both close it.
    key i
    expect_box_dialog "the information screen"
    expect_dialog_picture AboutDialogBkg 280
    expect_file "$(page_file 0)" saved_page 0
    reloaded
    key Return
    dialog_closes
    click_button $INFO_BUTTON
    expect_box_dialog "the information screen"
    expect_file "$(page_file 0)" saved_page 0
    key Escape
    dialog_closes

    # Printing without a printer shows nothing.
    park_mouse
    key p
    wait_for "the print attempt in the log" 10 log_has "CPrinter::CPrinter: Unable to get a printer DC"
    click_button $PRINT_BUTTON
    wait_for "the second print attempt" 10 log_count_is 2 "CPrinter::CPrinter: Unable to get a printer DC"
    no_dialog || fail "printing without a printer showed a dialog"
    park_mouse

    # Next page: the second page takes its own sticker.
    next_page
    expect_file "$(page_file 0)" saved_page 0
    expect_page_background 1
    stick "$D" 220 "$A" "$B" "$E" "$D"
    keep_shot second-page

    # Round the album forwards with every next-page control, then backwards.
    local n=0
    while [ "$SHOWN_PAGE" -ne 0 ]; do
        case $((n % 3)) in 0) next_page Down ;; 1) next_page button ;; 2) next_page Next ;; esac
        n=$((n + 1))
    done
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    expect_file "$(page_file 1)" saved_page 1
    for n in $(seq 0 $((PAGES - 1))); do
        case $((n % 3)) in 0) previous_page Prior ;; 1) previous_page Up ;; 2) previous_page button ;; esac
        [ "$SHOWN_PAGE" -eq 1 ] && expect_sticker_at "$D" "${HOME_X[$D]}" "${HOME_Y[$D]}"
    done
    expect_page_background 0
    # Two page keys at once: the second waits for the first's press and turns too.
    key Next Next
    SHOWN_PAGE=$((2 % PAGES))
    park_mouse
    expect_page_label "$SHOWN_PAGE"
    expect_page_background "$SHOWN_PAGE"
    key Prior Prior
    SHOWN_PAGE=0
    park_mouse
    expect_page_label 0
    expect_page_background 0

    # Clear all: no (by mouse) and Escape keep everything; yes empties every page.
    ask_clear_all button
    [ "$(dialog_buttons)" -eq 2 ] || fail "the clear-all question has not two buttons"
    expect_dialog_picture ClearAllDialogBkg 280
    keep_shot clear-all-question
    click_at $((DLG_X + 196 + 64)) $((DLG_Y + 288 + 25))
    dialog_closes
    park_mouse
    expect_file save002/page00.sav expected_used "$A" "$B" "$E" "$D"
    expect_counter 220
    ask_clear_all
    key Escape
    dialog_closes
    expect_file save002/page00.sav expected_used "$A" "$B" "$E" "$D"
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    local before="$E2E_WORK/before-clear"
    rm -rf "$before" && mkdir -p "$before" && cp "$dir"/save002/page*.sav "$before/"
    clear_all
    expect_file_soon save002/page00.sav expected_used
    expect_all_pages_empty
    # The album it emptied is kept aside whole, byte for byte.
    diff -r "$before" "$dir/save002/cleared/1" >/dev/null ||
        fail "clear all did not keep the album it emptied"
    ON_PAGE=()
    expect_counter 224
    expect_nothing_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}" 0
    expect_button_face "$(button_of "$A")" "$A" 0

    # One sticker to keep for the next run, then quit through the ending screen.
    stick "$A" 223 "$A"
    no_dialog || fail "the hint came back after clear all"
    quit_album
    expect_file save002/page00.sav expected_used "$A"
    expect_file "$(page_file 0)" saved_page 0
    expect_file options02.dta expected_options 0
}

# The same folder again: the album looks as it was left, the hint stays away, and a second
# copy only brings the first to the front.
case_again() {
    local dir="$E2E_WORK/album"
    [ -f "$dir/save002/page00.sav" ] || fail "no album left by the previous case"
    start_album "$dir"
    start_playing button
    expect_counter 223
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    expect_button_face "$(button_of "$A")" "$A" 4
    ON_PAGE[0]="$A:11"

    take_sticker "$B"
    entered "$B"
    local bx by
    read -r bx by <<<"$(away_from "$B")"
    drag_to "$B" "$bx" "$by"
    no_dialog || fail "the hint came again in a later run"
    xdotool click 3
    went "$B"
    expect_nothing_at "$B" "$bx" "$by" 0

    start_second_copy "$dir"
    read_windows
    [ "$(grep -c ' KRVClass02 ' <<<"$WIN_LINES")" -eq 1 ] || fail "not exactly one album window"
    probe foreground | grep -q ' KRVClass02 ' || fail "the first copy is not in front"

    quit_album button
    expect_file save002/page00.sav expected_used "$A"
    expect_file "$(page_file 0)" saved_page 0
}

# A second copy started from another folder (another install beside the portable one) finds
# the running album by its window class: the album comes forward with the question it has
# open in front, and the second copy ends without making anything in its folder.
case_second_copy_elsewhere() {
    local dir other
    # An album with a sticker in it, so that clear all asks its question.
    dir=$(played_album first-install)
    write_save "$dir" "$A"
    expected_page "$(record "$A" 11)" >"$dir/save002/page01.sav"
    other=$(new_album_dir other-install)
    start_album "$dir"
    start_playing Return
    other_program_in_front
    start_second_copy "$other"
    wait_for "the album back in front" 10 log_count_is $((ACTIVE_BEFORE + 1)) "WM_Activateapp: wParam = 1"
    probe foreground | grep -q ' KRVClass02 ' || fail "the album is not in front"
    other_program_gone
    ask_clear_all
    local question=$DLG_HWND
    other_program_in_front
    start_second_copy "$other"
    wait_for "the album back in front" 10 log_count_is $((ACTIVE_BEFORE + 1)) "WM_Activateapp: wParam = 1"
    probe foreground | grep -q "^foreground $question " || fail "the question is not in front"
    keep_shot_now question-in-front
    other_program_gone
    key Escape
    dialog_closes
    [ -e "$other/save002" ] && fail "the second copy made a save002 in its own folder"
    read_windows
    [ "$(grep -c ' KRVClass02 ' <<<"$WIN_LINES")" -eq 1 ] || fail "not exactly one album window"
    quit_album
}

run_case case_missing_file
run_case case_title_close
run_case case_play
run_case case_again
run_case case_second_copy_elsewhere

finish_cases end-to-end
