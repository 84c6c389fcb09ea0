#!/usr/bin/env bash
# The setup program as a family uses it, in a fresh Wine prefix on a display of its own with a
# window manager: a silent install, the installed files, shortcuts and uninstall entry and
# the version the file's properties show; the installed album played from its folder, losing
# the front to another window and coming back by a click and by Alt+Tab; installing again
# over it; a silent removal that keeps the child's album; a removal through its pages that
# takes the album too; and, in a prefix of its own, the silent install for all users a school
# makes (Program Files, the all-users menu and desktop, the machine's uninstall entry) and its
# silent removal, which keeps this user's albums and never touches another user's folder.
#
#   install_test.sh <windows build folder> <probe.exe> <version> <publisher>
#
# Its prefix is its own (a Wine desktop window of the album's size, as ./scripts/play runs
# it on a desktop), so it needs neither the build's prefix nor the shared display.

source "$(dirname "$0")/harness.sh"
BIN=$1 PROBE_EXE=$2 VERSION=$3 PUBLISHER=$4
SETUP="$BIN/Pastelle2-Setup.exe"
if [ ! -f "$SETUP" ]; then
    echo "SKIP: $SETUP was not built (makensis is missing)"
    exit 77
fi

# shellcheck source=../../scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
set +e
E2E_OUT="$BIN/e2e-out/install_test"
WORK=$(mktemp -d /tmp/pastelle-setup.XXXXXX)
OPENBOX_PID=""
finish() {
    e2e_teardown
    [ -n "$OPENBOX_PID" ] && kill "$OPENBOX_PID" 2>/dev/null
    wineserver -k 2>/dev/null
    stop_xvfb
    rm -rf "$WORK"
}
trap finish EXIT

start_own_desktop "$WORK"
log "a fresh Wine prefix"
wine_env "$WORK/prefix" 1024x768 2>/dev/null
e2e_setup "$BIN" "$PROBE_EXE"
trap finish EXIT
# Shortcuts made in the prefix stay there, off the machine's own menus.
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winemenubuilder.exe=d"

# The album runs inside the Wine desktop window, so its windows are found through the probe.
main_window_shown() { probe windows | grep -q ' KRVClass02 '; }
desktop_window() { xdotool search --name 'Wine desktop' | head -n1; }

