#!/usr/bin/env bash
# Plays the album for the marks that show a child which stickers belong on the page in front
# of it, and for the way to a sticker's page after a sticker of another page flew back. The
# screen is compared pixel by pixel with the data set's faces, with the data set's marks laid
# over exactly the buttons and tabs that the home table and the used stickers call for.
#
#   marks_test.sh <windows build folder> <probe.exe> <folder of the resource pictures>

source "$(dirname "$0")/harness.sh"
e2e_setup "$@"
[ -n "$MARKS_DIR" ] || { echo "SKIP: no folder of resource pictures given"; exit 77; }

# The stickers stuck so far (index -> 1), the sheet shown (1007 to 1014), and the sticker
# hanging on the pointer (its button shows the chosen look) or -1.
declare -A USED=()
SHEET=1007
CARRIED=-1

# --- what the screen must show --------------------------------------------------------------

# "png tx ty w h x y what" lines: every sticker button, every sheet tab and both page buttons
# as they must look now. WAY_PAGE is the page the way leads to, or -1.
WAY_PAGE=-1
expected_screen() {
    local b index state t png tile
    for b in $(seq 0 27); do
        index=$(((SHEET - 1007) * 28 + b))
        state=0
        [ -n "${USED[$index]:-}" ] && state=4
        [ "$index" -eq "$CARRIED" ] && state=3
        echo "$(button_face_tile $((1015 + b)) "$index" "$state") ${PLACE_X[$((1015 + b))]} ${PLACE_Y[$((1015 + b))]} button$((1015 + b))/sticker$index$(marked_sticker "$index" "$state" && echo /marked)"
    done
    for t in $(seq 1007 1014); do
        png=$(picture "$(data_file "$(printf 'b%04d' $((t - 1007 + 4)))")")
        # The current sheet's tab is down (its second tile).
        tile="0 $([ "$t" -eq "$SHEET" ] && echo 65 || echo 0) 60 65"
        if sheet_marked $((t - 1007)); then
            # shellcheck disable=SC2086
            echo "$(marked_tile "$png" $tile SheetMark) 0 0 60 65 ${PLACE_X[$t]} ${PLACE_Y[$t]} tab$t/marked"
        else
            echo "$png $tile ${PLACE_X[$t]} ${PLACE_Y[$t]} tab$t"
        fi
    done
    local lit
    lit=$(way_button)
    for t in 1005 1006; do
        png=$(picture "$(data_file "$([ "$t" -eq 1005 ] && echo b0018 || echo b0002)")")
        if [ "$t" = "$lit" ]; then
            echo "$(marked_tile "$png" 0 0 64 60 PageWayMark) 0 0 64 60 ${PLACE_X[$t]} ${PLACE_Y[$t]} pagebutton$t/lit"
        else
            echo "$png 0 0 64 60 ${PLACE_X[$t]} ${PLACE_Y[$t]} pagebutton$t"
        fi
    done
    # The label's last column lies under the next-page button.
    png=$(picture "$(data_file b0017)")
    if [ "$WAY_PAGE" -ge 0 ]; then
        echo "$(way_label "$png") 0 0 195 40 414 705 label-of-page$SHOWN_PAGE-to-page$WAY_PAGE/lit"
    else
        echo "$png 0 $((40 * (SHOWN_PAGE + 1))) 195 40 414 705 label-of-page$SHOWN_PAGE"
    fi
}

# The lit label: the shown page's label with the small picture of the way's page (as every
# label has its own) beside its number, and the glow over it.
way_label() {
    local png=$1 base="$E2E_WORK/way-label-$SHOWN_PAGE-$WAY_PAGE.png"
    if [ ! -f "$base" ]; then
        convert "$png" -crop "196x40+0+$((40 * (SHOWN_PAGE + 1)))" +repage \
            \( "$png" -crop "44x26+22+$((40 * (WAY_PAGE + 1) + 7))" +repage \) \
            -geometry +142+7 -compose Over -composite "$base" || return 1
    fi
    marked_tile "$base" 0 0 196 40 LabelWayMark
}

# A sheet (0 to 7) holds an unused sticker at home on the shown page.
sheet_marked() {
    local i
    for i in $(seq $(($1 * 28)) $(($1 * 28 + 27))); do
        [ -z "${USED[$i]:-}" ] && [ "${HOME_PAGE[$i]}" -eq $((SHOWN_PAGE + 1)) ] && return 0
    done
    return 1
}

# The page button on the shorter way from the shown page to WAY_PAGE (a tie goes forward).
way_button() {
    [ "$WAY_PAGE" -ge 0 ] && [ "$WAY_PAGE" -ne "$SHOWN_PAGE" ] || return 0
    local forward=$(((WAY_PAGE - SHOWN_PAGE + PAGES) % PAGES))
    if [ "$forward" -le $((PAGES - forward)) ]; then echo 1006; else echo 1005; fi
}

