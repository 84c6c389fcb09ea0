# The music part of scripts/bench, sourced there with the virtual display and Wine set up:
# how far the tune's messages stray from their due times, first on the idle machine, then
# under a named load (BENCH_MUSIC_LOAD busy processes, 15 unless told, one per processor of
# the bench where it has 15), with the album at the normal priority. The messages are caught
# by the recording MIDI output of the end-to-end music test (a winmm.dll beside the album in
# a folder of its own) and matched to the tune file by tests/e2e/midi_check.py, which prints
# the median, the 99th percentile and the largest stray. Sets MUSIC_IDLE and MUSIC_LOADED.
#
# The album raises its timer's thread to time-critical priority. Wine passes a thread's
# priority on to Linux only where its RLIMIT_NICE lets it (ulimit -e 40 before the Wine
# server starts): there it gives a time-critical thread the nice value -20. Where the limit
# cannot be raised (a container without CAP_SYS_RESOURCE), BENCH_MUSIC_AS_WINE_WOULD=1 gives
# the album's threads but its first that nice value from outside, as Wine would, so the
# figures show what the raise does; the loaded run is then measured both ways.

MUSIC_LOAD=${BENCH_MUSIC_LOAD:-15}
MUSIC_IDLE_SECONDS=${BENCH_MUSIC_IDLE_SECONDS:-20}
# A whole round of the tune and a few seconds of the next: the loop is measured too.
MUSIC_LOADED_SECONDS=${BENCH_MUSIC_SECONDS:-80}
MUSIC_DIR="$WORK/music"
MUSIC_RECORDER="$BUILD/win/tests/e2e/midi-recorder/winmm.dll"
MUSIC_CHECK="python3 $ROOT/tests/e2e/midi_check.py"
BUSY_PIDS=()

stop_busy() {
    local pid
    for pid in "${BUSY_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    for pid in "${BUSY_PIDS[@]}"; do wait "$pid" 2>/dev/null; done
    BUSY_PIDS=()
}

# Plays the album for $1 seconds with its messages recorded; prints the timing line.
music_run() {
    local seconds=$1
    rm -rf "$MUSIC_DIR"
    mkdir -p "$MUSIC_DIR"
    cp "$WORK/Pastelle2.exe" "$WORK/KRV02.mid" "$MUSIC_RECORDER" "$MUSIC_DIR/"
    cp -r "$WORK/data002" "$MUSIC_DIR/"
    (cd "$MUSIC_DIR" && WINEDLLOVERRIDES="$WINEDLLOVERRIDES;winmm=n,b" exec wine Pastelle2.exe \
        >/dev/null 2>&1) &
    PID=$!
    if [ "${3:-}" = as-wine-would ]; then
        sleep 3
        as_wine_would
    fi
    sleep "$seconds"
    kill "$PID" 2>/dev/null
    wait "$PID" 2>/dev/null
    PID=""
    sleep 1
    cp "$MUSIC_DIR/midi-record.txt" "$SHOTS/midi-record-$2.txt" 2>/dev/null
    $MUSIC_CHECK timing "$MUSIC_DIR/midi-record.txt" "$MUSIC_DIR/KRV02.mid" 0 2>&1 | tail -n1
}

# Every thread of the album's process but its first (the window's) at nice -20.
as_wine_would() {
    local p t
    for p in $(pgrep -f 'Pastelle2.exe'); do
        [ "$(readlink "/proc/$p/cwd")" = "$MUSIC_DIR" ] || continue
        for t in /proc/"$p"/task/*; do
            t=${t##*/}
            [ "$t" = "$p" ] || renice -n -20 -p "$t" >/dev/null
        done
    done
}

if [ -f "$MUSIC_RECORDER" ]; then
    log "music: ${MUSIC_IDLE_SECONDS} s on the idle machine"
    MUSIC_IDLE=$(music_run "$MUSIC_IDLE_SECONDS" idle)
    log "music: ${MUSIC_LOADED_SECONDS} s beside $MUSIC_LOAD busy processes, the album at normal priority"
    for _ in $(seq 1 "$MUSIC_LOAD"); do
        sh -c 'while :; do :; done' &
        BUSY_PIDS+=($!)
    done
    MUSIC_LOADED=$(music_run "$MUSIC_LOADED_SECONDS" loaded)
    if [ "${BENCH_MUSIC_AS_WINE_WOULD:-0}" = 1 ]; then
        log "music: once more, the album's timer thread at the nice value Wine gives it where it may"
        MUSIC_RAISED=$(music_run "$MUSIC_LOADED_SECONDS" raised as-wine-would)
    fi
    stop_busy
else
    log "music: no recording MIDI output at $MUSIC_RECORDER, the music part is left out"
    MUSIC_IDLE="" MUSIC_LOADED=""
fi
