#!/usr/bin/env bash
# Every child their own album: two children's albums side by side that never touch each
# other (stickers, clear all), the title's buttons by the children's pictures, `/child NAME`,
# children's albums added, removed and started afresh in the parents' window,
# and a program folder that cannot be written (an immutable folder: root in Wine ignores
# read-only marks, the kernel's immutable flag holds for root too), where the album saves in
# the prefix's roaming folder over three starts and stays there. A child's album follows
# their name, never their place in the line; a kill soak kills the parents' window while it
# adds and removes children, with the line reordered between, and checks that every child
# opens their own album afterwards.
#
#   children_test.sh <windows build folder> <probe.exe> <pastelle-kit>
#
# The soak has 6 rounds; PASTELLE_CHILDREN_KILLS sets another number (e.g. 100 for a long run).

source "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"
need_kit "$3"
# shellcheck source=../../scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
set +e

read -r A B <<<"$(pick_two 1)"
[ -n "$B" ] || { echo "FAIL: no two stickers of sheet 1 fit page 1"; exit 1; }
say "stickers: A=$A B=$B"

# Opens the child's album (of `count`) by a click on their picture on the title.
open_by_picture() {
    click_at $(child_button_middle "$1" "$2")
    expect_page_label 0
    SHOWN_PAGE=0
    park_mouse
}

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

# An album in a folder as a child would leave it: the stickers at home, each on its page, the
# hint seen.
album_holding() {
    local dir=$1 i depth=1 page records=()
    shift
    local -A on=()
    mkdir -p "$dir/save002"
    for i in "$@"; do
        on[${HOME_PAGE[$i]}]+="$(record "$i" "$depth")|"
        depth=$((depth + 1))
    done
    for page in "${!on[@]}"; do
        IFS='|' read -r -a records <<<"${on[$page]}"
        expected_page "${records[@]}" >"$dir/$(page_file $((page - 1)))"
    done
    expected_used "$@" >"$dir/save002/page00.sav"
    hint_seen "$dir"
}

# The text of the message box over the parents' window holds the words.
box_says() {
    wait_for "a message over the parents' window" 10 box_over_parents
    probe texts "$BOX_HWND" | grep -qF "$1"
}

# The message that the parents' window shows as it opens holds the words; it is answered, and
# the window is the one in front again.
told_once() {
    box_says "$1" || fail "the parents' window does not say: $1"
    answer_box OK
    wait_for "the message to close" 10 no_box_over_parents
    wait_for "the parents' window" 10 parents_window_open
}
no_box_over_parents() { ! box_over_parents; }

# The child's button (of `count`) shows sticker i's picture in its middle.
button_wears() {
    local i=$1 child=$2 count=$3 file w h x y size
    file=$(sprite_file "$i")
    read -r w h <<<"$(picture_size "$file")"
    read -r x y <<<"$(child_button_corner "$child" "$count")"
    size=$(child_button_size "$count")
    shot
    shows_tile "$(picture "$file")" 0 0 "$w" "$h" $((x + (size - w) / 2)) $((y + (size - h) / 2))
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
    open_by_picture 1 2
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
    open_by_picture 0 2
    expect_counter 223
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    quit_album
}

# Two, four and six children: every button wears its child's picture, and the title's card
# shows whole around and under them.
case_title_wears_the_pictures() {
    local dir names count child name sticker card
    dir=$(two_children pictures)
    card=$(picture "$(data_file m0005)")
    for names in "owl fox" "owl fox cat dog" "owl fox cat dog bee frog"; do
        printf 'children = %s\r\n' "$names" >"$dir/settings02.ini"
        count=$(wc -w <<<"$names")
        start_album "$dir"
        sleep 1
        keep_shot_now "title-$count-children"
        logged "OpenChildAlbum: owl in " || fail "the first child's album is not the one opened at start"
        child=0
        for name in $names; do
            sticker=$(child_sticker "$name")
            button_wears "$sticker" "$child" "$count" || fail "$name's button (of $count) does not wear sticker $sticker"
            child=$((child + 1))
        done
        shows_tile "$card" 0 0 460 468 282 150 || fail "the buttons of $count children cover the title's card"
        [ "$count" = 6 ] && break
        stop_album
    done
    # Space starts the first.
    start_playing space
    logged "OpenChildAlbum: owl in " || fail "space did not open the first child's album"
    quit_album
}
child_sticker() {
    case $1 in owl) echo 30 ;; fox) echo 198 ;; cat) echo 10 ;; dog) echo 1 ;; bee) echo 0 ;; frog) echo 87 ;; esac
}

