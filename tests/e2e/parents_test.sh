#!/usr/bin/env bash
# The parents' corner, played as a parent and as a toddler would: the information button
# clicked and held, the parents' window and every setting it changes (at once, and kept for
# the next start), the same settings from a school's file, a damaged file, the mute key, a
# bashed C followed by Return, and the album brought back after clear all, byte for byte.
#
#   parents_test.sh <windows build folder> <probe.exe> <pastelle-kit>

source "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"
need_kit "$3"

read -r A B <<<"$(pick_two 1)"
[ -n "$B" ] || { echo "FAIL: no two stickers of sheet 1 fit page 1"; exit 1; }
say "stickers: A=$A B=$B (page 1)"

no_dialog_for() { stays_false "$2" "$1" dialog_open; }

case_info_click_and_hold() {
    local dir
    dir=$(played_album info)
    start_album "$dir"
    start_playing Return

    # A click still opens the information screen.
    click_button $INFO_BUTTON
    expect_box_dialog "the information screen"
    key Return
    dialog_closes

    # A press let go before the three seconds does nothing at all.
    hold_button $INFO_BUTTON 1.6
    no_dialog_for 2 "a press of 1.6 s on the information button opened a window"

    open_parents_window
    keep_shot_now parents-window
    [ "$(main_window_enabled)" = 0 ] || fail "the album takes input while the parents' window is open"
    # The page takes nothing while the window is open.
    take_sticker "$A"
    sleep 0.5
    log_has "Pastelle2: Button pressed" && fail "a sticker was taken behind the parents' window"
    parents_window_open || fail "the parents' window went away"
    close_parents_window
    [ "$(main_window_enabled)" = 1 ] || fail "the album does not take input once the window is closed"
    quit_album
}

case_settings_from_the_window() {
    local dir
    dir=$(played_album window)
    start_album "$dir"
    start_playing Return
    open_parents_window
    click_control "Off"
    expect_setting music off
    click_control "Command keys Q (quit), C (clear all), P (print) and I (information)"
    expect_setting keys off
    click_control "Printing allowed"
    expect_setting print off
    click_control "Only by holding the quit button down for 2 seconds"
    expect_setting quit hold
    click_control "Keep the child in the album: hold back the Windows keys, Alt+Tab and Ctrl+Esc while it is in front"
    expect_setting front keep
    keep_shot_now parents-window-changed
    close_parents_window

    # At once: the command keys, printing and a quick quit do nothing; the page keys stay.
    key i
    no_dialog_for 2 "I opened the information screen with the command keys off"
    key q
    no_dialog_for 2 "Q quit with the command keys off"
    click_button $PRINT_BUTTON
    click_button $QUIT_BUTTON
    no_dialog_for 2 "a click on the quit button quit where quitting asks for a hold"
    log_has "IDM_PRINT  1002" && fail "the print button printed with printing off"
    next_page
    # The system keys are held back while the album is in front.
    key super
    wait_for "the Windows key held back" 5 log_has "CKeyboardLock: key 91 held back"
    key alt+Tab
    wait_for "Alt+Tab held back" 5 log_has "CKeyboardLock: key 9 held back"
    key ctrl+Escape
    wait_for "Ctrl+Esc held back" 5 log_has "CKeyboardLock: key 27 held back"
    # Keys of the page are not held back.
    log_has "CKeyboardLock: key 34 held back" && fail "the page key was held back"
    # A hold on the quit button quits.
    hold_button $QUIT_BUTTON 2.6
    expect_dialog $ENDING_SCREEN "the ending screen after the held quit"
    answers_taken
    hold_at $ENDING_QUIT
    expect_exit 0

    # Kept for the next start.
    start_album "$dir"
    wait_for "the settings read at start" 10 log_has \
        "CParentsCorner::Load: music 2 sounds 1 keys 0 print 0 gap 30 quit 1 front 1 mute 0"
    start_playing Return
    key i
    no_dialog_for 2 "I opened the information screen after a restart with the command keys off"
    # Alt+F4 always reaches the ending screen: the adult's way out.
    quit_album alt+F4
}

case_settings_from_a_file() {
    local dir
    dir=$(played_album file)
    printf '%s\r\n' "# Class 2B" "keys = off" "print-gap = 0" "music = loud" "children = bee cat" \
        "quit = hold" "sounds = off" >"$dir/settings02.ini"
    start_album "$dir"
    wait_for "the school's settings read" 10 log_has \
        "CParentsCorner::Load: music 0 sounds 0 keys 0 print 1 gap 0 quit 1 front 0 mute 0"
    grep -q 'ReadSettingsText: line 4: "loud" is no value for music; the default is taken' \
        "$dir/log.txt" || fail "no log line for the bad value"
    start_playing Return
    key c
    no_dialog_for 2 "C opened the question with keys = off"
    key i
    no_dialog_for 2 "I opened the information screen with keys = off"
    # Printing by the button is still allowed, without a gap.
    click_button $PRINT_BUTTON
    wait_for "a print" 10 log_count_is 1 "IDM_PRINT end"
    click_button $PRINT_BUTTON
    wait_for "a second print at once" 10 log_count_is 2 "IDM_PRINT end"
    quit_album alt+F4

    # A damaged file never stops the album.
    head -c 3000 /dev/urandom >"$dir/settings02.ini"
    printf 'keys = off\0\377' >>"$dir/settings02.ini"
    start_album "$dir"
    start_playing Return
    key i
    expect_box_dialog "the information screen by its key"
    key Return
    dialog_closes
    quit_album
}

