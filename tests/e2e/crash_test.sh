#!/usr/bin/env bash
# Kills the real album (kill -9, by its PID) at the moments it writes, while it sticks
# stickers and while it clears all, then starts it again and audits the save folder with the
# kit: nothing lost, nothing twice, nothing unreadable, and every start succeeds.
#
#   crash_test.sh <windows build folder> <probe.exe> <pastelle-kit> [KILLS]
#
# KILLS defaults to 20 (PASTELLE_CRASH_KILLS overrides it, e.g. 250 for a long run).

source "$(dirname "$0")/harness.sh"
KILLS=${PASTELLE_CRASH_KILLS:-${4:-20}}
e2e_setup "$1" "$2"
need_kit "$3"
command -v inotifywait >/dev/null || { echo "FAIL: inotifywait (inotify-tools) is missing"; exit 1; }

# The stickers at home on the first page, wholly on it.
CANDIDATES=()
for i in $(seq 0 223); do
    fits_page "$i" 1 && CANDIDATES+=("$i")
done
say "${#CANDIDATES[@]} stickers at home on the first page; $KILLS kills"

# What the kit says the album holds: USED (the registry), ON_PAGES (every record, with
# repeats) and KIT_CODE.
audit() {
    local out
    out=$("$KIT" show-save "$ALBUM_DIR")
    KIT_CODE=$?
    USED=$(sed -n 's/^used: //p' <<<"$out" | tr ' ' '\n' | grep -v none | sort -n | tr '\n' ' ')
    ON_PAGES=$(sed -n 's/^  sticker \([0-9]*\) at .*/\1/p' <<<"$out" | sort -n | tr '\n' ' ')
    KIT_OUT=$out
}

# Arms a watcher that kills the album when the n-th temporary file of a save appears.
arm_kill() { kill_at_file '*.writing' "$1"; }

case_crash() {
    local dir
    dir=$(new_album_dir crash)
    # The hint was shown long ago: no dialog comes between the picks.
    hint_seen "$dir"
    LATE=0
    DRAGS_LOST=0
    local kills=0 lost=0 twice=0 unreadable=0 missing=0 sticks=0 clears=0 cycle=0
    local -A before=()
    while [ "$kills" -lt "$KILLS" ]; do
        cycle=$((cycle + 1))
        start_album "$dir"
        wait_start_finished
        audit
        local p
        local -A now=() seen=()
        for p in $ON_PAGES; do
            [ -n "${seen[$p]:-}" ] && twice=$((twice + 1))
            seen[$p]=1
        done
        for p in $USED; do now[$p]=1; [ -z "${seen[$p]:-}" ] && lost=$((lost + 1)); done
        for p in "${!seen[@]}"; do [ -z "${now[$p]:-}" ] && twice=$((twice + 1)); done
        [ "$KIT_CODE" -eq 0 ] || { unreadable=$((unreadable + 1)); say "kit: $KIT_OUT"; }
        # A sticker on a page before a kill during a stick is on it afterwards.
        if [ "${LAST:-}" = stick ]; then
            for p in "${!before[@]}"; do [ -z "${seen[$p]:-}" ] && missing=$((missing + 1)); done
        fi
        before=()
        for p in "${!seen[@]}"; do before[$p]=1; done

        start_playing Return
        local free=()
        for p in "${CANDIDATES[@]}"; do [ -z "${seen[$p]:-}" ] && free+=("$p"); done
        if [ $((cycle % 4)) -eq 0 ] && [ "${#seen[@]}" -gt 0 ] || [ "${#free[@]}" -eq 0 ]; then
            # Clear all: killed at one of its writes, every page file and then the registry.
            LAST=clear
            clears=$((clears + 1))
            arm_kill $((1 + cycle % (PAGES + 1)))
            ask_clear_all
            hold_at $QUESTION_YES
        else
            LAST=stick
            sticks=$((sticks + 1))
            local i=${free[$((cycle % ${#free[@]}))]}
            local tab
            tab=$(tab_of "$i")
            [ "$tab" -ne "$(tab_of 0)" ] && click_button "$tab"
            take_sticker "$i"
            # The page file, then the registry.
            arm_kill $((1 + cycle % 2))
            if DRAG_SOFT=1 drag_to "$i" "${HOME_X[$i]}" "${HOME_Y[$i]}"; then
                xdotool click 1
            else
                # A loaded machine can lose a drag: this kill comes at a random moment.
                sticks=$((sticks - 1))
                DRAGS_LOST=$((DRAGS_LOST + 1))
                kill -9 "$ALBUM_PID" 2>/dev/null
            fi
        fi
        wait_for_death
        disarm
        kills=$((kills + 1))
    done
    start_album "$dir"
    wait_start_finished
    audit
    [ "$KIT_CODE" -eq 0 ] || unreadable=$((unreadable + 1))
    stop_album
    say "at the end the album holds stickers: ${USED:-none}"
    say "$kills kills ($sticks during sticks, $clears during clear all): $lost lost," \
        "$twice duplicate, $unreadable unreadable, $missing stuck stickers gone;" \
        "$LATE kills came after the write, $DRAGS_LOST at a random moment (a lost drag)"
    [ "$lost" -eq 0 ] && [ "$twice" -eq 0 ] && [ "$unreadable" -eq 0 ] && [ "$missing" -eq 0 ] ||
        fail "the album did not survive its kills"
}

wait_for_death() {
    local end=$((SECONDS + 10))
    while album_running && [ "$SECONDS" -lt "$end" ]; do sleep 0.05; done
    if album_running; then
        # The write came and went before the watcher: end it now, as a crash would.
        kill -9 "$ALBUM_PID" 2>/dev/null
        LATE=$((LATE + 1))
    fi
    reap_killed_album
}

run_case case_crash

finish_cases "crash test"
