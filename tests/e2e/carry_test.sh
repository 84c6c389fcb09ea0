#!/usr/bin/env bash
# Plays the two ways a child carries a sticker, with real mouse input: pressing a sticker
# button and dragging the sticker out onto the page (the release drops it), and clicking it
# (the next click drops it, also after a double-click on the button, whose second click may
# land a few pixels off the first). A sticker dropped
# away from its home flies back over the frame into its button; screenshots taken during
# the flight show it outside the page.
#
#   carry_test.sh <windows build folder> <probe.exe>

source "$(dirname "$0")/harness.sh"
e2e_setup "$@"

# Stickers of the first sheet at home on the first page, wholly on it.
declare -a ON_FIRST=()
mapfile -t ON_FIRST < <(sheet_one_fitting 1)
[ "${#ON_FIRST[@]}" -ge 3 ] || { echo "FAIL: fewer than three stickers of sheet 1 fit page 1"; exit 1; }
A=${ON_FIRST[0]} B=${ON_FIRST[1]} C=${ON_FIRST[2]}
say "stickers: A=$A B=$B C=$C"

# A place across the page from sticker i's button, so that its flight back is long.
far_from_button() {
    local id x=560 y=420
    id=$(button_of "$1")
    [ "${PLACE_X[$id]}" -gt 512 ] && x=120
    [ "${PLACE_Y[$id]}" -gt 384 ] && y=60
    echo "$x $y"
}

# Pixels that differ between two screenshots outside the page and outside the control
# whose id is given (its own look may change).
frame_changed() {
    local a=$1 b=$2 id=$3 diff="$E2E_WORK/frame-diff.png" x0 y0 x1 y1
    read -r x0 y0 x1 y1 <<<"$PAGE_RECT"
    compare -fuzz 3% -metric AE -highlight-color white -lowlight-color black -compose src \
        "$a" "$b" "$diff" 2>/dev/null
    convert "$diff" -fill black -draw "rectangle $x0,$y0 $x1,$y1" \
        -draw "rectangle ${PLACE_X[$id]},${PLACE_Y[$id]} $((PLACE_X[$id] + PLACE_W[$id] - 1)),$((PLACE_Y[$id] + PLACE_H[$id] - 1))" \
        -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null
}

case_press_drag_release() {
    local dir
    dir=$(played_album press-drag)
    start_album "$dir"
    start_playing Return
    # Out of the button with the button held, across the frame onto the page.
    press_and_pull_out "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    # Held still: nothing is dropped until the release.
    DRAG_SOFT=1 drag_to "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}" || {
        xdotool mouseup 1
        fail "pulled out of its button with the button held, the sticker does not hang on the pointer"
    }
    keep_shot held-over-home
    [ -f "$dir/save002/page00.sav" ] && cmp -s "$dir/save002/page00.sav" <(expected_used "$A") &&
        fail "the sticker was stuck before the release"
    xdotool mouseup 1
    expect_file_soon save002/page00.sav expected_used "$A"
    expect_file "$(page_file 0)" expected_page "$A ${HOME_X[$A]} ${HOME_Y[$A]} 11 0"
    expect_counter 223
    park_mouse
    expect_sticker_at "$A" "${HOME_X[$A]}" "${HOME_Y[$A]}"
    expect_button_face "$(button_of "$A")" "$A" 4

    # Pulled out and released away from its home: it flies back and can be taken again.
    local ax ay
    read -r ax ay <<<"$(away_from "$B")"
    press_and_pull_out "$B" "$ax" "$ay"
    drag_to "$B" "$ax" "$ay"
    xdotool mouseup 1
    park_mouse
    expect_button_face "$(button_of "$B")" "$B" 0
    expect_file save002/page00.sav expected_used "$A"
    keep_shot after-press-drag-release
    stop_album
}

