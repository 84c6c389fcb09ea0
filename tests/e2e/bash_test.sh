#!/usr/bin/env bash
# A child alone at the album: a seeded bash of keys, clicks, drags and double-clicks, about
# two a second, never empties the album and never ends it; only a press held on the yes
# picture while its ring fills clears the album (kept aside as always) or ends the program,
# and Return on the ending screen goes back to the album.
#
#   bash_test.sh <windows build folder> <probe.exe>
#
# E2E_BASH_SECONDS (180 unless told) is how long the bash lasts, E2E_BASH_SEED (1 unless
# told) its seed; every action is written to e2e-out/bash-SEED.txt.

source "$(dirname "$0")/harness.sh"
e2e_setup "$1" "$2"

read -r A B <<<"$(pick_two 1)"
read -r D _ <<<"$(pick_two 2)"
say "stickers: A=$A B=$B (page 1), D=$D (page 2)"

# An album holding three stickers, with the default settings.
album_of_three() {
    local dir
    dir=$(played_album "$1")
    write_save "$dir" "$A" "$B" "$D"
    expected_page "$(record "$A" 11)" "$(record "$B" 12)" >"$dir/save002/page01.sav"
    expected_page "$(record "$D" 11)" >"$dir/save002/page02.sav"
    echo "$dir"
}

# Whether the last shot shows the ring's fill within 8 pixels across of album pixel x, y
# (the dialog's units may place a picture a few pixels off its table place).
RING_FILL=FF8A1E
ring_near() {
    convert "$SHOT" -crop "17x1+$(($1 - 8))+$2" +repage -depth 8 txt:- 2>/dev/null | grep -qi "#$RING_FILL"
}

# The keys a child reaches: letters, digits, the answers' keys and the moving keys; one at
# a time, as a bash presses them (no Alt, no Windows key).
BASH_KEYS=(a b c d e f g h i j k l m n o p q r s t u v w x y z 0 1 2 3 4 5 6 7 8 9
    Return space KP_Enter Escape Tab BackSpace Up Down Left Right Prior Next Home End
    c q c q Return space)

# The places a child's hand lands on: anywhere, and often on the pictures that answer.
random_place() {
    case $((RANDOM % 4)) in
    0) echo "$QUESTION_YES" ;;
    1) echo "$ENDING_QUIT" ;;
    *) echo "$((RANDOM % SCREEN_W)) $((RANDOM % SCREEN_H))" ;;
    esac
}

# One action of the bash, written to the action list; none lasts as long as a held yes.
bash_action() {
    local x y
    read -r x y <<<"$(random_place)"
    case $((RANDOM % 8)) in
    0 | 1 | 2)
        local k=${BASH_KEYS[$((RANDOM % ${#BASH_KEYS[@]}))]}
        echo "key $k" >>"$ACTIONS"
        key "$k"
        ;;
    3 | 4)
        echo "click $x $y" >>"$ACTIONS"
        mouse_to "$x" "$y"
        xdotool click 1
        ;;
    5)
        echo "double-click $x $y" >>"$ACTIONS"
        mouse_to "$x" "$y"
        xdotool click --repeat 2 --delay 90 1
        ;;
    6)
        # A press that wanders: down, a few moves, up, within half a second.
        echo "drag from $x $y" >>"$ACTIONS"
        mouse_to "$x" "$y"
        xdotool mousedown 1
        local n
        for n in 1 2 3; do
            mouse_to $(((x + RANDOM % 120 - 60 + SCREEN_W) % SCREEN_W)) $(((y + RANDOM % 90 - 45 + SCREEN_H) % SCREEN_H))
            sleep 0.1
        done
        xdotool mouseup 1
        ;;
    7)
        # A press that rests a moment where it landed, shorter than the ring takes.
        echo "press $x $y" >>"$ACTIONS"
        mouse_to "$x" "$y"
        xdotool mousedown 1
        sleep 0.$((3 + RANDOM % 5))
        xdotool mouseup 1
        ;;
    esac
}

