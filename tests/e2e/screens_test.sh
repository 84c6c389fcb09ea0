#!/usr/bin/env bash
# Plays the album on displays of other sizes than its own, each a virtual display of its own
# sharing one Wine prefix: the album fills the display without changing its mode, whole and
# centred at the largest scale that fits, with the margins in its own pattern. On each the
# album starts, a sticker is taken by a real click on its button's scaled place, carried
# home and stuck, another flies back over the frame, and the first-sticker hint and the
# ending screen show whole at their place; the screen shows nothing black, and its album
# part, taken back to 1024 x 768, matches the album's own screen in the same steps. Last,
# the album plays in a prefix with Wine's own defaults, where no renderer is chosen, and
# shows the playing screen as in the project's prefix.
#
#   screens_test.sh <windows build folder> <probe.exe>
#
# E2E_SCREENS="WxH ..." sets the sizes (default 1920x1080 1280x720 1080x1920 2560x1600).

# Every display here is this script's own.
unset DISPLAY
source "$(dirname "$0")/harness.sh"
e2e_setup "$@"
source "$(dirname "$0")/../../scripts/lib.sh"
set +e +u

SIZES=${E2E_SCREENS:-1920x1080 1280x720 1080x1920 2560x1600}
REF="$E2E_WORK/reference"
mkdir -p "$REF"

# Sticker S of sheet 1 goes home on page 1; sticker F of sheet 1 flies back from far away.
S="" F=""
for i in $(seq 0 27); do
    if [ -z "$S" ] && fits_page "$i" 1 && [ "${HOME_X[$i]}" -ge 40 ] && [ "${HOME_Y[$i]}" -ge 40 ]; then S=$i
    elif [ -z "$F" ]; then F=$i; fi
done
[ -n "$S" ] && [ -n "$F" ] || { echo "FAIL: no stickers of sheet 1 to play with"; exit 1; }

# A display of the size, with Wine's server started afresh on it (the prefix stays).
use_display() {
    stop_album
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    [ -n "$XVFB_PID" ] && stop_xvfb
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null
    start_xvfb "$1" 2>/dev/null
    # The harness's end takes this display down too, however the script ends.
    E2E_XVFB_PID=$XVFB_PID
    export DISPLAY
    wineserver -p >/dev/null 2>&1 </dev/null
    wine cmd /c exit >/dev/null 2>&1 </dev/null
    fit_display "${1%x*}" "${1#*x}"
    export DISPLAY_W DISPLAY_H
    if album_scaled; then TILE_FUZZ=18% TILE_MISMATCH=150; else TILE_FUZZ=3% TILE_MISMATCH=2; fi
}

# Thousandths of the display's pixels that are black.
black_share() {
    convert "$SCREEN_SHOT" -colorspace gray -threshold 6% -negate -format '%[fx:int(1000*mean)]' info: 2>/dev/null
}
expect_no_black() {
    local black
    black=$(black_share)
    say "$1: $black/1000 of the screen black"
    [ "${black:-1000}" -le 3 ] || fail "$1: $black/1000 of the screen is black"
}
# Thousandths of the album's pixels that differ from the album's own screen in the same step.
differs_from_reference() {
    local diff
    diff=$(compare -metric AE -fuzz 18% "$SHOT" "$REF/$1.png" null: 2>&1 | awk '{print int($1)}')
    echo $((diff * 1000 / (1024 * 768)))
}
# Keeps the step's screen; scaled, it must match the reference (a share for the blending).
step_shot() {
    local name=$1
    park_mouse
    sleep 0.5
    shot
    keep_shot "$name-$DISPLAY_W"x"$DISPLAY_H"
    if album_scaled; then
        cp "$SCREEN_SHOT" "$E2E_OUT/$name-${DISPLAY_W}x${DISPLAY_H}-screen.png"
        expect_no_black "$name"
        local d
        d=$(differs_from_reference "$name")
        say "$name: $d/1000 of the album differs from the 1024 x 768 screen"
        [ "$d" -le 25 ] || fail "$name: $d/1000 of the album differs from the 1024 x 768 screen"
    else
        cp "$SHOT" "$REF/$name.png"
    fi
}

