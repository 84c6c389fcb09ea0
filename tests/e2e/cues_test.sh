#!/usr/bin/env bash
# Plays the album for the cues a child gets besides the stickers themselves: the home that
# lights up while a hanging sticker is close enough to stick, the reward of a filled page
# (sparkles, then a star on the page label), and the sounds of peeling, sticking, changing
# the sheet, filling a page and clearing all, captured from Wine's sound output; with the
# sounds turned off in the parents' settings file, none of them.
#
#   cues_test.sh <windows build folder> <probe.exe> <folder of the resource pictures>
#
# The sounds are caught as the harness's sound capture says.

source "$(dirname "$0")/harness.sh"
e2e_setup "$@"
# Without the data set's resource folder there is nothing to compare the sounds with.
[ -n "$E2E_RES" ] || { echo "SKIP: no folder of resource pictures and sounds given"; exit 77; }

# --- the page to fill -------------------------------------------------------------------

# Page 1's stickers; the last one that lies wholly on the page is left for the test to
# stick, the others are stuck already in the prepared album.
declare -a ON_FIRST=()
for i in $(seq 0 223); do [ "${HOME_PAGE[$i]}" -eq 1 ] && ON_FIRST+=("$i"); done
[ "${#ON_FIRST[@]}" -ge 2 ] || { echo "FAIL: page 1 is home to fewer than two stickers"; exit 1; }
LAST=""
for i in "${ON_FIRST[@]}"; do
    read -r w h <<<"$(picture_size "$(sprite_file "$i")")"
    if [ "${HOME_X[$i]}" -ge 30 ] && [ "${HOME_Y[$i]}" -ge 30 ] &&
        [ $((HOME_X[$i] + w)) -le $((PAGE_W - 30)) ] && [ $((HOME_Y[$i] + h)) -le $((PAGE_H - 30)) ]; then LAST=$i; fi
done
[ -n "$LAST" ] || { echo "FAIL: no sticker of page 1 lies wholly on it"; exit 1; }
read -r LAST_W LAST_H <<<"$(picture_size "$(sprite_file "$LAST")")"
say "page 1 holds ${#ON_FIRST[@]} stickers; sticker $LAST is left to stick"

# The album folder with every sticker of page 1 but LAST stuck, and the hint already seen.
prepare_album() {
    local dir=$1 i depth=11 recs=() used=()
    mkdir -p "$dir/save002"
    for i in "${ON_FIRST[@]}"; do
        [ "$i" = "$LAST" ] && continue
        used+=("$i")
        recs+=("$i ${HOME_X[$i]} ${HOME_Y[$i]} $depth 0")
        depth=$((depth + 1))
    done
    expected_used "${used[@]}" >"$dir/save002/page00.sav"
    expected_page "${recs[@]}" >"$dir/$(page_file 0)"
    hint_seen "$dir"
    USED_BEFORE=("${used[@]}")
}

# --- what the screen shows --------------------------------------------------------------

# Pixels of the home glow's gold (255, 214, 0) in the rectangle (x, y, w, h) of the screen.
glow_pixels() {
    convert "$SHOT" -crop "${3}x${4}+${1}+${2}" +repage -fill black +opaque '#FFD600' \
        -fill white -opaque '#FFD600' -format '%[fx:int(mean*w*h+0.5)]' info: 2>/dev/null
}
# Around LAST's home on the screen, the glow's reach included.
home_glow_pixels() {
    shot
    glow_pixels $((PAGE_X + HOME_X[$LAST] - 8)) $((PAGE_Y + HOME_Y[$LAST] - 8)) $((LAST_W + 16)) $((LAST_H + 16))
}
home_lit() { [ "$(home_glow_pixels)" -ge 40 ]; }
home_dark() { ! home_lit; }

# The sticker hangs with its corner at (x, y); the pointer is moved there three times so the
# page gets a move while the drag is on.
hang_at() {
    local mx my n
    read -r mx my <<<"$(sticker_mouse "$LAST" "$1" "$2")"
    for n in 1 2 3; do wiggle_to "$mx" "$my"; done
}

