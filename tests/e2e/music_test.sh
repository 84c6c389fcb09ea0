#!/usr/bin/env bash
# Plays the album with a MIDI output that records what it receives, and checks the music the
# child hears: the tune message by message against the file, through a whole loop into the
# next, at the normal level's channel volumes; all notes off at once when the album loses the
# front or is minimised, the tune from its start when it comes back; nothing sent once the
# album has closed; with a tune that does not read, a log line and the device never opened. A parent's settings file
# beside the album sets the level: quiet sends every channel volume lower and the notes as
# they are, off never opens the device, not even when the album comes back to the front.
#
#   music_test.sh <windows build folder> <probe.exe> <the recording winmm.dll>
#
# The recording output is test equipment: a winmm.dll put beside the album in the test's own
# folder, which Wine loads instead of its own (WINEDLLOVERRIDES winmm=n,b). It gives the album
# one MIDI output device and writes every call to midi-record.txt beside it, with its time;
# everything else goes on to Wine's winmm. The album itself is the one that ships.

source "$(dirname "$0")/harness.sh"
RECORDER=${3:-}
e2e_setup "$1" "$2"
[ -f "$RECORDER" ] || { echo "FAIL: no recording winmm.dll given"; exit 1; }
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winmm=n,b"

# The due times are the album's, but a busy machine (a build beside the test, two cores) can
# hold back the album's timer or the Wine server that wakes it. Where the test may, both run
# ahead of other work, so the timing measured is the album's and not the machine's load.
if [ "$(id -u)" = 0 ]; then
    ALBUM_NICE=-10
    # This prefix's server works in a folder named server-DEV-INODE of the prefix.
    server_dir=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
    for pid in $(pgrep -x 'wineserver(64)?'); do
        [ "$(basename "$(readlink "/proc/$pid/cwd")")" = "$server_dir" ] &&
            renice -n -10 -p "$pid" >/dev/null
    done
fi

# A failed case keeps its record beside its log.
eval "harness_$(declare -f fail)"
fail() {
    [ -f "${ALBUM_DIR:-}/midi-record.txt" ] && cp "$ALBUM_DIR/midi-record.txt" "$E2E_OUT/fail-${E2E_CASE}-midi-record.txt"
    harness_fail "$@"
}

