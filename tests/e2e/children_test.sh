#!/usr/bin/env bash
# Every child their own album: two children's albums side by side that never touch each
# other (stickers, clear all), the title's buttons by the children's pictures, `/child NAME`,
# children's albums added and removed in the parents' window,
# and a program folder that cannot be written (an immutable folder: root in Wine ignores
# read-only marks, the kernel's immutable flag holds for root too), where the album saves in
# the prefix's roaming folder over three starts.
#
#   children_test.sh <windows build folder> <probe.exe> <pastelle-kit>

source "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"
need_kit "$3"
# shellcheck source=../../scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
set +e

read -r A B <<<"$(pick_two 1)"
[ -n "$B" ] || { echo "FAIL: no two stickers of sheet 1 fit page 1"; exit 1; }
say "stickers: A=$A B=$B"

# Starts the album with the given words after the program's name.
start_album_with() {
    ALBUM_DIR=$1
    shift
    STARTS_BEFORE=$(log_count "$START_DONE_LINE")
    (cd "$ALBUM_DIR" && PASTELLE_LOG=1 exec wine Pastelle2.exe "$@" >/dev/null 2>&1) &
    ALBUM_PID=$!
    wait_for "the main window" 30 main_window_shown
    mouse_to 512 384
}

# Two children, owl first: today's album is owl's, fox's lies in albums/fox.
two_children() {
    local dir
    dir=$(new_album_dir "$1")
    printf 'music = off\r\nchildren = owl fox\r\n' >"$dir/settings02.ini"
    mkdir -p "$dir/albums/fox"
    hint_seen "$dir"
    hint_seen "$dir/albums/fox"
    echo "$dir"
}

# A log line that starts so.
logged() { grep -qF "$1" "$ALBUM_DIR/log.txt" 2>/dev/null; }

stick_home() {
    stick_at_home "$1"
    park_mouse
    expect_button_face "$(button_of "$1")" "$1" 4
}

# A listing of every file of a folder with its bytes' sum: what "unchanged" is checked against.
fingerprint() { (cd "$1" && find . -type f ! -name log.txt -print0 | sort -z | xargs -0 -r md5sum); }

# The child's button (of `count`) shows sticker i's picture in its middle.
button_wears() {
    local i=$1 child=$2 count=$3 file w h width
    file=$(sprite_file "$i")
    read -r w h <<<"$(picture_size "$file")"
    width=$((count * 150 + (count - 1) * 16))
    shot
    shows_tile "$(picture "$file")" 0 0 "$w" "$h" \
        $(((1024 - width) / 2 + child * 166 + (150 - w) / 2)) $((500 + (150 - h) / 2))
}

case_two_albums_never_touch() {
    local dir owl before
    dir=$(two_children two)
    # Return starts the first child's album: today's.
    start_album "$dir"
    keep_shot_now title-two-children
    start_playing Return
    stick_home "$B"
    quit_album
    expect_file save002/page00.sav expected_used "$B"
    owl=$(fingerprint "$dir/save002")
    before=$(fingerprint "$dir")

    # Fox by a click on the second picture.
    start_album "$dir"
    click_at $(child_button_middle 1 2)
    expect_page_label 0
    SHOWN_PAGE=0
    park_mouse
    expect_counter 224
    stick_home "$A"
    quit_album
    expect_file albums/fox/save002/page00.sav expected_used "$A"
    [ "$(fingerprint "$dir/save002")" = "$owl" ] || fail "owl's album changed when fox stuck a sticker"
    [ "$(cmp <(grep -v '^.*  ./albums/' <<<"$before") <(fingerprint "$dir" | grep -v '  ./albums/') && echo same)" = same ] ||
        fail "files outside fox's album changed"

    # Fox again by /child: no choice, the start button opens fox's album, and clear all
    # empties fox's only.
    start_album_with "$dir" /child FOX
    start_playing button
    expect_counter 223
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    clear_all
    expect_counter 224
    quit_album
    expect_file albums/fox/save002/page00.sav expected_used
    [ "$(fingerprint "$dir/save002")" = "$owl" ] || fail "owl's album changed by fox's clear all"
    [ -d "$dir/albums/fox/save002/cleared" ] || fail "fox's clear all kept nothing aside in fox's album"

    # Owl by its own picture still has its sticker.
    start_album "$dir"
    click_at $(child_button_middle 0 2)
    expect_page_label 0
    SHOWN_PAGE=0
    park_mouse
    expect_counter 223
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    quit_album
}

case_title_wears_the_pictures() {
    local dir
    dir=$(two_children pictures)
    printf 'children = owl fox cat\r\n' >"$dir/settings02.ini"
    start_album "$dir"
    sleep 1
    keep_shot_now title-three-children
    logged "OpenChildAlbum: owl in " || fail "the first child's album is not the one opened at start"
    local child name sticker
    child=0
    for name in owl fox cat; do
        sticker=$(child_sticker "$name")
        button_wears "$sticker" "$child" 3 || fail "$name's button does not wear sticker $sticker"
        child=$((child + 1))
    done
    # Space starts the first.
    start_playing space
    logged "OpenChildAlbum: owl in " || fail "space did not open the first child's album"
    quit_album
}
child_sticker() {
    case $1 in owl) echo 30 ;; fox) echo 198 ;; cat) echo 10 ;; esac
}