winvar() { wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r'; }
INST_WIN="$(winvar LOCALAPPDATA)\\Programs\\Pastelle 2"
INST=$(winepath -u "$INST_WIN" 2>/dev/null)
MENU_LNK="$(winvar APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Pastelle 2.lnk"
DESK_LNK="$(winvar USERPROFILE)\\Desktop\\Pastelle 2.lnk"
PARENTS_MENU_LNK="$(winvar APPDATA)\\Microsoft\\Windows\\Start Menu\\Programs\\Pastelle 2 for parents.lnk"
PARENTS_DESK_LNK="$(winvar USERPROFILE)\\Desktop\\Pastelle 2 for parents.lnk"
KEY='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pastelle2'
PROGRAM_FILES="Pastelle2.exe KRV02.mid ReadMe.txt Uninstall.exe data002/s0101.dat"
say "install folder: $INST_WIN"

unix_of() { winepath -u "$1" 2>/dev/null; }
lower() { tr '[:upper:]' '[:lower:]' <<<"$1"; }
# One value of the uninstall entry.
entry() { wine reg query "$KEY" /v "$1" 2>/dev/null | tr -d '\r' | awk -v v="$1" '$1 == v { $1 = ""; $2 = ""; sub(/^  /, ""); print }'; }

# Stickers of sheet 1 at home on the first page, lying wholly on it.
read -r A B <<<"$(pick_two 1)"
[ -n "$A" ] && [ -n "$B" ] || { echo "FAIL: no two stickers of sheet 1 fit the first page"; exit 1; }
# Does sticker i at its home overlap the page rectangle (x, y, w, h)?
home_overlaps() {
    local i=$1 x=$2 y=$3 w=$4 h=$5 sw sh
    read -r sw sh <<<"$(picture_size "$(sprite_file "$i")")"
    [ "${HOME_X[$i]}" -lt $((x + w)) ] && [ $((HOME_X[$i] + sw)) -gt "$x" ] &&
        [ "${HOME_Y[$i]}" -lt $((y + h)) ] && [ $((HOME_Y[$i] + sh)) -gt "$y" ]
}

start_installed() {
    start_album "$INST"
    start_playing Return
}

case_silent_install() {
    timeout 120 wine "$SETUP" /S >/dev/null 2>&1 || fail "the setup program failed (code $?)"
    local f
    for f in $PROGRAM_FILES; do
        [ -f "$INST/$f" ] || fail "$f is not in the install folder"
    done
    cmp -s "$BIN/Pastelle2.exe" "$INST/Pastelle2.exe" || fail "the installed program is not the built one"
    diff -rq "$BIN/data002" "$INST/data002" >/dev/null || fail "the installed data002 differs from the built one"
    grep -q $'\r$' "$INST/ReadMe.txt" || fail "the read-me has no Windows line endings"
    [ -e "$INST/save002" ] && fail "the setup program made an album"
    # The music test's recording winmm.dll is test equipment, never shipped.
    ls "$INST" | grep -qi '\.dll$' && fail "the install folder holds a DLL: $(ls "$INST" | grep -i '\.dll$')"

    local lnk out args
    for lnk in "$MENU_LNK" "$DESK_LNK" "$PARENTS_MENU_LNK" "$PARENTS_DESK_LNK"; do
        [ -f "$(unix_of "$lnk")" ] || fail "no shortcut $lnk"
        out=$(probe shortcut "$lnk")
        args=""
        case $lnk in *"for parents.lnk") args=/parents ;; esac
        [ "$(sed -n 's/^arguments //p' <<<"$out")" = "$args" ] ||
            fail "$lnk gives '$(sed -n 's/^arguments //p' <<<"$out")', expected '$args'"
        [ "$(lower "$(sed -n 's/^target //p' <<<"$out")")" = "$(lower "$INST_WIN\\Pastelle2.exe")" ] ||
            fail "$lnk starts '$(sed -n 's/^target //p' <<<"$out")'"
        [ "$(lower "$(sed -n 's/^folder //p' <<<"$out")")" = "$(lower "$INST_WIN")" ] ||
            fail "$lnk starts in '$(sed -n 's/^folder //p' <<<"$out")'"
        [ "$(lower "$(sed -n 's/^icon //p' <<<"$out")")" = "$(lower "$INST_WIN\\Pastelle2.exe,0")" ] ||
            fail "$lnk shows the icon '$(sed -n 's/^icon //p' <<<"$out")'"
    done

    local name want
    while IFS='|' read -r name want; do
        [ "$(entry "$name")" = "$want" ] || fail "uninstall entry $name is '$(entry "$name")', expected '$want'"
    done <<EOF
DisplayName|Pastelle 2
DisplayIcon|$INST_WIN\\Pastelle2.exe,0
DisplayVersion|$VERSION
Publisher|$PUBLISHER
UninstallString|"$INST_WIN\\Uninstall.exe"
QuietUninstallString|"$INST_WIN\\Uninstall.exe" /S
NoModify|0x1
NoRepair|0x1
EOF
    local size
    size=$(($(entry EstimatedSize)))
    local actual=$(($(du -sk "$INST" | cut -f1)))
    [ "$size" -gt $((actual / 2)) ] && [ "$size" -lt $((actual * 2)) ] ||
        fail "EstimatedSize $size KB for $actual KB installed"

    # What the file's properties show.
    out=$(probe version "$INST_WIN\\Pastelle2.exe")
    while IFS='|' read -r name want; do
        grep -qxF "$name $want" <<<"$out" || fail "version resource: no '$name $want' in: $(tr '\n' ';' <<<"$out")"
    done <<EOF
fixed|$VERSION.0
ProductName|Pastelle 2
FileVersion|$VERSION
ProductVersion|$VERSION
CompanyName|$PUBLISHER
EOF
    grep -q '^FileDescription .' <<<"$out" || fail "the version resource has no file description"
    out=$(probe manifest "$INST_WIN\\Pastelle2.exe")
    grep -q 'level="asInvoker"' <<<"$out" || fail "the manifest does not run the album as the invoker"
    grep -q '<dpiAwareness[^>]*>PerMonitorV2' <<<"$out" || fail "the manifest does not declare the display scale"
    grep -q 'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"' <<<"$out" ||
        fail "the manifest names no current Windows"
    return 0
}