CHECK="python3 $(dirname "$0")/midi_check.py"
TUNE="$E2E_BIN/KRV02.mid"
# The tune's length in milliseconds, as the file's own tempo map gives it.
TUNE_MS=$(python3 -c "
import sys; sys.path.insert(0, '$(dirname "$0")')
import midi_check
print(int(midi_check.read_tune('$TUNE')[1]))")

music_album_dir() {
    local dir
    dir=$(new_album_dir "$1")
    cp "$RECORDER" "$dir/winmm.dll"
    echo "$dir"
}
record() { echo "$ALBUM_DIR/midi-record.txt"; }
covered() { $CHECK covered "$(record)" "$TUNE" "$1" "$2" "${3:-normal}" >/dev/null 2>&1; }
sessions_are() { [ "$(grep -c ' open ' "$(record)" 2>/dev/null)" -eq "$1" ]; }
check() { $CHECK "$@" || fail "the music check '$1' failed"; }
# The tune's check, which tells a timing miss (exit 3) from a wrong or missing message.
check_play() {
    local code=0
    $CHECK play "$@" || code=$?
    [ "$code" -eq 3 ] && touch "$E2E_WORK/timing-miss"
    [ "$code" -eq 0 ] || fail "the tune did not play as the file says"
}

case_tune_loops_stops_and_comes_back() {
    local dir
    dir=$(music_album_dir music)
    start_album "$dir"
    wait_start_finished
    grep -q ' attach$' "$(record)" 2>/dev/null || fail "the album did not load the recording winmm.dll"
    # A whole loop and three seconds of the next.
    local want=$((TUNE_MS + 3000))
    say "playing the ${TUNE_MS} ms tune for ${want} ms"
    # Nothing of the test's own runs while the tune is timed: on two cores a check started
    # every fifth of a second would hold back the album's timer now and then.
    sleep $((want / 1000 + 1))
    wait_for "the tune to play ${want} ms" 30 covered 0 "$want"
    check_play "$(record)" "$TUNE" 0 "$want"

    # Another program takes the front: every note stops at once and the device closes.
    other_program_in_front
    wait_for "the device to close" 10 grep -q ' close$' "$(record)"
    check stop "$(record)" 0 "$FRONT_LOST_US"
    # Nothing plays while the album is at the back.
    sleep 2
    sessions_are 1 || fail "the album opened the device again while at the back"
    check closed "$(record)" 1
    other_program_gone

    # A second start brings the album back to the front: the tune starts from its beginning.
    back_by_second_start
    wait_for "the tune to play again" 20 covered 1 5000
    check_play "$(record)" "$TUNE" 1 5000

    # Quitting: the ending screen, then the music stops with the album, and nothing follows.
    quit_album alt+F4
    local size
    size=$(stat -c %s "$(record)")
    sleep 1
    [ "$(stat -c %s "$(record)")" -eq "$size" ] || fail "the record grew after the album ended"
    check closed "$(record)" 2
    cp "$(record)" "$E2E_OUT/midi-record.txt"
}

case_refused_tune() {
    local dir
    dir=$(music_album_dir refused)
    # A tune whose one track has no end-of-track event: the reader refuses it.
    printf 'MThd\0\0\0\6\0\0\0\1\0\140MTrk\0\0\0\10\0\220\74\144\140\200\74\0' >"$dir/KRV02.mid"
    start_album "$dir"
    wait_start_finished
    local wanted="KRV02.mid: Error encountered in file: Track 0 Offset 8: Track data ends without an end-of-track event."
    grep -qF -- "$wanted" "$dir/log.txt" || fail "no log line for the refused tune: $wanted"
    grep -F -- "$wanted" "$dir/log.txt" | head -n1 | cut -f2- | sed 's/^/   log: /'
    sleep 2
    # Only a tune that plays opens the device: not even the opening goes out.
    quit_album alt+F4
    check mute "$(record)"
}

# Minimised by another program's ShowWindow(SW_MINIMIZE), where no window manager takes the
# front away: every note stops as when the front goes, and nothing plays while the album is
# minimised; a second start restores it and the tune starts from its beginning.
case_minimised() {
    local dir hwnd lost_us
    dir=$(music_album_dir minimised)
    start_album "$dir"
    wait_start_finished
    sleep 3
    wait_for "the tune to play 2 s" 20 covered 0 2000
    read_windows
    hwnd=$(awk '$4 == "KRVClass02" {print $2; exit}' <<<"$WIN_LINES")
    [ -n "$hwnd" ] || fail "no album window to minimise"
    lost_us=$(date +%s%6N)
    probe show "$hwnd" 6 || fail "the album window could not be minimised"
    wait_for "the device to close" 10 grep -q ' close$' "$(record)"
    check stop "$(record)" 0 "$lost_us"
    sleep 2
    sessions_are 1 || fail "the album opened the device again while minimised"
    keep_shot_now minimised
    (cd "$ALBUM_DIR" && timeout 30 wine Pastelle2.exe >/dev/null 2>&1) ||
        fail "the second start did not end at once"
    wait_for "the album shown again" 10 main_window_shown
    wait_for "the tune to play again" 20 covered 1 3000
    check_play "$(record)" "$TUNE" 1 3000
    keep_shot_now restored
    quit_album alt+F4
    check closed "$(record)" 2
}

# The parents' settings file a school would put beside the album, with a comment as it might.
write_settings() {
    printf '# set by the school for the %s album\n%s\n' "$(basename "$1")" "$2" >"$1/settings02.ini"
}

case_quiet_music() {
    local dir
    dir=$(music_album_dir quiet)
    write_settings "$dir" "music = quiet"
    start_album "$dir"
    wait_start_finished
    sleep 6
    wait_for "the quiet tune to play 5 s" 20 covered 0 5000 quiet
    check_play "$(record)" "$TUNE" 0 5000 quiet
    quit_album alt+F4
    check closed "$(record)" 1
}

case_music_off() {
    local dir
    dir=$(music_album_dir off)
    write_settings "$dir" "music = off"
    start_album "$dir"
    wait_start_finished
    log_has "MIDI_MANAGER::StartMIDI: music off" || fail "the album did not take the music off"
    sleep 3
    check mute "$(record)"
    # Back at the front, the music stays off.
    other_program_in_front
    other_program_gone
    back_by_second_start
    sleep 3
    start_playing button
    sleep 1
    quit_album alt+F4
    check mute "$(record)"
}

# The level set in the parents' window is heard at once: off ends the music, quiet starts the
# tune again from its start at the quiet volumes.
case_level_from_the_window() {
    local dir
    dir=$(music_album_dir window)
    hint_seen "$dir"
    start_album "$dir"
    wait_start_finished
    start_playing Return
    wait_for "the tune to play 2 s" 20 covered 0 2000
    open_parents_window
    click_control "Off"
    expect_setting music off
    wait_for "the music to stop" 10 check_quietly closed "$(record)" 1
    sleep 2
    sessions_are 1 || fail "the music came back with the music off"
    click_control "Quiet"
    expect_setting music quiet
    wait_for "the quiet tune to play 3 s" 20 covered 1 3000 quiet
    check_play "$(record)" "$TUNE" 1 3000 quiet
    close_parents_window
    quit_album alt+F4
}
check_quietly() { $CHECK "$@" >/dev/null 2>&1; }

# Wine's timer thread is late by several milliseconds now and then on a busy machine: a case
# whose only miss is a message's timing runs once more, and fails if it misses again.
run_music_case() {
    local before=$E2E_FAILURES
    rm -f "$E2E_WORK/timing-miss"
    run_case "$1"
    if [ "$E2E_FAILURES" -gt "$before" ] && [ -f "$E2E_WORK/timing-miss" ]; then
        say "only the timing missed; the case runs once more"
        E2E_FAILURES=$before
        unset 'E2E_REPORT[-1]' # the report tells the case as its second run ends
        rm -f "$E2E_WORK/timing-miss"
        run_case "$1"
    fi
}

run_music_case case_tune_loops_stops_and_comes_back
run_case case_refused_tune
run_music_case case_minimised
run_music_case case_quiet_music
run_case case_music_off
run_music_case case_level_from_the_window

finish_cases "end-to-end music"
