#!/usr/bin/env bash
# The play command as a family runs it on a Linux desktop: a display with a window manager,
# `scripts/play --album` in a build tree of its own (its album folder and Wine prefix, which
# the command prepares itself). The album's window must show in the Wine desktop window, take
# real keys, and end through its ending screen, and the command must end with 0.
#
#   play_test.sh <windows build folder> <probe.exe> <data set folder>
#
# Its display, home and prefix are its own, so it needs neither the build's prefix nor the
# shared display.

source "$(dirname "$0")/harness.sh"
BIN=$1 PROBE_EXE=$2 DATASET=$3
ROOT=$(cd "$(dirname "$0")/../.." && pwd)

# shellcheck source=../../scripts/lib.sh
source "$ROOT/scripts/lib.sh"
set +e
E2E_OUT="$BIN/e2e-out/play_test"
WORK=$(mktemp -d /tmp/pastelle-play.XXXXXX)
OPENBOX_PID=""
PLAY_PID=""
finish() {
    if [ -s "$WORK/play.out" ]; then
        cp "$WORK/play.out" "$E2E_OUT/" 2>/dev/null
        tail -n 8 "$WORK/play.out" | sed 's/^/   play | /'
    fi
    e2e_teardown
    [ -n "$PLAY_PID" ] && kill "$PLAY_PID" 2>/dev/null
    [ -n "$OPENBOX_PID" ] && kill "$OPENBOX_PID" 2>/dev/null
    [ -n "${WINEPREFIX:-}" ] && wineserver -k 2>/dev/null
    stop_xvfb
    rm -rf "$WORK"
}
trap finish EXIT

# The menu entry and Wine's desktop links stay in its home.
start_own_desktop "$WORK"
export PASTELLE_BUILD="$WORK/build"
export WINEDLLOVERRIDES="winemenubuilder.exe=d"

# The album the command would have built last time, as --album starts it.
ALBUM="$PASTELLE_BUILD/play-album"
mkdir -p "$ALBUM" "$PASTELLE_BUILD/native" "$PASTELLE_BUILD/win"
ln -s "$BIN/Pastelle2.exe" "$PASTELLE_BUILD/win/Pastelle2.exe"
cp "$BIN/Pastelle2.exe" "$DATASET/KRV02.mid" "$ALBUM/"
cp -r "$DATASET/data002" "$ALBUM/"
ln -s "$DATASET" "$PASTELLE_BUILD/native/dataset"

case_play_on_a_desktop() {
    bash "$ROOT/scripts/play" --album >"$WORK/play.out" 2>&1 &
    PLAY_PID=$!
    ALBUM_PID=$PLAY_PID
    wait_for "the play command's Wine prefix" 120 test -f "$PASTELLE_BUILD/play-prefix/.pastelle-desktop"
    export WINEPREFIX="$PASTELLE_BUILD/play-prefix"
    e2e_setup "$BIN" "$PROBE_EXE"
    trap finish EXIT
    ALBUM_DIR=$ALBUM
    # The album runs inside the Wine desktop window: its windows are found through the probe.
    main_window_shown() { probe windows | grep -q ' KRVClass02 '; }
    wait_for "the album's window" 60 main_window_shown
    local desktop
    desktop=$(xdotool search --onlyvisible --name 'Wine desktop' | head -n1)
    [ -n "$desktop" ] || fail "no Wine desktop window on the display"
    keep_shot_now album-on-desktop
    xdotool windowactivate --sync "$desktop" 2>/dev/null || xdotool windowfocus "$desktop"
    expect_tile "the title picture" "$(picture "$(data_file m0005)")" 0 0 460 380 282 150
    start_playing Return
    keep_shot_now playing-on-desktop
    quit_album
    cp "$WORK/play.out" "$E2E_OUT/"
    grep -q 'playing: press Q' "$WORK/play.out" || fail "the command never came to playing"
    PLAY_PID=""
    return 0
}

run_case case_play_on_a_desktop
finish_cases "play test"