case_bash() {
    local dir seconds=${E2E_BASH_SECONDS:-180} seed=${E2E_BASH_SEED:-1} end actions=0 seen=0
    dir=$(album_of_three bash)
    ACTIONS="$E2E_OUT/bash-$seed.txt"
    : >"$ACTIONS"
    start_album "$dir"
    start_playing Return
    expect_counter 221
    RANDOM=$seed
    end=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$end" ]; do
        bash_action
        actions=$((actions + 1))
        sleep 0.$((2 + RANDOM % 4))
        album_running || fail "the album ended after action $actions ($(tail -n1 "$ACTIONS"))"
        [ -e "$dir/save002/cleared" ] &&
            fail "the album was emptied after action $actions ($(tail -n1 "$ACTIONS"))"
        # Now and then: is a question or the ending screen open for the bash to answer?
        if [ $((actions % 4)) -eq 0 ] && dialog_open && [ "$DLG_W" -ge 300 ]; then
            seen=$((seen + 1))
        fi
    done
    say "seed $seed: $actions actions in ${seconds}s, a picture dialog open at $seen looks"
    # A bash that never met a question would prove nothing.
    [ "$seconds" -lt 60 ] || [ "$seen" -gt 0 ] || fail "the bash never opened a picture dialog"
    keep_shot_now "bash-$seed-end"
    # Whatever the bash left open (a question, the ending screen, the information) gives
    # the safe answer to Escape.
    sleep 1.2
    local n
    for n in 1 2 3; do dialog_open && key Escape && sleep 1.2; done
    no_dialog || fail "a dialog stays open after the bash: '$DLG_TITLE'"
    quit_album
    # Every sticker the album held is still used: nothing was cleared.
    [ -e "$dir/save002/cleared" ] && fail "the bash emptied the album"
    local i
    for i in "$A" "$B" "$D"; do
        [ "$(used_entry "$dir" "$i")" -eq 1 ] || fail "sticker $i is no longer used after the bash"
    done
    return 0
}

# Sticker i's entry in the stickers-used file: after "TV", "MOXTAB02" and 512, one long each.
used_entry() { od -An -tu4 -j $((22 + 4 * $2)) -N4 "$1/save002/page00.sav" | tr -d ' '; }

case_held_answers() {
    local dir before="$E2E_WORK/before-held"
    dir=$(album_of_three held)
    start_album "$dir"
    start_playing Return
    expect_counter 221
    # Clicks and double-clicks on yes, and a press let go before the ring is full, keep
    # the album; the ring shows while the press lasts.
    ask_clear_all
    click_at $QUESTION_YES
    xdotool click --repeat 2 --delay 90 1
    mouse_to $QUESTION_YES
    sleep 0.2
    xdotool mousedown 1
    sleep 0.6
    shot
    keep_shot held-yes-ring
    xdotool mouseup 1
    # The ring has passed the right side of the yes picture, not yet its left.
    ring_near 505 517 || fail "no ring filling round yes"
    ring_near 363 517 && fail "the ring is full after half its time"
    sleep 0.8
    dialog_open || fail "a click or a short press answered the question"
    shot
    ring_near 505 517 && fail "the ring stays after the press was let go"
    key Return
    dialog_closes
    expect_counter 221
    # A held yes empties the album and keeps it aside whole.
    rm -rf "$before" && mkdir -p "$before" && cp "$dir"/save002/page*.sav "$before/"
    clear_all
    expect_counter 224
    expect_all_pages_empty
    diff -r "$before" "$dir/save002/cleared/1" >/dev/null ||
        fail "clear all did not keep the album it emptied"
    # The ending screen: a click on the way out stays, Return and the way back go back to
    # the album, a held press ends it.
    ending_screen q
    click_at $ENDING_QUIT
    sleep 1.2
    dialog_open || fail "a click on the way out closed the ending screen"
    back_to_album Return
    ending_screen q
    back_to_album button
    expect_counter 224
    ending_screen alt+F4
    mouse_to $ENDING_QUIT
    sleep 0.2
    xdotool mousedown 1
    sleep 0.6
    keep_shot_now held-quit-ring
    sleep 0.8
    xdotool mouseup 1
    expect_exit 0
}

run_case case_held_answers
run_case case_bash

finish_cases "bash test"
