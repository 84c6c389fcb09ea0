# The music part of scripts/bench, sourced there with the virtual display and Wine set up:
# how far the tune's messages stray from their due times, first on the idle machine, then
# under a named load (BENCH_MUSIC_LOAD busy processes, 15 unless told, one per processor of
# the bench where it has 15), with the album at the normal priority. The messages are caught
# by the recording MIDI output of the end-to-end music test (a winmm.dll beside the album in
# a folder of its own) and matched to the tune file by tests/e2e/midi_check.py, which prints
# the median, the 99th percentile and the largest stray. Sets MUSIC_IDLE and MUSIC_LOADED.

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
    sleep "$seconds"
    kill "$PID" 2>/dev/null
    wait "$PID" 2>/dev/null
    PID=""
    sleep 1
    cp "$MUSIC_DIR/midi-record.txt" "$SHOTS/midi-record-$2.txt" 2>/dev/null
    $MUSIC_CHECK timing "$MUSIC_DIR/midi-record.txt" "$MUSIC_DIR/KRV02.mid" 0 2>&1 | tail -n1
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
    stop_busy
else
    log "music: no recording MIDI output at $MUSIC_RECORDER, the music part is left out"
    MUSIC_IDLE="" MUSIC_LOADED=""
fi
