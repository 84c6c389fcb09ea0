#!/usr/bin/env bash
# The parents' corner, played as a parent and as a toddler would: the information button
# clicked and held, the parents' window and every setting it changes (at once, and kept for
# the next start), the same settings from a school's file, a damaged file, the mute key, a
# bashed C followed by Return, and the album brought back after clear all, byte for byte.
# The hold's question refuses a wrong answer; a school's file locks the window; the window
# lies whole, nothing cut and nothing over another, at 96, 144 and 192 DPI, and the
# keyboard never goes dead in it. In German and in French it speaks the display's language.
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

    # A press let go before the three seconds does nothing at all, but a ring fills on the
    # button while it is held.
    local x y ring
    read -r x y <<<"$(button_middle $INFO_BUTTON)"
    park_mouse
    # The click's own ring goes as the button is drawn again, which a busy machine holds back.
    wait_for "the information button without a ring before the hold" 5 no_ring $INFO_BUTTON
    mouse_to "$x" "$y"
    sleep 0.2
    xdotool mousedown 1
    sleep 1.2
    ring=$(ring_pixels $INFO_BUTTON)
    keep_shot_now info-button-held
    sleep 0.4
    xdotool mouseup 1
    say "the ring after 1.2 s of the hold: $ring pixels"
    [ "$ring" -ge 20 ] || fail "no ring fills on the held information button ($ring pixels)"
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

# The pixels of the hold's gold ring on a command button now.
no_ring() { [ "$(ring_pixels "$1")" -lt 10 ]; }
ring_pixels() {
    shot
    convert "$SHOT" -crop "${PLACE_W[$1]}x${PLACE_H[$1]}+${PLACE_X[$1]}+${PLACE_Y[$1]}" +repage \
        -fuzz 12% -fill black +opaque 'rgb(240,170,0)' -fill white -opaque 'rgb(240,170,0)' \
        -format '%[fx:int(mean * w * h)]' info: 2>/dev/null
}

# How light the face of a command button is now, from 0 (black) to 1000 (white).
button_lightness() {
    shot
    convert "$SHOT" -crop "${PLACE_W[$1]}x${PLACE_H[$1]}+${PLACE_X[$1]}+${PLACE_Y[$1]}" +repage \
        -colorspace Gray -format '%[fx:int(mean * 1000)]' info: 2>/dev/null
}

case_settings_from_the_window() {
    local dir before after
    dir=$(played_album window)
    start_album "$dir"
    start_playing Return
    park_mouse
    sleep 0.5
    before=$(button_lightness $PRINT_BUTTON)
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
    # With printing off the print button rests dimmed: paler than it was.
    park_mouse
    sleep 0.5
    after=$(button_lightness $PRINT_BUTTON)
    keep_shot_now print-button-dimmed
    say "the print button's lightness: $before with printing on, $after with it off"
    [ "${after:-0}" -gt $((${before:-1000} + 50)) ] || fail "the print button does not look dimmed with printing off ($before, then $after)"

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
    key p
    wait_for "the first print" 10 log_count_is 1 "IDM_PRINT end"
    sleep 0.5
    if log_has "CPrinter::CPrinter: Unable to get a printer DC"; then
        # No printer here: nothing was printed, so no gap is spent and the next press tries
        # again; the child sees nothing, and the parents' window tells it once.
        dialog_open && fail "a window showed the child that there is no printer"
        key p
        wait_for "a second try at once" 10 log_count_is 2 "IDM_PRINT end"
        open_parents_window
        probe texts "$DLG_HWND" | grep -q "no printer was found" ||
            fail "the parents' window does not tell of the missing printer"
        close_parents_window
        open_parents_window
        probe texts "$DLG_HWND" | grep -q "no printer was found" &&
            fail "the missing printer was told twice"
        close_parents_window
    else
        # The default gap lets one print through in 30 seconds, by key or button.
        key p
        click_button $PRINT_BUTTON
        sleep 1
        log_count_is 1 "IDM_PRINT  1002" || fail "a second print within the gap"
    fi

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
    # The button that brought it back is dimmed now; the keyboard has gone on to another
    # control, and Escape still closes the window.
    keyboard_in_parents_window
    key Escape
    wait_for "the parents' window to close by Escape" 10 parents_window_closed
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

# A control of the parents' window has the keyboard, and it is no dimmed one.
keyboard_in_parents_window() {
    local line
    wait_for "the parents' window" 10 parents_window_open
    line=$(probe focus)
    say "keyboard: $line"
    [ "$(awk '{print $9}' <<<"$line")" = 1 ] || fail "the keyboard rests on nothing that takes it: $line"
    probe texts "$DLG_HWND" | awk -v h="$(awk '{print $2}' <<<"$line")" '$1 == "child" && $2 == h' |
        grep -q . || fail "the keyboard is not in the parents' window: $line"
}

case_gate_refuses_a_wrong_answer() {
    local dir
    dir=$(played_album gate)
    start_album "$dir"
    start_playing Return
    # A child who keeps the button down meets the question, and nothing behind it opens.
    hold_button $INFO_BUTTON 5
    wait_for "the adults' question" 10 gate_open
    keep_shot_now parents-gate
    parents_window_open && fail "the parents' window opened without its question"
    answer_gate wrong
    wait_for "the question to close" 10 gate_closed
    stays_false "the parents' window opened after a wrong answer" 2 parents_window_open
    log_has "AskParentsGate: refused" || fail "the refusal is not in the log"
    # Escape refuses too.
    hold_button $INFO_BUTTON 3.5
    wait_for "the adults' question again" 10 gate_open
    key Escape
    wait_for "the question to close by Escape" 10 gate_closed
    log_count_is 2 "AskParentsGate: refused" || fail "Escape did not refuse"
    # The album still takes its keys, and the right answer opens the window.
    open_parents_window
    log_has "AskParentsGate: answered" || fail "the right answer is not in the log"
    keyboard_in_parents_window
    key Escape
    wait_for "the parents' window to close by Escape" 10 parents_window_closed
    quit_album
}

case_school_lock() {
    local dir line
    dir=$(played_album lock)
    printf '%s\r\n' "# Class 2B" "parents = locked" "music = quiet" "print = off" >"$dir/settings02.ini"
    cp "$dir/settings02.ini" "$E2E_WORK/locked.ini"
    start_album "$dir"
    start_playing Return
    open_parents_window
    keep_shot_now parents-window-locked
    probe texts "$DLG_HWND" | grep -q "The school set these settings" ||
        fail "the window does not say that the school set the settings"
    # Every setting shown as the file has it, none to be changed.
    for line in "Quiet" "Off" "Printing allowed" "Mute music and sounds (the keys Ctrl+Shift+M do the same)"; do
        control_enabled "$line" && fail "'$line' can be changed under the school's lock"
    done
    click_control "Off"
    click_control "Mute music and sounds (the keys Ctrl+Shift+M do the same)"
    sleep 1
    cmp -s "$dir/settings02.ini" "$E2E_WORK/locked.ini" || fail "the locked settings file changed"
    keyboard_in_parents_window
    close_parents_window
    quit_album
}

# Whether the parents' window's control of text $1 can be used.
control_enabled() {
    probe texts "$DLG_HWND" | awk -v want="$1" '$1 == "child" {
        t = $0; for (i = 1; i <= 9; i++) sub(/^[^ ]* /, "", t); if (t == want) { print $9; exit } }' |
        grep -qx 1
}

