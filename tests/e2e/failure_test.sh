#!/usr/bin/env bash
# The real album where its save files cannot be written or are damaged: a full disk (a
# small tmpfs), one save file made immutable (chattr +i), each save file damaged (random
# bytes, cut short, empty, a folder), and a damaged page on a full disk. Checks the screen, the message to the
# parent, and the files after a restart.
#
#   failure_test.sh <windows build folder> <probe.exe> <pastelle-kit> [resource folder]
#
# With the folder of the resource sounds, the sounds are caught too: a stick that cannot be
# saved makes no stick sound.

source "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2" "${4:-}"
need_kit "$3"

read -r A B <<<"$(pick_two 1)"
read -r D D2 <<<"$(pick_two 2)"
say "stickers: A=$A B=$B (page 1), D=$D D2=$D2 (page 2)"

expect_not_saved_message() {
    expect_error_box "the message that the album cannot be saved" \
        "The album cannot be saved in the folder (Z:$(tr / '\\' <<<"$ALBUM_DIR")\\save002)."
    keep_shot_now "$E2E_CASE-message"
    key Return
    dialog_closes
}

# Starts the album catching its sounds when the resource sounds are there to compare.
start_album_listening() {
    if [ -n "$E2E_RES" ]; then
        setup_sound_capture
        HOME=$AUDIO_HOME start_album "$1"
    else
        start_album "$1"
    fi
}

# Sticks sticker i at its home; the save fails, so the sticker goes back to its sheet.
stick_fails() {
    local i=$1 message=$2
    carry_to "$i" "${HOME_X[$i]}" "${HOME_Y[$i]}"
    if [ -n "$PLAYED" ]; then
        expect_played peel.wav "peel"
        clear_played
    fi
    xdotool click 1
    if [ "$message" = message ]; then
        expect_not_saved_message
    else
        stays_false "the message came a second time in one run" 3 dialog_open
    fi
    # The stick was undone: it makes no sound.
    if [ -n "$PLAYED" ]; then
        sleep 0.5
        ! played stick.wav || fail "the stick sound played although the sticker could not be saved"
    fi
    park_mouse
    expect_nothing_at "$i" "${HOME_X[$i]}" "${HOME_Y[$i]}" 0
    expect_button_face "$(button_of "$i")" "$i" 0
    expect_counter 224
}

# After a restart the album shows what its files hold: nothing of the failed sticks.
restart_shows_nothing() {
    start_album "$ALBUM_DIR"
    start_playing Return
    expect_counter 224
    expect_nothing_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}" 0
    stop_album
    expect_file save002/page00.sav expected_used
    expect_file "$(page_file 0)" expected_page
    kit_says_ok
}

# The album's save folder on a small file system of its own, unmounted when the case ends,
# for the case to fill; where none can be mounted the case is skipped.
small_save_disk() {
    mount -t tmpfs -o size=128k tmpfs "$1/save002" 2>/dev/null ||
        skip_case "a tmpfs cannot be mounted here (mount -t tmpfs needs root and permission)"
    trap 'umount "$ALBUM_DIR/save002" 2>/dev/null' EXIT
}

case_full_disk() {
    local dir
    dir=$(played_album full)
    small_save_disk "$dir"
    write_save "$dir"
    expected_page >"$dir/save002/page01.sav"
    expected_page >"$dir/save002/page02.sav"
    dd if=/dev/zero of="$dir/save002/filler" bs=4k 2>/dev/null
    start_album_listening "$dir"
    start_playing Return
    stick_fails "$A" message
    keep_shot_now full-disk-after
    stick_fails "$B" quiet # told once per run
    quit_album
    expect_file save002/page00.sav expected_used
    expect_file "$(page_file 0)" expected_page
    rm -f "$dir/save002/filler"
    restart_shows_nothing
    umount "$dir/save002" || fail "the tmpfs does not unmount"
}

# One save file immutable: the page file (the stick fails at once) or the registry (the
# page must be taken back).
immutable_case() {
    local name=$1 dir file
    dir=$(played_album "immutable-$name")
    write_save "$dir"
    expected_page >"$dir/save002/page01.sav"
    expected_page >"$dir/save002/page02.sav"
    file="$dir/save002/$name"
    chattr +i "$file" 2>/dev/null || {
        skip_case "chattr +i is not possible here"
    }
    trap "chattr -i '$file' 2>/dev/null" EXIT
    start_album_listening "$dir"
    start_playing Return
    stick_fails "$A" message
    stop_album
    chattr -i "$file"
    restart_shows_nothing
}
case_immutable_page() { immutable_case page01.sav; }
case_immutable_registry() { immutable_case page00.sav; }

