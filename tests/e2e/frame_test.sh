#!/usr/bin/env bash
# The album's screen composed in memory (the kit's frame, render/AlbumFrame) against the
# screen the Windows program shows, pixel for pixel: the title, an empty page, a page with
# stickers stuck (their buttons used) and another page with its own marks. The mouse rests in
# the screen's corner, where nothing lights up under it. A second album comes with its second
# page filled (one sticker there mirrored): the label's star, and used buttons on every sheet;
# a third names three children, whose buttons the title shows; in a fourth a sticker of
# another page flies back and lights the way there.
#
#   frame_test.sh <windows build folder> <probe.exe> <kit> <data set folder>

source "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"
need_kit "$3"
DATASET=${4:-}
[ -d "$DATASET/res" ] || { echo "FAIL: no data set with its resource pictures at $DATASET"; exit 1; }

# Two stickers of the first sheet at home on the first page, wholly on it.
STUCK=()
for i in $(seq 0 27); do
    fits_page "$i" 1 && STUCK+=("$i")
    [ "${#STUCK[@]}" -ge 2 ] && break
done
[ "${#STUCK[@]}" -ge 2 ] || { echo "FAIL: the first sheet has fewer than two stickers on page 1"; exit 1; }

# The screen now against the kit's frame: no pixel may differ. The words after the name are
# the kit's after its picture file: none for the title, the album folder and a page, or the
# album folder and "title" for the title its settings make. The kit's frame and the
# difference are kept beside the screenshot.
expect_frame() {
    local name=$1 bmp="$E2E_WORK/frame-$1.bmp" differ
    shift
    mouse_to 1023 767
    sleep 1.5
    keep_shot_now "$name"
    "$KIT" frame "$DATASET" "$bmp" "$@" || fail "the kit made no frame for $name"
    convert "$bmp" "$E2E_OUT/$name-composed.png"
    differ=$(compare -metric AE "$E2E_OUT/$name-composed.png" "$SHOT" "$E2E_OUT/$name-diff.png" 2>&1)
    [ "$differ" = 0 ] || fail "$name: $differ pixels differ from the composed frame"
    say "$name: the same pixels"
}

case_frames() {
    local dir
    dir=$(new_album_dir frames)
    hint_seen "$dir"
    start_album "$dir"
    expect_frame title
    start_playing button
    expect_frame empty-page "$ALBUM_DIR" 1
    stick_at_home "${STUCK[0]}"
    stick_at_home "${STUCK[1]}"
    expect_frame stickers-stuck "$ALBUM_DIR" 1
    next_page
    expect_page_label 1
    expect_frame second-page "$ALBUM_DIR" 2
    stop_album
}

case_filled_page() {
    local dir i depth=11 recs=() used=() flipped=1
    dir=$(new_album_dir filled)
    mkdir -p "$dir/save002"
    for i in $(seq 0 223); do
        [ "${HOME_PAGE[$i]}" -eq 2 ] || continue
        used+=("$i")
        recs+=("$i ${HOME_X[$i]} ${HOME_Y[$i]} $depth $flipped")
        depth=$((depth + 1))
        flipped=0
    done
    expected_used "${used[@]}" >"$dir/save002/page00.sav"
    expected_page "${recs[@]}" >"$dir/$(page_file 1)"
    hint_seen "$dir"
    start_album "$dir"
    start_playing Return
    # The label's star covers part of the label next_page waits for: the frame is the check.
    key Next
    expect_frame filled-page "$ALBUM_DIR" 2
    stop_album
}

# A sticker of the first sheet taken on page 1 and dropped there flies back to its button and
# lights the way to its own page: the page button and the label with that page's picture.
case_way() {
    local dir i far=""
    for i in $(seq 0 27); do
        [ "${HOME_PAGE[$i]}" -ge 3 ] && { far=$i; break; }
    done
    [ -n "$far" ] || skip_case "no sticker of the first sheet lives beyond page 2"
    dir=$(new_album_dir way)
    hint_seen "$dir"
    start_album "$dir"
    start_playing Return
    take_sticker "$far"
    click_at $((PAGE_X + 420)) $((PAGE_Y + 300))
    expect_frame way "$ALBUM_DIR" "1:${HOME_PAGE[$far]}"
    stop_album
}

# Three children choose their albums by their pictures under the title's card.
case_children_title() {
    local dir
    dir=$(new_album_dir children)
    printf 'children = bear rabbit owl\r\n' >"$dir/settings02.ini"
    start_album "$dir"
    expect_frame children-title "$dir" title
    stop_album
}

run_case case_frames
run_case case_children_title
run_case case_way
run_case case_filled_page
finish_cases frame_test