case_play_installed() {
    start_installed
    click_button 1015
    take_sticker "$A"
    sleep 1
    if dialog_open; then
        key Return
        dialog_closes
    fi
    drag_to "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    xdotool click 1
    expect_file_soon save002/page00.sav expected_used "$A"
    expect_counter 223
    # While the album is open the setup program leaves it alone and says it failed.
    timeout 60 wine "$SETUP" /S >/dev/null 2>&1 && fail "the setup program ran over the open album"
    album_running || fail "the setup program ended the open album"
    quit_album
    expect_file save002/page01.sav expected_page "$(record "$A" 11)"
    expect_file options02.dta expected_options 0
}

# The album behind another window: a click on it and Alt+Tab bring it back whole.
case_front_lost_and_back() {
    start_installed
    local vd other
    vd=$(desktop_window)
    [ -n "$vd" ] || fail "no Wine desktop window"
    local x y
    read -r x y <<<"$(away_from "$B" 220)"
    carry_to "$B" "$x" "$y"
    keep_shot front-1-carrying

    xmessage -geometry 320x120+300+300 "another window" >/dev/null 2>&1 &
    local xm=$!
    other=$(xdotool search --sync --name '^xmessage$' | head -n1)
    xdotool windowactivate --sync "$other" 2>/dev/null
    wait_for "the other window in front" 10 active_is "$other"
    keep_shot_now front-2-other-window
    # Still whole behind it, not shrunk to a stub.
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$vd")"
    [ "$WIDTH" = 1024 ] && [ "$HEIGHT" = 768 ] || fail "the album is ${WIDTH}x${HEIGHT} behind the other window"

    # A click on the page beside the other window, far from the sticker's home: the sticker
    # hanging there goes back to its sheet.
    local cx cy spot
    for spot in "150 150" "850 150" "150 600" "850 600"; do
        read -r cx cy <<<"$spot"
        home_overlaps "$B" $((cx - 200)) $((cy - 200)) 220 220 || break
    done
    click_at "$cx" "$cy" 0.3
    wait_for "the album in front after a click" 10 active_is "$vd"
    park_mouse
    # Where the other window was, the page shows again.
    for spot in "210 210" "400 210" "210 270" "400 270"; do
        read -r x y <<<"$spot"
        home_overlaps "$A" "$x" "$y" 120 60 || break
    done
    expect_page_background 0 "$x" "$y"
    keep_shot front-3-back-by-click
    # The carried sticker went back to its sheet; the album is as it was.
    expect_button_face "$(button_of "$B")" "$B" 0
    expect_counter 223
    expect_file save002/page00.sav expected_used "$A"

    xdotool windowactivate --sync "$other" 2>/dev/null
    wait_for "the other window in front again" 10 active_is "$other"
    xdotool key alt+Tab
    wait_for "the album in front after Alt+Tab" 10 active_is "$vd"
    kill "$xm" 2>/dev/null

    # Still playing: B sticks at its home.
    stick_at_home "$B"
    expect_file_soon save002/page00.sav expected_used "$A" "$B"
    expect_counter 222
    quit_album
}
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

ALBUM_FILES="save002 options02.dta"
keep_album_copy() { (cd "$INST" && cp -r $ALBUM_FILES "$WORK/") || fail "the album is not there to keep"; }
album_as_kept() {
    local f
    for f in $ALBUM_FILES; do
        diff -r "$WORK/$f" "$INST/$f" >/dev/null || fail "$1: $f changed or went"
    done
}