# The registry and the second page file damaged alike; the first page holds A. The page
# files are the album's truth: A stays, the second page keeps what can be read of it.
damaged_case() {
    local kind=$1 dir
    dir=$(played_album "damaged-$kind")
    expected_page "$(record "$A" 11)" >"$dir/save002/page01.sav"
    expected_page "$(record "$D" 12)" "$(record "$D2" 11)" >"$dir/save002/page02.sav"
    local f kept=()
    for f in page00.sav page02.sav; do
        f="$dir/save002/$f"
        case $kind in
        random) head -c 918 /dev/urandom >"$f" ;;
        short) head -c $(($(stat -c %s "$f") - 6)) "$f" >"$f.cut" && mv "$f.cut" "$f" ;;
        empty) : >"$f" ;;
        folder) rm -f "$f" && mkdir -p "$f/inside" ;;
        esac
    done
    # A second page cut short keeps its first whole record.
    [ "$kind" = short ] && kept=("$D")
    start_album "$dir"
    start_playing Return
    no_dialog || fail "a message at the start although every file could be written"
    expect_counter $((223 - ${#kept[@]}))
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    park_mouse
    expect_button_face "$(button_of "$A")" "$A" 4
    keep_shot_now "damaged-$kind"
    stop_album
    expect_file save002/page00.sav expected_used "$A" "${kept[@]}"
    [ -e "$dir/save002/page02.sav.damaged" ] || fail "the damaged page file was not kept aside"
    if [ "$kind" = short ]; then
        expect_file "$(page_file 1)" expected_page "$(record "$D" 12)"
    else
        expect_file "$(page_file 1)" expected_page
    fi
    # A restart finds nothing more to repair.
    start_album "$dir"
    stop_album
    kit_says_ok
}
case_damaged_random() { damaged_case random; }
case_damaged_short() { damaged_case short; }
case_damaged_empty() { damaged_case empty; }
case_damaged_folder() { damaged_case folder; }

# A damaged page on a full disk: its copy aside fails and leaves nothing behind, so the page
# is held as it is for the run: its readable sticker shown, a new stick on it refused (the
# parent was told once, at the start), the other page working once there is room again. The
# next start, with room, keeps the copy and repairs the page.
case_damaged_full_disk() {
    local dir
    dir=$(played_album damaged-full)
    small_save_disk "$dir"
    write_save "$dir" "$A" "$D"
    expected_page "$(record "$A" 11)" >"$dir/save002/page01.sav"
    expected_page "$(record "$D" 12)" "$(record "$D2" 11)" >"$E2E_WORK/whole.bin"
    head -c $(($(stat -c %s "$E2E_WORK/whole.bin") - 6)) "$E2E_WORK/whole.bin" >"$dir/save002/page02.sav"
    cp "$dir/save002/page02.sav" "$E2E_WORK/cut.bin"
    dd if=/dev/zero of="$dir/save002/filler" bs=4k 2>/dev/null
    start_album "$dir"
    expect_not_saved_message
    ls "$dir/save002" | grep -q 'damaged' && fail "a failed copy left a file: $(ls "$dir/save002")"
    rm -f "$dir/save002/filler"
    start_playing Return
    expect_counter 222
    stick_at_home "$B"
    expect_counter 221
    next_page
    expect_sticker_at "$D" "${HOME_X[$D]}" "${HOME_Y[$D]}"
    carry_to "$D2" "${HOME_X[$D2]}" "${HOME_Y[$D2]}"
    xdotool click 1
    stays_false "the message came a second time in one run" 3 dialog_open
    park_mouse
    expect_nothing_at "$D2" "${HOME_X[$D2]}" "${HOME_Y[$D2]}" 1
    expect_button_face "$(button_of "$D2")" "$D2" 0
    expect_counter 221
    keep_shot_now damaged-page-held
    previous_page
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    quit_album
    cmp -s "$dir/save002/page02.sav" "$E2E_WORK/cut.bin" || fail "the damaged page was written over"
    ls "$dir/save002" | grep -q 'damaged' && fail "a copy that is no copy is left: $(ls "$dir/save002")"
    expect_file save002/page00.sav expected_used "$A" "$B" "$D"
    # With room, the next start keeps the copy and then repairs the page.
    start_album "$dir"
    wait_start_finished
    stop_album
    cmp -s "$dir/save002/page02.sav.damaged" "$E2E_WORK/cut.bin" || fail "the damaged page was not kept aside"
    expect_file "$(page_file 1)" expected_page "$(record "$D" 12)"
    "$KIT" show-save "$dir" >"$E2E_OUT/$E2E_CASE-kit.txt" || fail "the kit finds the album damaged"
    grep -q "a damaged earlier file is kept as page02.sav.damaged$" "$E2E_OUT/$E2E_CASE-kit.txt" ||
        fail "the kit does not list the copy"
    umount "$dir/save002" || fail "the tmpfs does not unmount"
}

# Clear all on a full disk: the album cannot be kept aside, so nothing is cleared. The screen
# shows what the files hold (the stickers on the page, the used buttons, the counter), the
# parent is told once, and a second try says nothing more.
case_clear_all_full_disk() {
    local dir
    dir=$(played_album clear-full)
    small_save_disk "$dir"
    write_save "$dir" "$A" "$B"
    expected_page "$(record "$A" 11)" "$(record "$B" 12)" >"$dir/save002/page01.sav"
    dd if=/dev/zero of="$dir/save002/filler" bs=4k 2>/dev/null
    start_album "$dir"
    start_playing Return
    expect_counter 222
    ask_clear_all
    hold_at $QUESTION_YES
    expect_not_saved_message
    park_mouse
    keep_shot_now clear-all-full-disk
    expect_counter 222
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    expect_button_face "$(button_of "$A")" "$A" 4
    ask_clear_all
    hold_at $QUESTION_YES
    dialog_closes
    stays_false "the message came a second time in one run" 3 dialog_open
    expect_counter 222
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    quit_album
    expect_file save002/page00.sav expected_used "$A" "$B"
    expect_file "$(page_file 0)" expected_page "$(record "$A" 11)" "$(record "$B" 12)"
    rm -f "$dir/save002/filler"
    umount "$dir/save002" || fail "the tmpfs does not unmount"
}

run_case case_full_disk
run_case case_immutable_page
run_case case_immutable_registry
run_case case_damaged_random
run_case case_damaged_short
run_case case_damaged_empty
run_case case_damaged_folder
run_case case_damaged_full_disk
run_case case_clear_all_full_disk

finish_cases "failure test"