# The program in a folder that cannot be written: the album lives in the roaming folder of a
# prefix of its own (no other test may find an album there), and keeps every sticker.
case_read_only_program_folder() {
    local prefix="$E2E_BIN/wineprefix-roaming" dir roaming appdata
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
    appdata="$(winepath -u "$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')" 2>/dev/null)"
    # An empty answer would make the folder below "/Pastelle 2": never remove that.
    case "$appdata" in
    "$prefix"/*) ;;
    *) fail "the roaming folder \"$appdata\" is not in the test's prefix" ;;
    esac
    roaming="$appdata/Pastelle 2"
    ALBUM_LOG="$roaming/log.txt"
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
    # The log goes where the albums are: the program's folder keeps nothing.
    ALBUM_DIR=$roaming logged "PlaceAlbums: the albums are kept in C:\\users\\" ||
        fail "the albums are not kept in the roaming folder, or the log is not there"
    [ ! -e "$dir/log.txt" ] || fail "a log was made beside the program"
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
    local lnk out
    lnk="$(wine cmd /c echo %USERPROFILE% 2>/dev/null | tr -d '\r')\\Desktop\\Pastelle 2 - fox.lnk"
    click_control "Desktop shortcut"
    # The album's log tells when the click is answered and how; only then is the file looked
    # for, and a failure shows that log.
    wait_for "the album to make fox's shortcut" 30 shortcut_told fox
    log_has "MakeChildShortcut: fox made" || fail "the album could not make fox's shortcut"
    [ -f "$(winepath -u "$lnk" 2>/dev/null)" ] || fail "fox's shortcut is not on the desktop"
    close_parents_window
    expect_exit 0
    out=$(probe shortcut "$lnk")
    [ "$(sed -n 's/^arguments //p' <<<"$out")" = "/child fox" ] || fail "fox's shortcut gives: $out"
    grep -qi '^icon .*\\Pastelle 2\\icons\\fox.ico,0$' <<<"$out" || fail "fox's shortcut wears: $out"
    [ -s "$roaming/icons/fox.ico" ] || fail "fox's icon was not made in the roaming folder"

    # The folder can be written again: the roaming album, with the newest stickers, stays the
    # album, and the older options beside the program are not taken back.
    chattr -i "$dir"
    ALBUM_LOG=""
    : >"$dir/log.txt"
    start_album "$dir"
    start_playing Return
    expect_counter 222
    quit_album
    logged "PlaceAlbums: the albums are kept in C:\\users\\" ||
        fail "the album beside the program was preferred over the roaming one"
    [ ! -e "$dir/save002/page00.sav" ] || fail "an album was started beside the program"

    # Another copy, in a folder that can be written and with no album beside it, starts its
    # own album there, never this copy's roaming one.
    local other
    other=$(new_album_dir other-copy)
    start_album "$other"
    start_playing Return
    expect_counter 224
    quit_album
    logged "PlaceAlbums: the albums are kept in C:\\users\\" &&
        fail "another copy took this copy's roaming album"
    ALBUM_DIR=$roaming expect_file save002/page00.sav expected_used "$A" "$B"
    ALBUM_DIR=$dir
}

shortcut_told() { log_has "MakeChildShortcut: $1 made" || log_has "MakeChildShortcut: $1 failed"; }

# The parents' window on its own, as its entry opens it.
parents_alone() {
    ALBUM_DIR=$1
    (cd "$1" && PASTELLE_LOG=1 exec wine Pastelle2.exe /parents >/dev/null 2>&1) &
    ALBUM_PID=$!
    wait_for "the parents' window on its own" 20 parents_window_open
}

# Fox's album started afresh in the parents' window, after a yes: the old one is kept aside
# where a removal keeps it, fox opens an empty album and owl's never changes.
case_album_afresh() {
    local dir owl
    dir=$(two_children afresh)
    start_album "$dir"
    start_playing Return
    stick_home "$B"
    quit_album
    owl=$(fingerprint "$dir/save002")
    cp -r "$dir/save002" "$dir/albums/fox/"

    parents_alone "$dir"
    click_control "Start this album afresh"
    box_says "Start the album of fox afresh?" || fail "no question before fox's album starts afresh"
    answer_box Yes
    close_parents_window
    expect_exit 0
    expect_file albums/fox.removed/save002/page00.sav expected_used "$B"
    [ -e "$dir/albums/fox/save002/page00.sav" ] && fail "fox's old pages are still in fox's album"
    [ "$(fingerprint "$dir/save002")" = "$owl" ] || fail "owl's album changed"
    [ "$(line_children "$dir")" = "owl fox" ] || fail "the children changed"

    start_album "$dir"
    open_by_picture 1 2
    expect_counter 224
    quit_album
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
    # Dog has not played yet: the kit shows an empty album.
    "$KIT" show-save "$dir" dog | grep -qx "used: none" || fail "the kit does not show dog's new album"

    start_album "$dir"
    sleep 1
    button_wears 1 1 2 || fail "dog's button does not wear the dog"
    open_by_picture 1 2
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

    # Dog's picture again: the kept album is offered and comes back, with its sticker.
    parents_alone "$dir"
    click_control "Add a child's album"
    box_says "The album of dog was removed before and is kept." || fail "dog's kept album is not offered"
    keep_shot_now parents-kept-album-offered
    answer_box Yes
    expect_setting children "bee dog"
    close_parents_window
    expect_exit 0
    expect_file albums/dog/save002/page00.sav expected_used "$A"
    [ -e "$dir/albums/dog.removed" ] && fail "dog's kept album is still kept aside"
    start_album "$dir"
    open_by_picture 1 2
    expect_counter 223
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    quit_album
}

# A child's album follows the child's name: the line turned round, a name that is no child's
# on the command line (the title's choice, never a path), and one child left.
case_by_name_never_by_place() {
    local dir
    dir=$(new_album_dir by-name)
    album_holding "$dir" "$B"
    album_holding "$dir/albums/fox" "$A"
    printf 'music = off\r\nchildren = owl fox\r\n' >"$dir/settings02.ini"
    # The first start ties today's album to owl.
    parents_alone "$dir"
    close_parents_window
    expect_exit 0
    printf 'music = off\r\nchildren = fox owl\r\n' >"$dir/settings02.ini"
    start_album_with "$dir" /child owl
    start_playing button
    expect_counter 223
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    quit_album
    # A name that is no child's lets the child choose; fox is first now.
    local name
    for name in ../x CON; do
        start_album_with "$dir" /child "$name"
        sleep 1
        logged "PlaceAlbums: \"$name\" is no child of the album; the title lets the child choose" ||
            fail "/child $name was not logged"
        open_by_picture 0 2
        expect_counter 223
        expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
        quit_album
    done
    [ ! -e "$dir/x" ] && [ ! -e "$dir/albums/x" ] && [ ! -e "$dir/albums/CON" ] ||
        fail "a folder was made from the name"
    # One child: the one album, theirs, whatever the name asks.
    printf 'children = owl\r\n' >"$dir/settings02.ini"
    start_album_with "$dir" /child fox
    start_playing button
    expect_counter 223
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    quit_album
}

# A removal that cannot write the settings changes nothing and says so.
case_failed_removal_is_told() {
    local dir before
    dir=$(new_album_dir failed-removal)
    album_holding "$dir" "$B"
    album_holding "$dir/albums/dog" "$A"
    printf 'children = bee dog\r\n' >"$dir/settings02.ini"
    before=$(fingerprint "$dir")
    chattr +i "$dir/settings02.ini" 2>/dev/null ||
        skip_case "chattr +i is not possible here (it needs root on a file system that keeps the flag)"
    # shellcheck disable=SC2064 # the file as it is now: the case's locals are gone at exit
    trap "chattr -i '$dir/settings02.ini'" EXIT
    parents_alone "$dir"
    click_control "Remove this child's album"
    answer_box Yes
    box_says "Nothing was changed: the settings file cannot be written." ||
        fail "the parent is not told that the removal was not done"
    keep_shot_now parents-removal-not-done
    answer_box OK
    close_parents_window
    expect_exit 0
    chattr -i "$dir/settings02.ini"
    trap - EXIT
    [ "$(fingerprint "$dir" | grep -v '  ./albums/owner.txt$')" = "$before" ] ||
        fail "a removal that was not done changed the albums"
    [ "$(settings)" = "children = bee dog" ] || fail "the settings changed: $(settings)"

    # A removal a kill cut short after dog's album went aside, before the line was written:
    # the next start undoes it and the parents' window says so, once.
    mv "$dir/albums/dog" "$dir/albums/dog.removed"
    printf 'owner = bee\r\nremoving = dog\r\naside = \\albums\\dog.removed\r\n' >"$dir/albums/owner.txt"
    parents_alone "$dir"
    told_once "The removal of the album of dog was cut short last time and is not done: dog keeps the album."
    close_parents_window
    expect_exit 0
    [ "$(fingerprint "$dir" | grep -v '  ./albums/owner.txt$')" = "$before" ] ||
        fail "the cut-short removal was not undone"
}

# --- the kill soak: adding, removing and reordering children, killed at their file work ---

# Kills the parents' window at the n-th file made, moved or removed anywhere in the program's
# folder (its log aside), as a power cut would stop it.
kill_at_change() {
    kill_at_event '*' "$1" -r -e create -e moved_to -e moved_from -e delete "$ALBUM_DIR"
}

line_children() { sed -n 's/^children = //p' <"$1/settings02.ini" | tr -d '\r'; }
kit_used() { "$KIT" show-save "$@" 2>/dev/null | sed -n 's/^used: //p'; }

# What every child opens, after the parents' window's start has settled what a kill left:
# each child who had an album has it, a child added again has their kept album or a new one,
# and every album ever made lies somewhere exactly once. A child with no album yet is given
# one, as playing would.
soak_check() {
    local dir=$1 child got now=() all=() found=() folder m
    read -r -a now <<<"$(line_children "$dir")"
    for child in "${LAST_LINE[@]}"; do
        if [[ " ${now[*]} " != *" $child "* ]] && [ -n "${MARK[$child]:-}" ]; then
            KEPT[$child]="${KEPT[$child]:-} ${MARK[$child]}"
            unset "MARK[$child]"
        fi
    done
    for child in "${now[@]}"; do
        got=$(kit_used "$dir" "$child")
        if [[ " ${LAST_LINE[*]} " == *" $child "* ]]; then
            [ "$got" = "${MARK[$child]:-none}" ] || fail "$child opens '$got', not their own '${MARK[$child]:-none}'"
        elif [ "$got" != none ]; then
            [[ " ${KEPT[$child]:-} " == *" $got "* ]] || fail "$child, added again, opens '$got'"
            KEPT[$child]=$(tr ' ' '\n' <<<"${KEPT[$child]}" | grep -vx "$got" | tr '\n' ' ')
            MARK[$child]=$got
        fi
        if [ -z "${MARK[$child]:-}" ]; then
            m=${FREE_MARKS[0]}
            FREE_MARKS=("${FREE_MARKS[@]:1}")
            mkdir -p "$dir/albums/$child"
            album_holding "$dir/albums/$child" "$m"
            MARK[$child]=$m
        fi
    done
    for m in "${MARK[@]}" ${KEPT[@]+"${KEPT[@]}"}; do all+=($m); done
    while read -r folder; do
        found+=($(kit_used "$folder" | grep -vx none))
    done < <(find "$dir" -path '*/save002/page00.sav' | sed 's|/save002/page00.sav$||')
    [ "$(printf '%s\n' "${found[@]}" | sort -n)" = "$(printf '%s\n' "${all[@]}" | sort -n)" ] ||
        fail "albums lost or doubled: found ${found[*]}, made ${all[*]}"
    LAST_LINE=("${now[@]}")
}