# Share of pixels, in thousandths, that differ between two screenshots within the page.
page_changed() {
    local a="$E2E_WORK/page-a.png" b="$E2E_WORK/page-b.png" diff
    convert "$1" -crop "$PAGE_CROP" +repage "$a"
    convert "$2" -crop "$PAGE_CROP" +repage "$b"
    diff=$(compare -metric AE -fuzz 3% "$a" "$b" null: 2>&1 | awk '{print int($1)}')
    echo $((diff * 1000 / (PAGE_W * PAGE_H)))
}

# Share of pixels, in thousandths, that differ between two screenshots where LAST lies.
sticker_changed() {
    local a="$E2E_WORK/last-a.png" b="$E2E_WORK/last-b.png" crop diff
    crop="${LAST_W}x${LAST_H}+$((PAGE_X + HOME_X[$LAST]))+$((PAGE_Y + HOME_Y[$LAST]))"
    convert "$1" -crop "$crop" +repage "$a"
    convert "$2" -crop "$crop" +repage "$b"
    diff=$(compare -metric AE -fuzz 3% "$a" "$b" null: 2>&1 | awk '{print int($1)}')
    echo $((diff * 1000 / (LAST_W * LAST_H)))
}

# The star (PageStar over its mask) at its place on the label: every pixel of the star's
# shape as the resource picture has it.
read -r STAR_X STAR_Y <<<"$(probe catalogue | awk '$1 == "star" {print $2, $3}')"
[ -n "$STAR_Y" ] || { echo "FAIL: the probe gave no place for the star"; exit 1; }
star_shows() {
    local star="$E2E_WORK/star.png" crop="$E2E_WORK/star-crop.png"
    local over="$E2E_WORK/star-over.png" diff
    [ -f "$star" ] || convert "$E2E_RES/PageStar.bmp" \( "$E2E_RES/PageStarMask.bmp" -negate \) \
        -alpha off -compose copy-opacity -composite "$star" 2>/dev/null || return 1
    shot
    convert "$SHOT" -crop 28x28+${STAR_X}+${STAR_Y} +repage "$crop" &&
        convert "$crop" "$star" -composite "$over" || return 1
    diff=$(compare -metric AE -fuzz 3% "$crop" "$over" null: 2>&1 | awk '{print int($1)}')
    [ "$diff" -le 2 ]
}
expect_star() { wait_for "the star on the page label" 10 star_shows; }
no_star() { ! star_shows; }

# --- the case ---------------------------------------------------------------------------