# Double-clicks sticker i's button, the second click dx, dy pixels from the first (a small
# hand shakes); the sticker hangs on the pointer and a click at its home sticks it.
double_click_picks() {
    local i=$1 dx=$2 dy=$3 bx by
    read -r bx by <<<"$(button_middle "$(button_of "$i")")"
    xdotool mousemove "$bx" "$by"
    sleep 0.2
    xdotool click 1
    sleep 0.1
    xdotool mousemove $((bx + dx)) $((by + dy)) click 1
    # One sticker hangs on the pointer: the second click did not drop it.
    DRAG_SOFT=1 drag_to "$i" $((HOME_X[$i] + 40)) $((HOME_Y[$i] + 30)) ||
        fail "a double-click $dx,$dy px apart dropped sticker $i"
    keep_shot "carried-after-double-click-$dx-$dy"
    drag_to "$i" $((HOME_X[$i] + 6)) $((HOME_Y[$i] - 5))
    xdotool click 1
}

case_double_click() {
    local dir
    dir=$(played_album double-click)
    start_album "$dir"
    start_playing Return
    double_click_picks "$B" 0 0
    expect_file_soon save002/page00.sav expected_used "$B"
    expect_counter 223
    park_mouse
    expect_sticker_at "$B" "${HOME_X[$B]}" "${HOME_Y[$B]}"
    expect_button_face "$(button_of "$B")" "$B" 4
    # The system's rectangle is a few pixels; a child's second click lands 5 px off.
    double_click_picks "$C" 5 0
    expect_file_soon save002/page00.sav expected_used "$B" "$C"
    expect_counter 222
    park_mouse
    expect_sticker_at "$C" "${HOME_X[$C]}" "${HOME_Y[$C]}"
    no_assertions
    stop_album
}

case_fly_back() {
    local dir ax ay id
    dir=$(played_album fly-back)
    start_album "$dir"
    start_playing Return
    id=$(button_of "$C")
    read -r ax ay <<<"$(far_from_button "$C")"
    local bx0=${PLACE_X[$id]} by0=${PLACE_Y[$id]} result attempt
    local bx1=$((bx0 + PLACE_W[$id] - 1)) by1=$((by0 + PLACE_H[$id] - 1))
    local most last frames
    # The sticker crosses the frame in a few hundredths of a second; on a busy machine the
    # screen may be read too seldom to catch it, so a flight that was not seen is flown again.
    for attempt in 1 2 3; do
        click_button "$id"
        drag_to "$C" "$ax" "$ay"
        # The click that drops it, and the screen asked for again and again during the flight.
        result=$(python3 "$(dirname "$0")/flight_frames.py" 1.5 "$E2E_WORK/flight" \
            "$PAGE_RECT;$bx0 $by0 $bx1 $by1" 0 xdotool click 1) ||
            fail "the screen could not be watched"
        read -r most last frames <<<"$result"
        [ "$most" -ge 200 ] && break
        say "flight $attempt: $frames pictures, $most frame pixels covered; flown again"
        sleep 1
    done
    convert "$E2E_WORK/flight-most.ppm" "$E2E_OUT/mid-flight.png"
    convert "$E2E_WORK/flight-first.ppm" "$E2E_WORK/flight-first.png"
    say "$frames pictures of the flight; the most frame pixels covered by the sticker in one: $most"
    [ "$most" -ge 200 ] || fail "no picture shows the sticker over the frame during its flight ($most pixels)"
    # Early in the flight the button still shows its sticker taken (look 3, with its mark
    # when the sticker belongs on this page).
    local taken
    taken=$(button_face_tile "$id" "$C" 3) || fail "no picture for sticker button $id"
    SHOT="$E2E_WORK/flight-first.png"
    # shellcheck disable=SC2086
    shows_tile $taken "${PLACE_X[$id]}" "${PLACE_Y[$id]}" ||
        fail "the button shows its sticker again before the sticker has flown back ($MISMATCH/1000 pixels differ)"
    # Once it has landed, the frame is as it was.
    local before="$E2E_WORK/before-flight.png" changed
    convert "$E2E_WORK/flight-before.ppm" "$before" 2>/dev/null
    keep_shot_now after-flight
    changed=$(frame_changed "$before" "$SHOT" "$id")
    [ "$changed" -le 20 ] || fail "the frame is not as before once the flight is over ($changed pixels)"
    park_mouse
    expect_button_face "$id" "$C" 0
    no_assertions
    stop_album
}

run_case case_press_drag_release
run_case case_double_click
run_case case_fly_back

finish_cases "carry test"