# The program in a folder that cannot be written: the album lives in the roaming folder of a
# prefix of its own (no other test may find an album there), and keeps every sticker.
case_read_only_program_folder() {
    local prefix="$E2E_BIN/wineprefix-roaming" dir roaming
    rm -rf "$prefix"
    # A home of its own: Wine links the prefix's desktop there, and the child's shortcut must
    # not reach the machine's own.
    export HOME="$E2E_WORK/home"
    mkdir -p "$HOME"
    wine_env "$prefix" 2>/dev/null
    dir=$(new_album_dir read-only)
    hint_seen "$dir"
    # The settings a school deploys; the first child's album is the one Return opens.
    printf 'children = owl fox\r\n' >"$dir/settings02.ini"
    : >"$dir/log.txt"
    roaming="$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')" 2>/dev/null)/Pastelle 2"
    rm -rf "$roaming"
    if ! chattr +i "$dir" 2>/dev/null; then
        WINEPREFIX="$prefix" wineserver -k 2>/dev/null
        skip_case "chattr +i is not possible here (it needs root on a file system that keeps the flag)"
    fi
    # shellcheck disable=SC2064 # the folder as it is now: the case's locals are gone at exit
    trap "chattr -i '$dir'; WINEPREFIX='$prefix' wineserver -k 2>/dev/null" EXIT
    touch "$dir/probe" 2>/dev/null && fail "the immutable folder can still be written"

    start_album "$dir"
    start_playing Return
    stick_home "$A"
    quit_album
    logged "PlaceAlbums: the albums are kept in C:\\users\\" || fail "the albums are not kept in the roaming folder"
    [ -f "$roaming/options02.dta" ] || fail "the options beside the program did not go along"
    ALBUM_DIR=$roaming expect_file save002/page00.sav expected_used "$A"
    ALBUM_DIR=$dir

    start_album "$dir"
    start_playing Return
    expect_counter 223
    stick_home "$B"
    quit_album
    start_album "$dir"
    start_playing Return
    expect_counter 222
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    quit_album
    ALBUM_DIR=$roaming expect_file save002/page00.sav expected_used "$A" "$B"
    ALBUM_DIR=$dir
    "$KIT" show-save "$roaming" | grep -q "sticker $A at " || fail "the kit does not read the roaming album"
    [ ! -e "$dir/save002" ] || fail "something was made beside the program"

    # The parents' window shows where the albums are and puts fox's shortcut on the desktop,
    # wearing fox's picture, made in the roaming folder.
    parents_alone "$dir"
    probe texts "$DLG_HWND" | grep -qF 'The albums are kept in: C:\users\' ||
        fail "the parents' window does not show the roaming folder"
    click_control "Desktop shortcut"
    local lnk out
    lnk="$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')\\Desktop\\Pastelle 2 - fox.lnk"
    wait_for "fox's shortcut on the desktop" 10 test -f "$(winepath -u "$lnk" 2>/dev/null)"
    close_parents_window
    expect_exit 0
    out=$(probe shortcut "$lnk")
    [ "$(sed -n 's/^arguments //p' <<<"$out")" = "/child fox" ] || fail "fox's shortcut gives: $out"
    grep -qi '^icon .*\\Pastelle 2\\icons\\fox.ico,0$' <<<"$out" || fail "fox's shortcut wears: $out"
    [ -s "$roaming/icons/fox.ico" ] || fail "fox's icon was not made in the roaming folder"
}

# The parents' window on its own, as its entry opens it.
parents_alone() {
    ALBUM_DIR=$1
    (cd "$1" && PASTELLE_LOG=1 exec wine Pastelle2.exe /parents >/dev/null 2>&1) &
    ALBUM_PID=$!
    wait_for "the parents' window on its own" 20 parents_window_open
}

# Children added in the parents' window by their pictures get their albums; a removed one's
# album is kept aside, and the first child's (today's) stays as it was.
case_add_and_remove_children() {
    local dir root
    dir=$(new_album_dir add-remove)
    hint_seen "$dir"
    start_album "$dir"
    start_playing Return
    stick_home "$B"
    quit_album
    root=$(fingerprint "$dir/save002")

    parents_alone "$dir"
    click_control "Add a child's album"
    expect_setting children bee
    click_control "Add a child's album"
    expect_setting children "bee dog"
    keep_shot_now parents-two-children
    close_parents_window
    expect_exit 0

    start_album "$dir"
    sleep 1
    button_wears 1 1 2 || fail "dog's button does not wear the dog"
    click_at $(child_button_middle 1 2)
    expect_page_label 0
    SHOWN_PAGE=0
    park_mouse
    expect_counter 224
    answers_taken
    take_sticker "$A"
    sleep 1
    # Dog's album is new: its first-sticker hint shows once.
    if dialog_open; then
        key Return
        dialog_closes
    fi
    drag_to "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    xdotool click 1
    expect_file_soon albums/dog/save002/page00.sav expected_used "$A"
    quit_album
    [ "$(fingerprint "$dir/save002")" = "$root" ] || fail "bee's album changed"

    parents_alone "$dir"
    click_control "Remove this child's album"
    answer_box Yes
    expect_setting children bee
    close_parents_window
    expect_exit 0
    [ -e "$dir/albums/dog" ] && fail "dog's album is still in its place"
    expect_file albums/dog.removed/save002/page00.sav expected_used "$A"
    [ "$(fingerprint "$dir/save002")" = "$root" ] || fail "removing dog changed bee's album"

    # One child again: one album, today's, by the start button.
    start_album "$dir"
    start_playing button
    expect_counter 223
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    quit_album
}

run_case case_two_albums_never_touch
run_case case_title_wears_the_pictures
run_case case_add_and_remove_children
run_case case_read_only_program_folder

finish_cases "children test"