# One screenshot holds every button, tab and the label as they must be; MISSES names the
# ones that differ.
MISSES=""
screen_as_expected() {
    local png tx ty w h x y what
    MISSES=""
    shot
    while read -r png tx ty w h x y what; do
        shows_tile "$png" "$tx" "$ty" "$w" "$h" "$x" "$y" || MISSES+="$what($MISMATCH/1000) "
    done <"$E2E_WORK/expected-screen.txt"
    [ -z "$MISSES" ]
}
expect_screen() {
    local what=$1
    expected_screen >"$E2E_WORK/expected-screen.txt" || fail "no pictures for the expected screen"
    park_mouse
    local end=$((SECONDS + 10))
    until screen_as_expected; do
        [ "$SECONDS" -ge "$end" ] && fail "$what: these differ from what they must show: $MISSES"
        sleep 0.3
    done
    say "$what: $(grep -c '/marked' "$E2E_WORK/expected-screen.txt") marked, $(grep -vc '/marked\|/lit' "$E2E_WORK/expected-screen.txt") plain$([ "$WAY_PAGE" -ge 0 ] && echo ", the way to page $WAY_PAGE lit at $(way_button)")"
    keep_shot "$2"
}

# --- playing --------------------------------------------------------------------------------

show_sheet() {
    click_button "$1"
    SHEET=$1
}
# Turns to the next or previous page by its button; the way ends on its page. The label may
# show the way's page: expect_screen checks it.
turn_page() {
    if [ "$1" = next ]; then
        click_button $NEXT_BUTTON
        SHOWN_PAGE=$(((SHOWN_PAGE + 1) % PAGES))
    else
        click_button $PREVIOUS_BUTTON
        SHOWN_PAGE=$(((SHOWN_PAGE + PAGES - 1) % PAGES))
    fi
    [ "$SHOWN_PAGE" -eq "$WAY_PAGE" ] && WAY_PAGE=-1
    expect_page_background "$SHOWN_PAGE"
}

# A sticker of the shown page, wholly on it, that is the only one of its sheet at home there
# (sticking it takes its tab's mark away); any one wholly on the page if there is none.
lone_sticker() {
    local page=$1 i j n best=""
    for i in $(seq 0 223); do
        fits_page "$i" "$page" || continue
        [ -z "$best" ] && best=$i
        n=0
        for j in $(seq $((i / 28 * 28)) $((i / 28 * 28 + 27))); do
            [ "${HOME_PAGE[$j]}" -eq "$page" ] && n=$((n + 1))
        done
        [ "$n" -eq 1 ] && { echo "$i"; return; }
    done
    echo "$best"
}

# An unused sticker wholly on its page, whose page (counted from 0) passes test "$1".
sticker_on() {
    local i
    for i in $(seq 0 223); do
        [ -z "${USED[$i]:-}" ] && fits_page "$i" "${HOME_PAGE[$i]}" || continue
        "$1" $((HOME_PAGE[$i] - 1)) && [ $((HOME_PAGE[$i] - 1)) -lt "$PAGES" ] && { echo "$i"; return; }
    done
}
two_pages_ahead() { [ "$1" -eq $((SHOWN_PAGE + 2)) ]; }
behind() {
    local back=$(((SHOWN_PAGE - $1 + PAGES) % PAGES))
    [ "$1" -ne "$SHOWN_PAGE" ] && [ "$back" -lt $((PAGES - back)) ]
}
this_page() { [ "$1" -eq "$SHOWN_PAGE" ]; }

# A sticker of a page that passes test "$1" is taken from its sheet and dropped on the shown
# page, where it does not belong: it flies back and the way to its page lights up.
fly_back() {
    local i
    i=$(sticker_on "$1")
    [ -n "$i" ] || fail "no sticker is at home on a page that is $1"
    show_sheet "$(tab_of "$i")"
    carry_to "$i" 380 250
    xdotool click 1
    WAY_PAGE=$((HOME_PAGE[$i] - 1))
    expect_screen "sticker $i of page $WAY_PAGE flew back" "$2"
}