case_install_over_and_remove() {
    ALBUM_DIR=$INST
    keep_album_copy
    timeout 120 wine "$SETUP" /S >/dev/null 2>&1 || fail "the setup program failed over the installed one"
    album_as_kept "installing again"
    [ "$(entry DisplayVersion)" = "$VERSION" ] || fail "no uninstall entry after installing again"

    # The remover copies itself away and runs from there: wait for its work to show.
    timeout 60 wine "$INST_WIN\\Uninstall.exe" /S >/dev/null 2>&1
    ALLOW_EXIT=1 wait_for "the program to go" 30 program_gone
    local f
    for f in $PROGRAM_FILES data002; do
        [ -e "$INST/$f" ] && fail "$f is still in the install folder"
    done
    [ -e "$(unix_of "$MENU_LNK")" ] && fail "the Start-menu shortcut is still there"
    [ -e "$(unix_of "$DESK_LNK")" ] && fail "the desktop shortcut is still there"
    [ -e "$(unix_of "$PARENTS_MENU_LNK")" ] && fail "the parents' Start-menu shortcut is still there"
    [ -e "$(unix_of "$PARENTS_DESK_LNK")" ] && fail "the parents' desktop shortcut is still there"
    wine reg query "$KEY" >/dev/null 2>&1 && fail "the uninstall entry is still there"
    album_as_kept "removing the program"
    return 0
}
# Back again, the kept album is there; removed through its pages with "Also remove the
# album" ticked, nothing of it stays.
case_reinstall_and_remove_all() {
    ALBUM_DIR=$INST
    local ALLOW_EXIT=1 # no album runs here
    timeout 120 wine "$SETUP" /S >/dev/null 2>&1 || fail "the setup program failed after a removal"
    album_as_kept "installing after a removal"
    # What the album makes besides its pages, as it names it: the parents' settings (and a
    # copy of a file that was no text), the children's icons and their desktop shortcuts.
    local desk f
    desk=$(dirname "$(unix_of "$DESK_LNK")")
    printf 'children = bee fox\r\n' >"$INST/settings02.ini"
    printf 'x\0' >"$INST/settings02.ini.unread"
    mkdir -p "$INST/icons"
    for f in bee fox; do
        printf 'icon' >"$INST/icons/$f.ico"
        cp "$desk/Pastelle 2.lnk" "$desk/Pastelle 2 - $f.lnk"
    done
    # A parent's own shortcut is no child's: it stays.
    cp "$desk/Pastelle 2.lnk" "$desk/Pastelle 2 - homework.lnk"
    (cd "$INST" && wine Uninstall.exe >/dev/null 2>&1 &)
    wait_for "the remover's first page" 20 remover_shows "*Next*"
    key Return
    wait_for "the page about the album" 10 remover_shows "Also remove the album*"
    local line x y w h
    line=$(probe texts "$DLG_HWND" | awk '$1 == "child" && $4 == "Button" && $10 == "Also"' | head -n1)
    read -r _ _ _ _ x y w h _ <<<"$line"
    [ -n "$h" ] || fail "no box to tick for the album"
    xdotool mousemove $((x + 7)) $((y + h / 2)) click 1
    keep_shot_now remove-album-ticked
    key Return
    wait_for "the install folder to go" 30 folder_gone
    key Return
    [ -e "$(unix_of "$DESK_LNK")" ] && fail "the desktop shortcut is still there"
    for f in bee fox; do
        [ -e "$desk/Pastelle 2 - $f.lnk" ] && fail "$f's desktop shortcut is still there"
    done
    [ -e "$desk/Pastelle 2 - homework.lnk" ] || fail "a shortcut that is no child's was removed"
    rm -f "$desk/Pastelle 2 - homework.lnk"
    return 0
}
folder_gone() { [ ! -e "$INST" ]; }
# The remover's window shows a button with this text (a pattern).
remover_shows() {
    dialog_open || return 1
    [ "$DLG_TITLE" = "Pastelle 2 Uninstall" ] || return 1
    # shellcheck disable=SC2053
    probe texts "$DLG_HWND" | awk '$1 == "child" && $4 == "Button"' | cut -d' ' -f10- |
        while read -r text; do [[ $text == $1 ]] && exit 0; done
}