# The album's steps on the display shown.
play_screen() {
    local dir
    dir=$(new_album_dir "screen-${DISPLAY_W}x$DISPLAY_H")
    start_album "$dir"
    log_has "The album fills a screen of $DISPLAY_W x $DISPLAY_H" ||
        fail "the album does not fill the display (log: $(grep 'fills a screen' "$dir/log.txt"))"
    expect_tile "the title picture" "$(picture "$(data_file m0005)")" 0 0 460 380 282 150
    step_shot title
    start_playing Return
    step_shot playing
    # A real click on the scaled place of the sticker's button; the hint comes first.
    take_sticker "$S"
    expect_box_dialog "the first-sticker hint"
    mouse_to 500 100
    sleep 0.5
    shot
    if album_scaled; then
        local d
        d=$(compare -metric AE -fuzz 18% -crop 360x360+332+204 "$SHOT" "$REF/hint.png" null: 2>&1 | awk '{print int($1)}')
        d=$((d * 1000 / (360 * 360)))
        say "hint: $d/1000 of the dialog differs"
        [ "$d" -le 25 ] || fail "the hint does not show whole ($d/1000 of it differs)"
        cp "$SCREEN_SHOT" "$E2E_OUT/hint-${DISPLAY_W}x${DISPLAY_H}-screen.png"
    else
        cp "$SHOT" "$REF/hint.png"
    fi
    key Return
    dialog_closes
    drag_to "$S" "${HOME_X[$S]}" "${HOME_Y[$S]}"
    xdotool click 1
    expect_counter 223
    step_shot stuck
    # The other sticker flies back over the frame into its button.
    local id ax ay
    id=$(button_of "$F")
    click_button "$id"
    read -r ax ay <<<"$(away_from "$F" 300)"
    drag_to "$F" "$ax" "$ay"
    local l t r b bl bt br bb most
    read -r l t r b <<<"$ALBUM_ON_SCREEN"
    bl=$(edge_x "${PLACE_X[$id]}") bt=$(edge_y "${PLACE_Y[$id]}")
    br=$(edge_x $((PLACE_X[$id] + PLACE_W[$id]))) bb=$(edge_y $((PLACE_Y[$id] + PLACE_H[$id])))
    local page="$(edge_x "$PAGE_X") $(edge_y "$PAGE_Y") $(($(edge_x $((PAGE_X + PAGE_W))) - 1)) $(($(edge_y $((PAGE_Y + PAGE_H))) - 1))"
    read -r most _ _ <<<"$(python3 "$(dirname "$0")/flight_frames.py" 1.5 "$E2E_WORK/flight" \
        "$page;$bl $bt $((br - 1)) $((bb - 1))" 0 xdotool click 1)"
    convert "$E2E_WORK/flight-most.ppm" "$E2E_OUT/flight-${DISPLAY_W}x${DISPLAY_H}.png" 2>/dev/null
    say "fly-back: at most $most pixels of the frame covered"
    [ "${most:-0}" -ge 200 ] || fail "no picture shows the sticker over the frame during its flight"
    sleep 1
    step_shot flown-back
    # The adults' way in at the scaled place of the information button: a 3 s hold.
    open_parents_window
    keep_shot_now "parents-${DISPLAY_W}x${DISPLAY_H}"
    close_parents_window
    ending_screen q
    step_shot ending
    hold_at $ENDING_QUIT
    expect_exit 0
}

# A prefix with Wine's own defaults: no renderer, no window settings chosen. Made once in
# the build tree, as a user's own prefix would be.
DEFAULT_PREFIX="$(cd "$E2E_BIN" && pwd)/wineprefix-defaults"
use_default_prefix() {
    stop_album
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    export WINEPREFIX=$DEFAULT_PREFIX
    if [ ! -f "$WINEPREFIX/.pastelle-defaults" ]; then
        say "making a prefix with Wine's own defaults"
        rm -rf "$WINEPREFIX"
        wineboot -i >/dev/null 2>&1
        wineserver -w 2>/dev/null
        touch "$WINEPREFIX/.pastelle-defaults"
    fi
    use_display 1024x768
}
case_wine_defaults() {
    wine reg query 'HKCU\Software\Wine\Direct3D' /v renderer >/dev/null 2>&1 &&
        fail "the prefix chooses a renderer"
    local dir
    dir=$(new_album_dir defaults)
    start_album "$dir"
    expect_tile "the title picture" "$(picture "$(data_file m0005)")" 0 0 460 380 282 150
    start_playing Return
    park_mouse
    sleep 0.5
    shot
    keep_shot defaults-playing
    # The same screen as in the project's prefix, pixel for pixel but for a little.
    local diff
    diff=$(compare -metric AE -fuzz 3% "$SHOT" "$REF/playing.png" null: 2>&1 | awk '{print int($1)}')
    say "$diff pixels differ from the playing screen in the project's prefix"
    [ "${diff:-999999}" -le 200 ] || fail "the playing screen differs from the project's prefix ($diff pixels)"
    quit_album
}

case_screen() { play_screen; }

# The album's own screen first: the reference for the others.
use_display 1024x768
E2E_CASE=album-sized
run_case case_screen
[ "$E2E_FAILURES" -eq 0 ] || { echo "FAIL: no reference screens at 1024 x 768"; exit 1; }
for size in $SIZES; do
    use_display "$size"
    eval "case_screen_$size() { play_screen; }"
    run_case "case_screen_$size"
done
PROJECT_PREFIX=$WINEPREFIX
use_default_prefix
run_case case_wine_defaults
wineserver -k 2>/dev/null
export WINEPREFIX=$PROJECT_PREFIX
stop_xvfb
E2E_XVFB_PID=""
finish_cases "screens test"