# Waits for the parents' window to be killed or to finish its work; answers the kept album's
# offer by the answer given; closes the window when it is still open.
soak_finish() {
    local answer=$1 i
    for i in $(seq 1 20); do
        album_running || break
        if box_over_parents 2>/dev/null; then
            answer_box "$answer"
            answer=Yes
        fi
        sleep 0.1
    done
    end_parents_after_watch
}


# Opens the parents' window; a removal that a kill cut short (the owner record still says
# where an album was going) is told as it opens.
soak_open() {
    local cut=no
    grep -q '^removing = ' "$1/albums/owner.txt" 2>/dev/null && cut=yes
    parents_alone "$1"
    if [ "$cut" = yes ]; then
        told_once "was cut short last time"
        CUTS_TOLD=$((CUTS_TOLD + 1))
    fi
}

case_kill_soak() {
    command -v inotifywait >/dev/null || skip_case "inotifywait (inotify-tools) is missing"
    local dir round rounds=${PASTELLE_CHILDREN_KILLS:-6} count turned
    dir=$(new_album_dir soak)
    local -A MARK=() KEPT=()
    FREE_MARKS=($(seq 30 223))
    album_holding "$dir" 0
    album_holding "$dir/albums/dog" 1
    album_holding "$dir/albums/cat" 10
    MARK=([bee]=0 [dog]=1 [cat]=10)
    printf 'music = off\r\nchildren = bee dog cat\r\n' >"$dir/settings02.ini"
    LAST_LINE=(bee dog cat)
    CUTS_TOLD=0
    # The first start ties today's album to bee, the first child.
    parents_alone "$dir"
    close_parents_window
    expect_exit 0
    for round in $(seq 1 "$rounds"); do
        # The line turned round by hand, as a parent may edit it.
        turned=$(line_children "$dir" | tr ' ' '\n' | shuf | tr '\n' ' ')
        printf 'music = off\r\nchildren = %s\r\n' "$turned" >"$dir/settings02.ini"
        soak_open "$dir"
        soak_check "$dir"
        count=${#LAST_LINE[@]}
        # A removal changes a dozen files or so, an addition a few; some of each run whole.
        if [ "$count" -ge 6 ] || { [ "$count" -ge 2 ] && [ $((RANDOM % 2)) -eq 0 ]; }; then
            say "round $round: remove ${LAST_LINE[$((count - 1))]} of ${LAST_LINE[*]}"
            kill_at_change $((RANDOM % 14 + 1))
            click_control "Remove this child's album"
            answer_box Yes
            soak_finish Yes
        else
            say "round $round: add to ${LAST_LINE[*]}"
            kill_at_change $((RANDOM % 6 + 1))
            click_control "Add a child's album"
            soak_finish "$([ $((RANDOM % 3)) -eq 0 ] && echo No || echo Yes)"
        fi
    done
    soak_open "$dir"
    soak_check "$dir"
    close_parents_window
    expect_exit 0
    say "$CUTS_TOLD removals cut short were finished or undone, and said so"
    # Every child opens their own album on the screen too.
    local child m
    for child in "${LAST_LINE[@]}"; do
        start_album_with "$dir" /child "$child"
        start_playing button
        expect_counter 223
        m=${MARK[$child]}
        [ "${HOME_PAGE[$m]}" -ne 1 ] || expect_sticker_at "$m" "${HOME_X[$m]}" "${HOME_Y[$m]}"
        quit_album
    done
}

run_case case_by_name_never_by_place
run_case case_failed_removal_is_told
run_case case_two_albums_never_touch
run_case case_title_wears_the_pictures
run_case case_add_and_remove_children
run_case case_album_afresh
run_case case_read_only_program_folder
run_case case_kill_soak

finish_cases "children test"