case_all_users_silent() {
    wineserver -k 2>/dev/null
    wine_env "$WORK/prefix-all" 1024x768 2>/dev/null
    # This prefix's server is the case's own: it ends with the case, as the case ends.
    trap 'wineserver -k 2>/dev/null' EXIT
    local pf pf_win menu desk other roaming key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pastelle2'
    pf_win="$(winvar ProgramW6432)\\Pastelle 2"
    pf=$(unix_of "$pf_win")
    menu="$(winvar ProgramData)\\Microsoft\\Windows\\Start Menu\\Programs\\Pastelle 2.lnk"
    desk="$(winvar PUBLIC)\\Desktop\\Pastelle 2.lnk"
    roaming="$(unix_of "$(winvar APPDATA)")/Pastelle 2"
    say "all users: $pf_win"
    timeout 120 wine "$SETUP" /S /ALLUSERS >/dev/null 2>&1 || fail "the setup program failed for all users (code $?)"
    local f
    for f in $PROGRAM_FILES; do
        [ -f "$pf/$f" ] || fail "$f is not in $pf_win"
    done
    [ -e "$INST/Pastelle2.exe" ] && fail "the install for all users went into the user's folder"
    for f in "$menu" "$desk"; do
        [ -f "$(unix_of "$f")" ] || fail "no shortcut $f"
        [ "$(lower "$(probe shortcut "$f" | sed -n 's/^target //p')")" = "$(lower "$pf_win\\Pastelle2.exe")" ] ||
            fail "$f does not start the program in $pf_win"
    done
    wine reg query "$key" /v DisplayName 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *Pastelle 2$' ||
        fail "no uninstall entry in the machine's list"
    wine reg query "$KEY" >/dev/null 2>&1 && fail "the install for all users made an entry for the user"

    # This user's album, and another user's, before the removal.
    mkdir -p "$roaming/save002"
    expected_used "$A" >"$roaming/save002/page00.sav"
    other="$WINEPREFIX/drive_c/users/another/AppData/Roaming/Pastelle 2/save002"
    mkdir -p "$other"
    expected_used "$B" >"$other/page00.sav"
    cp -r "$roaming" "$WORK/roaming-before"
    cp -r "$other" "$WORK/other-before"

    timeout 60 wine "$pf_win\\Uninstall.exe" /S >/dev/null 2>&1
    local ALLOW_EXIT=1
    wait_for "the program for all users to go" 30 all_users_gone "$pf" "$key"
    for f in "$menu" "$desk"; do
        [ -e "$(unix_of "$f")" ] && fail "the shortcut $f is still there"
    done
    diff -r "$WORK/roaming-before" "$roaming" >/dev/null || fail "the removal changed this user's albums"
    diff -r "$WORK/other-before" "$other" >/dev/null || fail "the removal touched another user's folder"
    return 0
}
all_users_gone() { [ ! -e "$1/Pastelle2.exe" ] && [ ! -e "$1/Uninstall.exe" ] && ! wine reg query "$2" >/dev/null 2>&1; }

program_gone() { [ ! -e "$INST/Uninstall.exe" ] && [ ! -e "$INST/Pastelle2.exe" ] && ! wine reg query "$KEY" >/dev/null 2>&1; }

run_case case_silent_install
[ "$E2E_FAILURES" -eq 0 ] || exit 1
run_case case_play_installed
run_case case_front_lost_and_back
run_case case_install_over_and_remove
run_case case_reinstall_and_remove_all
run_case case_all_users_silent
finish_cases "install test"