case_print_gap_and_mute() {
    local dir
    dir=$(played_album gap)
    start_album "$dir"
    start_playing Return
    # The default gap lets one print through in 30 seconds, by key or button.
    key p
    wait_for "the first print" 10 log_count_is 1 "IDM_PRINT end"
    sleep 0.5
    key p
    click_button $PRINT_BUTTON
    sleep 1
    log_count_is 1 "IDM_PRINT  1002" || fail "a second print within the gap"

    key ctrl+shift+m
    expect_setting mute on
    key ctrl+shift+m
    expect_setting mute off
    quit_album
}

case_bashed_clear_and_bring_back() {
    local dir
    dir=$(played_album bash)
    start_album "$dir"
    start_playing Return
    stick_at_home "$A"
    expect_counter 223
    stick_at_home "$B"
    expect_counter 222
    next_page
    previous_page
    local before="$E2E_WORK/before-clear"
    rm -rf "$before"
    cp -r "$dir/save002" "$before"

    # A toddler's bash: C and at once every key that used to answer yes. After the first
    # second Return keeps the album; only a held yes clears it.
    key c Return space KP_Enter Return
    sleep 0.5
    dialog_open || fail "the bashed keys answered the question"
    sleep 0.7
    key KP_Enter
    dialog_closes
    expect_counter 222
    clear_all
    expect_counter 224

    open_parents_window
    click_control "bring back the album as it was before clear all"
    answer_box Yes
    sleep 1
    close_parents_window
    expect_counter 222
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    local f
    for f in page00.sav page01.sav; do
        cmp -s "$before/$f" "$dir/save002/$f" || fail "$f is not as it was before clear all"
    done
    kit_says_ok
    "$KIT" show-save "$dir" | grep -q 'restored-1' || fail "the kit does not list the album brought back"
    quit_album
}

case_parents_entry() {
    local dir
    dir=$(played_album entry)
    ALBUM_DIR=$dir
    # The entry with the album closed: the window alone.
    (cd "$dir" && PASTELLE_LOG=1 exec wine Pastelle2.exe /parents >/dev/null 2>&1) &
    ALBUM_PID=$!
    wait_for "the parents' window on its own" 20 parents_window_open
    main_window_shown && fail "the album started with the parents' window"
    click_control "Quiet"
    expect_setting music quiet
    # The album's own icon while the window is open: the album waits, the window stays.
    (cd "$dir" && exec timeout 30 wine Pastelle2.exe >/dev/null 2>&1)
    main_window_shown && fail "the album started beside the parents' window"
    parents_window_open || fail "the parents' window went away when the album's icon was used"
    close_parents_window
    expect_exit 0

    # The entry while the album plays: the album opens the window over its screen.
    start_album "$dir"
    start_playing Return
    (cd "$dir" && exec timeout 30 wine Pastelle2.exe /parents >/dev/null 2>&1)
    wait_for "the parents' window over the album" 20 parents_window_open
    close_parents_window
    quit_album
}

# Notepad's "Unicode" file is read, and stays that file, its comment and all, when the window
# changes a setting; a file that is no text is kept aside, byte for byte, before the window
# writes a new one, and the window says where.
utf16_settings() { iconv -f UTF-16 -t UTF-8 "$ALBUM_DIR/settings02.ini" 2>/dev/null | tr -d '\r'; }
utf16_setting_is() { utf16_settings | grep -qx "$1"; }
case_settings_not_utf8() {
    local dir
    dir=$(played_album utf16)
    printf '\xFF\xFE' >"$dir/settings02.ini"
    printf '%s\r\n' "# Class 2B" "keys = off" "music = quiet" | iconv -f UTF-8 -t UTF-16LE \
        >>"$dir/settings02.ini"
    start_album "$dir"
    wait_for "the Unicode settings read" 10 log_has \
        "CParentsCorner::Load: music 1 sounds 1 keys 0 print 1 gap 30 quit 0 front 0 mute 0"
    start_playing Return
    open_parents_window
    click_control "Off"
    wait_for "'music = off' in the Unicode file" 10 utf16_setting_is "music = off"
    [ "$(head -c 2 "$dir/settings02.ini" | od -An -tx1 | tr -d ' ')" = fffe ] ||
        fail "the settings file is no longer UTF-16 with its mark"
    utf16_setting_is "# Class 2B" && utf16_setting_is "keys = off" ||
        fail "a line of the Unicode file was lost: $(utf16_settings | tr '\n' '|')"
    close_parents_window
    # The file's keys = off holds: Q is no way out.
    quit_album alt+F4

    printf 'keys = off\0\377children = bee cat\r\n' >"$dir/settings02.ini"
    cp "$dir/settings02.ini" "$E2E_WORK/not-text.ini"
    start_album "$dir"
    start_playing Return
    open_parents_window
    click_control "Off"
    wait_for "the word that the file was kept aside" 10 box_over_parents
    probe texts "$BOX_HWND" | grep -qF "could not be read as text" ||
        fail "the box does not say the file was kept aside: $(probe texts "$BOX_HWND" | tr '\n' '|')"
    keep_shot_now settings-kept-aside
    answer_box OK
    cmp -s "$dir/settings02.ini.unread" "$E2E_WORK/not-text.ini" ||
        fail "the file that was no text is not kept as settings02.ini.unread"
    expect_setting music off
    # Told once: the next change writes over the album's own file.
    click_control "Normal"
    expect_setting music normal
    box_over_parents && fail "the box came again for a file the album wrote"
    close_parents_window
    quit_album
}

run_case case_info_click_and_hold
run_case case_settings_from_the_window
run_case case_settings_from_a_file
run_case case_settings_not_utf8
run_case case_print_gap_and_mute
run_case case_bashed_clear_and_bring_back
run_case case_parents_entry

finish_cases "parents' corner"