case_cues() {
    local dir
    dir="$E2E_WORK/cues"
    rm -rf "$dir"
    dir=$(new_album_dir cues)
    prepare_album "$dir"
    setup_sound_capture
    HOME=$AUDIO_HOME start_album "$dir"
    start_playing button
    expect_counter $((224 - ${#USED_BEFORE[@]}))
    no_star || fail "the page label shows a star before the page is filled"

    # Another sheet and back: the select sound.
    local tab other
    tab=$(tab_of "$LAST")
    other=$(tab_of $(((LAST + 28) % 224))) # the next sheet's
    click_button "$other"
    sleep 0.3
    click_button "$tab"
    expect_played select.wav "sheet change"
    park_mouse

    # Picked: the peel sound. Far from its home the home stays dark; close to it, it lights.
    take_sticker "$LAST"
    expect_played peel.wav "peel"
    local fx=$((HOME_X[$LAST] > 400 ? HOME_X[$LAST] - 150 : HOME_X[$LAST] + 150))
    hang_at "$fx" "${HOME_Y[$LAST]}"
    [ "$(home_glow_pixels)" -lt 40 ] || fail "the home lights up with the sticker far from it"
    keep_shot far-from-home
    hang_at $((HOME_X[$LAST] + 12)) $((HOME_Y[$LAST] + 10))
    wait_for "the home to light up with the sticker close to it" 5 home_lit
    keep_shot close-to-home
    hang_at $((HOME_X[$LAST] + 30)) $((HOME_Y[$LAST] + 10))
    wait_for "the light to go out with the sticker 30 px off" 5 home_dark

    # Stuck, the page is filled: sparkles over it for about 2.5 s, a chime, and the star
    # that flies from the page into the label, where it stays. The screen is watched from
    # the click on; only the strip of frame between the page and the bottom row of buttons
    # is counted, which the star crosses on its way down.
    hang_at $((HOME_X[$LAST] + 5)) $((HOME_Y[$LAST] + 5))
    local result most last
    result=$(python3 "$(dirname "$0")/flight_frames.py" 3.5 "$E2E_WORK/reward" \
        "0 0 $((SCREEN_W - 1)) $((PAGE_Y + PAGE_H - 1));0 695 $((SCREEN_W - 1)) $((SCREEN_H - 1))" 0.4 xdotool click 1) || fail "the screen could not be watched"
    read -r most last _ <<<"$result"
    say "the star covered $most pixels of the frame below the page; the screen last changed after ${last}s"
    convert "$E2E_WORK/reward-at.ppm" "$E2E_WORK/sparkles.png"
    convert "$E2E_WORK/reward-most.ppm" "$E2E_OUT/star-on-its-way.png"
    SHOT="$E2E_WORK/sparkles.png"
    keep_shot sparkles
    [ "$most" -ge 100 ] || fail "the star was not seen on its way from the page into the label ($most pixels)"
    awk -v t="$last" 'BEGIN { exit !(t >= 2.2 && t <= 3.2) }' ||
        fail "the reward moved for ${last}s, not about 2.5 s"
    expect_played stick.wav "stick"
    expect_played reward.wav "reward"
    expect_file_soon save002/page00.sav expected_used "${USED_BEFORE[@]}" "$LAST"
    expect_star
    park_mouse
    keep_shot_now page-filled
    local during after
    cp "$SHOT" "$E2E_WORK/filled.png"
    during=$(page_changed "$E2E_WORK/sparkles.png" "$E2E_WORK/filled.png")
    [ "$during" -ge 3 ] || fail "no sparkles over the filled page ($during/1000 pixels changed)"
    # The star shines beside the last sticker, not over it: while the sparkles shine, the
    # sticker's place looks as it does once the reward is over but for a sparkle or two.
    local covered
    covered=$(sticker_changed "$E2E_WORK/sparkles.png" "$E2E_WORK/filled.png")
    say "while the star shone, $covered/1000 of the last sticker's place differed from the filled page"
    [ "$covered" -le 150 ] || fail "the star covers the last sticker ($covered/1000 pixels)"
    sleep 0.5
    shot
    after=$(page_changed "$E2E_WORK/filled.png" "$SHOT")
    [ "$after" -le 1 ] || fail "the page still changes after the reward ($after/1000 pixels)"
    expect_sticker_at "$LAST" "${HOME_X[$LAST]}" "${HOME_Y[$LAST]}"

    # Clear all: its sound, and the star goes with the stickers.
    clear_all button
    expect_played clear.wav "clear all"
    expect_counter 224
    wait_for "the star to go" 10 no_star

    quit_album button
    cp "$PLAYED" "$E2E_OUT/played.wav"
}

# None of the effects' samples in the sound output.
nothing_played() {
    local sound
    for sound in select.wav peel.wav stick.wav reward.wav clear.wav; do
        played "$sound" && return 1
    done
    return 0
}

case_sounds_off() {
    local dir
    dir=$(new_album_dir sounds-off)
    prepare_album "$dir"
    printf '# a quiet classroom\nsounds = off\n' >"$dir/settings02.ini"
    setup_sound_capture
    HOME=$AUDIO_HOME start_album "$dir"
    start_playing button
    # Every effect's moment: a sheet changed, a sticker picked and stuck, the page filled,
    # clear all.
    click_button "$(tab_of $(((LAST + 28) % 224)))"
    sleep 0.3
    click_button "$(tab_of "$LAST")"
    stick_at_home "$LAST"
    expect_file_soon save002/page00.sav expected_used "${USED_BEFORE[@]}" "$LAST"
    expect_star
    clear_all button
    expect_counter 224
    sleep 1
    nothing_played || fail "a sound played with the sounds off"
    quit_album button
    nothing_played || fail "a sound played with the sounds off"
    say "the sheet change, the pick, the stick, the filled page and clear all made no sound"

    # The sounds on again: the same sheet change is heard, so the capture was listening.
    printf 'sounds = on\n' >"$dir/settings02.ini"
    HOME=$AUDIO_HOME start_album "$dir"
    start_playing button
    click_button "$(tab_of $(((LAST + 28) % 224)))"
    sleep 0.3
    click_button "$(tab_of "$LAST")"
    expect_played select.wav "sheet change"
    quit_album button
}

command -v python3 >/dev/null || { echo "FAIL: python3 is needed to read the sound output"; exit 1; }
run_case case_cues
run_case case_sounds_off

finish_cases end-to-end