# The prefix of the run with another DPI, as Windows' display scale sets it: its own
# registry and server over the same drive.
DPI_PREFIX=""
use_dpi() {
    local dpi=$1 project=${PROJECT_PREFIX:=$WINEPREFIX}
    DPI_PREFIX="$E2E_BIN/wineprefix-dpi"
    [ -n "$ALBUM_PID" ] && stop_album
    WINEPREFIX=$DPI_PREFIX wineserver -k 2>/dev/null
    rm -rf "$DPI_PREFIX"
    mkdir -p "$DPI_PREFIX"
    ln -s "$project/drive_c" "$DPI_PREFIX/drive_c"
    cp -a "$project/dosdevices" "$project"/*.reg "$DPI_PREFIX/"
    cp -a "$project/.update-timestamp" "$DPI_PREFIX/" 2>/dev/null
    export WINEPREFIX=$DPI_PREFIX
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver -w 2>/dev/null
}
leave_dpi() {
    [ -n "$DPI_PREFIX" ] || return 0
    WINEPREFIX=$DPI_PREFIX wineserver -k 2>/dev/null
    export WINEPREFIX=$PROJECT_PREFIX
    rm -rf "$DPI_PREFIX"
    DPI_PREFIX=""
}

# The window (the open dialog) lies whole on the display and its every text fits its control,
# measured in the window's own font.
expect_whole_window() {
    local what=$1 fits
    fits=$(probe fits "$DLG_HWND")
    say "$what: $(tail -n1 <<<"$fits")"
    grep -q "^fits $2 " <<<"$fits" || fail "$what: not at $2 DPI: $(tail -n1 <<<"$fits")"
    grep -E '^(cut|overlap) ' <<<"$fits" && fail "$what: a text is cut or controls overlap"
    [ "$DLG_X" -ge 0 ] && [ "$DLG_Y" -ge 0 ] && [ $((DLG_X + DLG_W)) -le "$DISPLAY_W" ] &&
        [ $((DLG_Y + DLG_H)) -le "$DISPLAY_H" ] ||
        fail "$what: the window at ${DLG_X},${DLG_Y} ${DLG_W}x${DLG_H} is not whole on the ${DISPLAY_W}x${DISPLAY_H} display"
}

case_window_at_every_dpi() {
    local dir dpi
    dir=$(played_album dpi)
    trap leave_dpi EXIT
    for dpi in 96 144 192; do
        use_dpi "$dpi"
        start_album "$dir"
        start_playing Return
        hold_button $INFO_BUTTON 3.5
        wait_for "the adults' question at $dpi DPI" 10 gate_open
        expect_whole_window "the question at $dpi DPI" "$dpi"
        answer_gate right
        wait_for "the parents' window at $dpi DPI" 10 parents_window_open
        keep_shot_now "parents-window-$dpi-dpi"
        expect_whole_window "the parents' window at $dpi DPI" "$dpi"
        grep -q "ShowParentsWindow: $dpi DPI" "$dir/log.txt" || fail "the window did not lay out at $dpi DPI"
        if [ "$dpi" = 96 ]; then
            # Tab goes from the top down, then round to the top.
            tab_goes_down
        fi
        key Escape
        wait_for "the parents' window to close at $dpi DPI" 10 parents_window_closed
        # The album's own screens are its pictures' business, not the scale's: it is ended.
        stop_album
    done
}

# From the first control, each Tab reaches a control lower in the window, until Close.
tab_goes_down() {
    local y last=-1 k line prev=""
    for k in $(seq 1 14); do
        key Tab
        sleep 0.2
        line=$(probe focus)
        y=$(awk '{print $6}' <<<"$line")
        [ -n "$y" ] || fail "Tab left the keyboard nowhere"
        if [ "$last" -ge 0 ] && [ "$y" -lt "$last" ]; then
            # Round to the top only from Close.
            [ "$(cut -d' ' -f10- <<<"$prev")" = Close ] || fail "Tab went up from '$(cut -d' ' -f10- <<<"$prev")'"
        fi
        last=$y prev=$line
    done
}

# The window in the language Wine takes from LC_ALL (LANG alone needs the system's locale),
# as Windows shows its display language:
# its words are the catalogue's, and longer words still fit.
case_window_in_german_and_french() {
    local dir lang texts
    dir=$(played_album languages)
    for lang in de_DE fr_FR; do
        export LC_ALL=$lang.UTF-8
        start_album "$dir"
        start_playing Return
        (cd "$dir" && exec timeout 30 wine Pastelle2.exe /parents >/dev/null 2>&1)
        wait_for "the parents' window in $lang" 20 parents_window_open
        keep_shot_now "parents-window-$lang"
        texts=$(probe texts "$DLG_HWND")
        case $lang in
        de_DE) grep -q "Drucken erlaubt" <<<"$texts" && grep -q "Musik:" <<<"$texts" ;;
        fr_FR) grep -q "Impression permise" <<<"$texts" && grep -q "Fermer" <<<"$texts" ;;
        esac || fail "the parents' window does not speak $lang: $(head -c 600 <<<"$texts")"
        grep -q "Close" <<<"$texts" && fail "an English Close in $lang"
        grep -q "UseDisplayLanguage: ${lang%_*}" "$dir/log.txt" || fail "the album did not take ${lang%_*}"
        expect_whole_window "the parents' window in $lang" 96
        key Escape
        wait_for "the parents' window to close in $lang" 10 parents_window_closed
        stop_album
    done
    unset LC_ALL
}

# Two children's albums at a glance: each one's stickers, pages finished and last play, the
# one open now named.
case_two_childrens_progress() {
    local dir texts
    dir=$(played_album progress)
    printf 'children = owl fox\r\n' >"$dir/settings02.ini"
    # Fox has seen the first sticker's hint too.
    mkdir -p "$dir/albums/fox"
    hint_seen "$dir/albums/fox"
    # Owl sticks two stickers, fox one.
    start_album "$dir"
    start_playing Return
    stick_at_home "$A"
    expect_counter 223
    stick_at_home "$B"
    expect_counter 222
    quit_album
    start_album "$dir"
    click_at $(child_button_middle 1 2)
    expect_page_label 0
    SHOWN_PAGE=0
    park_mouse
    stick_at_home "$A"
    expect_counter 223
    (cd "$dir" && exec timeout 30 wine Pastelle2.exe /parents >/dev/null 2>&1)
    wait_for "the parents' window over fox's album" 20 parents_window_open
    keep_shot_now parents-window-progress
    texts=$(probe texts "$DLG_HWND")
    # The probe shows the lines of one text joined by a space.
    grep -qE "owl: 2 of 224 stickers, 0 of $PAGES pages finished, last played [^(]+ fox: " <<<"$texts" ||
        fail "owl's progress is not shown: $(grep -o 'owl: .*' <<<"$texts")"
    grep -qE "fox: 1 of 224 stickers, 0 of $PAGES pages finished, last played [^(]+ \(open now\)" <<<"$texts" ||
        fail "fox's progress, as the album open now, is not shown: $(grep -o 'fox: .*' <<<"$texts")"
    expect_whole_window "the parents' window with two children" 96
    key Escape
    wait_for "the parents' window to close" 10 parents_window_closed
    quit_album
}

run_case case_info_click_and_hold
run_case case_settings_from_the_window
run_case case_settings_from_a_file
run_case case_settings_not_utf8
run_case case_print_gap_and_mute
run_case case_bashed_clear_and_bring_back
run_case case_parents_entry
run_case case_gate_refuses_a_wrong_answer
run_case case_school_lock
run_case case_window_at_every_dpi
run_case case_window_in_german_and_french
run_case case_two_childrens_progress

finish_cases "parents' corner"