# A child picks a sticker on the wrong page and follows the screen: the sticker flies back, a
# click on the lit label turns straight to its page, where its button wears its heart, and
# there it is stuck. A click counts as one action, and so does a press carried to its
# release; moving the mouse is none.
far_page() {
    local f=$(((${HOME_PAGE[$1]} - 1 - SHOWN_PAGE + PAGES) % PAGES))
    [ "$f" -lt $((PAGES - f)) ] && echo "$f" || echo $((PAGES - f))
}
case_label_way() {
    [ "$PAGES" -ge 4 ] || fail "the data set has $PAGES pages, the way needs four"
    local dir i best="" far=0 f actions=0 lx ly
    dir=$(new_album_dir label-way)
    hint_seen "$dir"
    start_album "$dir"
    start_playing Return
    # The sticker of the sheet shown whose page is the most turns away.
    for i in $(seq 0 27); do
        fits_page "$i" "${HOME_PAGE[$i]}" && [ $((HOME_PAGE[$i] - 1)) -lt "$PAGES" ] || continue
        f=$(far_page "$i")
        [ "$f" -gt "$far" ] && { far=$f; best=$i; }
    done
    [ -n "$best" ] && [ "$far" -ge 2 ] || fail "no sticker of sheet 1 is two pages or more away"
    i=$best
    say "sticker $i belongs on page $((HOME_PAGE[$i] - 1)), $far turns away"

    take_sticker "$i"
    actions=$((actions + 1))
    drag_to "$i" 380 250
    xdotool click 1
    actions=$((actions + 1))
    WAY_PAGE=$((HOME_PAGE[$i] - 1))
    expect_screen "sticker $i flew back, the label lit" label-way-lit
    convert "$SHOT" -crop 196x40+414+705 +repage -scale 400% "$E2E_OUT/label-way-lit-label.png"

    # The label, anywhere on it: straight to the page, the way out, the heart on the button.
    lx=$((414 + 30)) ly=$((705 + 20))
    click_at "$lx" "$ly"
    actions=$((actions + 1))
    SHOWN_PAGE=$WAY_PAGE
    WAY_PAGE=-1
    expect_page_background "$SHOWN_PAGE"
    expect_screen "straight to page $SHOWN_PAGE by the label" label-way-reached

    # Pressed, carried home and let go.
    press_and_pull_out "$i" "${HOME_X[$i]}" "${HOME_Y[$i]}"
    DRAG_SOFT=1 drag_to "$i" "${HOME_X[$i]}" "${HOME_Y[$i]}" || {
        xdotool mouseup 1
        fail "sticker $i does not come along from its button"
    }
    xdotool mouseup 1
    actions=$((actions + 1))
    USED[$i]=1
    expect_file_soon save002/page00.sav expected_used "$i"
    expect_sticker_at "$i" "${HOME_X[$i]}" "${HOME_Y[$i]}"
    expect_screen "sticker $i stuck on its page" label-way-stuck
    [ "$actions" -le 4 ] || fail "sticker $i took $actions actions"
    say "sticker $i, picked $far pages away, stuck in $actions actions"

    # Unlit, the label is only a label.
    click_at "$lx" "$ly"
    sleep 0.5
    expect_page_background "$SHOWN_PAGE"
    expect_screen "a click on the unlit label changes nothing" label-unlit-click
    quit_album
}

case_marks() {
    [ "$PAGES" -ge 4 ] || fail "the data set has $PAGES pages, the way needs four"
    local dir
    dir=$(new_album_dir marks)
    hint_seen "$dir"
    start_album "$dir"
    start_playing Return
    expect_screen "the first page" marks-page-1

    # The next page marks its own stickers; the previous page brings the first one's back.
    turn_page next
    expect_screen "the second page" marks-page-2
    turn_page previous
    expect_screen "the first page again" marks-page-1-again

    # Another sheet: its buttons carry the marks of its stickers of this page.
    local lone
    lone=$(lone_sticker 1)
    [ -n "$lone" ] || fail "no sticker lies wholly on the first page"
    show_sheet "$(tab_of "$lone")"
    expect_screen "sheet $(tab_of "$lone")" marks-other-sheet

    # A stuck sticker loses its mark, and its sheet's tab loses the mark with the last one.
    stick_at_home "$lone"
    USED[$lone]=1
    expect_file_soon save002/page00.sav expected_used "$lone"
    expect_screen "sticker $lone stuck" marks-after-stick

    # A sticker of the page two ahead flies back: the next-page button and the label light
    # up, and stay lit one page on; its page reached, the way goes out and its button is
    # marked there.
    fly_back two_pages_ahead way-lit
    turn_page next
    expect_screen "one page on the way" way-one-page-on
    turn_page next
    [ "$WAY_PAGE" -eq -1 ] || fail "the test lost its way"
    expect_screen "the way's page reached" way-reached

    # The other way round, and out again as soon as another sticker is taken.
    local taken ax ay
    fly_back behind way-back-lit
    # A sticker of this page flying back leaves no way either.
    taken=$(sticker_on this_page)
    show_sheet "$(tab_of "$taken")"
    expect_screen "another sheet, the way still lit" way-after-sheet
    read -r ax ay <<<"$(away_from "$taken")"
    carry_to "$taken" "$ax" "$ay"
    WAY_PAGE=-1
    CARRIED=$taken
    expect_screen "another sticker taken" way-out-on-take
    drag_to "$taken" "$ax" "$ay"
    xdotool click 1
    CARRIED=-1
    expect_screen "a sticker of this page flew back" way-none-for-this-page

    # Clear all gives every sticker of the page back its mark.
    clear_all
    USED=()
    expect_file_soon save002/page00.sav expected_used
    expect_screen "after clear all" marks-after-clear-all

    quit_album
}

run_case case_marks
run_case case_label_way
finish_cases "marks test"
