# shellcheck shell=bash disable=SC2034
# Shared steps of the end-to-end tests: a display and Wine, a fresh album folder per run,
# real input through xdotool, the probe for windows and texts, screenshots compared with the
# data set's own pictures, and the saved files compared byte for byte. Sourced, not run.
#
# Every wait is bounded; the album is always ended by its PID.

set -uo pipefail

E2E_FAILURES=0
E2E_REPORT=() # one "result case" line per case run, for the report of finish_cases
E2E_CASE=""
ALBUM_PID=""
ALBUM_DIR=""
# The album's log is beside it, in ALBUM_DIR, unless its program folder cannot be written:
# then ALBUM_LOG names the log it keeps with the albums.
ALBUM_LOG=""
album_log() { echo "${ALBUM_LOG:-$ALBUM_DIR/log.txt}"; }
E2E_XVFB_PID=""
# A test stopped by a signal still ends through its EXIT trap: the album, the display, the
# prefix and what a test set up on the machine (the print test's printer) go with it.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

say() { printf '   %s\n' "$*"; }

# A case that cannot run on this machine says why and ends with ctest's skip code: it is
# counted as skipped, never as passed.
E2E_SKIP=77
skip_case() {
    printf 'SKIP [%s]: %s\n' "$E2E_CASE" "$*"
    stop_album
    exit "$E2E_SKIP"
}

# A failed check ends the current case (each case runs in a subshell).
fail() {
    printf 'FAIL [%s]: %s\n' "$E2E_CASE" "$*"
    if [ -n "${DISPLAY:-}" ]; then
        local shot="$E2E_OUT/fail-${E2E_CASE}.png"
        import -window root "$shot" 2>/dev/null && printf '   screen: %s\n' "$shot"
    fi
    if [ -n "$ALBUM_DIR$ALBUM_LOG" ] && [ -f "$(album_log)" ]; then
        cp "$(album_log)" "$E2E_OUT/fail-${E2E_CASE}.log"
        printf '   log: %s (last lines below)\n' "$E2E_OUT/fail-${E2E_CASE}.log"
        tail -n 8 "$(album_log)" | sed 's/^/     | /'
    fi
    stop_album
    exit 1
}

# The print test's PDF printer carries this description, with the PID of the test that made
# it. A test killed before its end can leave it behind: a printer whose test has ended is
# left over. A test that wants no printer (E2E_NO_PRINTER, which tests/e2e/CMakeLists.txt
# gives the tests that hold the printer's lock) removes such a one first; one whose test
# still runs (another run on this machine) is never touched.
E2E_PRINTER_MARK="made by the print test of Pastelle 2"
left_test_printer() {
    local about pid
    about=$(lpstat -l -p PDF 2>/dev/null | sed -n 's/^[[:space:]]*Description: //p')
    [[ $about == "$E2E_PRINTER_MARK (pid "*")" ]] || return 1
    pid=${about##* }
    pid=${pid%)}
    ! kill -0 "$pid" 2>/dev/null
}
remove_left_test_printer() {
    if left_test_printer; then
        lpadmin -x PDF 2>/dev/null && say "removed the print test's printer that a killed run left"
    fi
}

# --- display and Wine ---------------------------------------------------------------------

e2e_setup() {
    E2E_BIN=$1 # the Windows build folder: Pastelle2.exe, data002/, KRV02.mid
    E2E_PROBE=$2
    E2E_RES=${3:-}
    E2E_OUT=${E2E_OUT:-$E2E_BIN/e2e-out/$(basename "$0" .sh)}
    rm -rf "$E2E_OUT"
    mkdir -p "$E2E_OUT"
    E2E_WORK=$(mktemp -d /tmp/pastelle-e2e.XXXXXX)
    trap e2e_teardown EXIT

    local need
    for need in "$E2E_BIN/Pastelle2.exe" "$E2E_BIN/data002/s0101.dat" "$E2E_BIN/KRV02.mid" \
        "$E2E_PROBE"; do
        [ -e "$need" ] || { echo "FAIL: $need is not there"; exit 1; }
    done

    # shellcheck source=../../scripts/lib.sh
    source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib.sh"
    set +e
    # A display and a Wine prefix of the script's own (unless it made its own already), so
    # that scripts run side by side: no pointer, key, window or single album of one reaches
    # another.
    if [ -z "$XVFB_PID" ]; then
        start_xvfb 2>/dev/null
        E2E_XVFB_PID=$XVFB_PID
    fi
    [ "${E2E_NO_PRINTER:-0}" = 1 ] && remove_left_test_printer
    local shared="$E2E_BIN/wineprefix"
    if [ -z "${WINEPREFIX:-}" ] || [ "$WINEPREFIX" -ef "$shared" ]; then
        own_prefix "$shared"
    fi
    wine_quiet
    # Reuses the running persistent wineserver, or starts one.
    wine_serve

    load_catalogue
    count_pages
    fit_display
}

# The prefix of the script's own (E2E_PREFIX): a copy of the build's prepared one, which the
# first script that finds it missing makes while the others wait.
E2E_PREFIX=""
own_prefix() {
    local shared=$1
    (
        flock 9
        export WINEPREFIX=$shared
        wine_quiet
        wine_prepare
    ) 9>"$shared.lock"
    E2E_PREFIX="$E2E_WORK/prefix"
    copy_prefix "$shared" "$E2E_PREFIX"
    export WINEPREFIX=$E2E_PREFIX
}

e2e_teardown() {
    stop_album
    if [ -n "$E2E_PREFIX" ]; then
        WINEPREFIX=$E2E_PREFIX wineserver -k 2>/dev/null
        WINEPREFIX=$E2E_PREFIX timeout 10 wineserver -w 2>/dev/null
    fi
    [ -n "$E2E_XVFB_PID" ] && kill "$E2E_XVFB_PID" 2>/dev/null
    [ -n "${E2E_WORK:-}" ] && rm -rf "$E2E_WORK"
}

# A display of its own with a window manager (openbox, OPENBOX_PID), as a family's desktop
# has, and a home of its own in the folder $1: Wine links the prefix's Desktop there, and no
# menu entries reach the machine's own desktop. Wants scripts/lib.sh (start_xvfb).
start_own_desktop() {
    start_xvfb 2>/dev/null
    openbox >/dev/null 2>&1 &
    OPENBOX_PID=$!
    export HOME="$1/home"
    mkdir -p "$HOME"
}

probe() { timeout 20 wine "$E2E_PROBE" "$@" 2>/dev/null | tr -d '\r'; }

declare -A HOME_PAGE HOME_X HOME_Y PLACE_X PLACE_Y PLACE_W PLACE_H
load_catalogue() {
    local kind a b c d e
    while read -r kind a b c d e; do
        case $kind in
        home) HOME_PAGE[$a]=$b HOME_X[$a]=$c HOME_Y[$a]=$d ;;
        place) PLACE_X[$a]=$b PLACE_Y[$a]=$c PLACE_W[$a]=$d PLACE_H[$a]=$e ;;
        esac
    done < <(probe catalogue)
    [ "${#HOME_PAGE[@]}" -eq 224 ] || { echo "FAIL: the probe gave no catalogue"; exit 1; }
}

# The album has as many pages as its data set has backgrounds, counted in order.
count_pages() {
    PAGES=2
    while [ "$PAGES" -lt 25 ] && [ -f "$E2E_BIN/data002/$(printf 'p%04d.dat' $((PAGES + 1)))" ]; do
        PAGES=$((PAGES + 1))
    done
}

# --- geometry -----------------------------------------------------------------------------

# The album's screen, and the page on it: a page position (x, y) shows at screen position
# (PAGE_X + x, PAGE_Y + y). scripts/play plays through these helpers too.
SCREEN_W=1024 SCREEN_H=768
PAGE_X=90 PAGE_Y=90 PAGE_W=844 PAGE_H=588
# The page as a rectangle of screen pixels "x0 y0 x1 y1" (inclusive), and as a crop.
PAGE_RECT="$PAGE_X $PAGE_Y $((PAGE_X + PAGE_W - 1)) $((PAGE_Y + PAGE_H - 1))"
PAGE_CROP="${PAGE_W}x${PAGE_H}+${PAGE_X}+${PAGE_Y}"
# The dialogs: the ending screen covers the screen; the hint, the information screen and the
# clear-all question are the same box in its middle.
ENDING_SCREEN="0 0 $SCREEN_W $SCREEN_H"
BOX_DIALOG="332 204 360 360"

# The album fills a display of any size at the largest scale that shows it whole, centred:
# FIT_N / FIT_D, its top-left corner at screen pixel FIT_X, FIT_Y. Every helper here speaks
# album pixels and maps them to the screen (mouse_to, to_screen); screenshots are taken back
# to album pixels (shot). On a 1024 x 768 display every mapping is the identity.
DISPLAY_W=1024 DISPLAY_H=768 FIT_N=1 FIT_D=1 FIT_X=0 FIT_Y=0
# Floor division, also of negative numbers.
fdiv() { if [ "$1" -ge 0 ]; then echo $(($1 / $2)); else echo $((-((-$1 + $2 - 1) / $2))); fi; }
# An album pixel edge on the screen: the first screen pixel whose centre lies beyond it.
edge_x() { echo $((FIT_X - $(fdiv $((-(2 * $1 * FIT_N - FIT_D))) $((2 * FIT_D))))); }
edge_y() { echo $((FIT_Y - $(fdiv $((-(2 * $1 * FIT_N - FIT_D))) $((2 * FIT_D))))); }
# The screen pixel that shows album pixel (x, y), as "x y".
to_screen() {
    echo "$((FIT_X + $(fdiv $(((2 * $1 + 1) * FIT_N)) $((2 * FIT_D))))) $((FIT_Y + $(fdiv $(((2 * $2 + 1) * FIT_N)) $((2 * FIT_D)))))"
}
# Fits the album to a display of W x H (the one shown unless given).
fit_display() {
    local w=${1:-} h=${2:-}
    if [ -z "$w" ]; then
        read -r w h < <(xdpyinfo 2>/dev/null | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
    fi
    DISPLAY_W=${w:-1024} DISPLAY_H=${h:-768}
    if [ $((DISPLAY_W * 768)) -le $((DISPLAY_H * 1024)) ]; then FIT_N=$DISPLAY_W FIT_D=1024; else FIT_N=$DISPLAY_H FIT_D=768; fi
    FIT_X=0 FIT_Y=0
    FIT_X=$(((DISPLAY_W - $(edge_x 1024)) / 2)) FIT_Y=$(((DISPLAY_H - $(edge_y 768)) / 2))
    ALBUM_ON_SCREEN="$(edge_x 0) $(edge_y 0) $(edge_x 1024) $(edge_y 768)"
}
album_scaled() { [ "$DISPLAY_W" -ne 1024 ] || [ "$DISPLAY_H" -ne 768 ]; }
# Moves the pointer to album position (x, y).
mouse_to() { xdotool mousemove $(to_screen "$1" "$2"); }

# The controls by id: the start button of the title, the command buttons along the top, the
# page buttons, the eight sheet tabs and the 28 sticker buttons of the sheet shown.
START_BUTTON=1000 QUIT_BUTTON=1001 PRINT_BUTTON=1002 CLEAR_BUTTON=1003 INFO_BUTTON=1004
PREVIOUS_BUTTON=1005 NEXT_BUTTON=1006
button_of() { echo $((1015 + $1 % 28)); } # sticker i's button (on its sheet)
tab_of() { echo $((1007 + $1 / 28)); }    # sticker i's sheet tab

# --- running the album --------------------------------------------------------------------

# A fresh folder holding the program and its data, as a user would unpack it.
new_album_dir() {
    local dir="$E2E_WORK/$1"
    rm -rf "$dir"
    mkdir -p "$dir"
    cp "$E2E_BIN/Pastelle2.exe" "$E2E_BIN/KRV02.mid" "$dir/"
    # -L: a data folder reached by a link is copied, so a case that deletes a data file
    # deletes its own copy, never the build's.
    cp -rL "$E2E_BIN/data002" "$dir/"
    echo "$dir"
}

# Starts the album in $1 with logging on; waits for its main window unless told not to.
start_album() {
    ALBUM_DIR=$1
    STARTS_BEFORE=$(log_count "$START_DONE_LINE")
    (cd "$ALBUM_DIR" && PASTELLE_LOG=1 exec ${ALBUM_NICE:+nice -n "$ALBUM_NICE"} wine Pastelle2.exe \
        >/dev/null 2>&1) &
    ALBUM_PID=$!
    [ "${2:-}" = nowait ] && return 0
    # On a loaded virtual display Wine now and then fails to make the main window at all
    # (the album logs "No handle was created." and ends); one more start tells that apart
    # from a fault of the album, which would fail the second time too.
    if ALLOW_EXIT=1 wait_for "the main window" 30 main_window_or_exit && ! album_running &&
        grep -q 'No handle was created' "$(album_log)" 2>/dev/null; then
        say "Wine made no main window; starting the album once more"
        wait "$ALBUM_PID" 2>/dev/null
        (cd "$ALBUM_DIR" && PASTELLE_LOG=1 exec ${ALBUM_NICE:+nice -n "$ALBUM_NICE"} wine \
            Pastelle2.exe >/dev/null 2>&1) &
        ALBUM_PID=$!
    fi
    wait_for "the main window" 30 main_window_shown
    mouse_to 512 384
}

main_window_or_exit() { main_window_shown || ! album_running; }

# Starts a second copy in $1 while the album runs: it must end by itself with exit code 0 and
# leave the first copy running.
start_second_copy() {
    (cd "$1" && PASTELLE_LOG=1 exec timeout 30 wine Pastelle2.exe >/dev/null 2>&1) &
    local second=$! code
    wait "$second"
    code=$?
    [ "$code" -eq 0 ] || fail "the second copy ended with $code"
    album_running || fail "the first copy ended when the second started"
}

# Kills the album (kill -9, by its PID) the moment the n-th file (1 unless told) matching
# the pattern appears in the save folder, made or moved there. disarm ends the watch.
kill_at_file() {
    kill_at_event "$1" "${2:-1}" -e create -e moved_to "$ALBUM_DIR/save002"
}
# Kills the album at the n-th event of inotifywait's given events and folder (the words after
# the pattern and n) on a file whose name matches the pattern; the log is never counted.
kill_at_event() {
    local pattern=$1 n=$2 pid=$ALBUM_PID fifo="$E2E_WORK/watch.fifo"
    shift 2
    rm -f "$fifo"
    mkfifo "$fifo"
    inotifywait -m -q "$@" --format '%f' >"$fifo" 2>/dev/null &
    WATCH_PID=$!
    (
        exec 3<"$fifo"
        while read -r name <&3; do
            [ "$name" = log.txt ] && continue
            # shellcheck disable=SC2254
            case $name in $pattern) n=$((n - 1)) ;; *) continue ;; esac
            if [ "$n" -le 0 ]; then
                kill -9 "$pid" 2>/dev/null
                break
            fi
        done
        cat <&3 >/dev/null # until the watcher goes
    ) &
    READER_PID=$!
    sleep 0.3 # inotifywait is listening
}

# Ends the save-folder watcher ($WATCH_PID) and its reader ($READER_PID).
disarm() {
    kill "$WATCH_PID" 2>/dev/null
    wait "$WATCH_PID" 2>/dev/null
    wait "$READER_PID" 2>/dev/null
}
# Disarms, then ends the parents' window the watch did not kill, or reaps the one it did.
end_parents_after_watch() {
    disarm
    if album_running; then
        close_parents_window
        expect_exit 0
    else
        reap_killed_album
    fi
}

# The album finishes its start once the title is drawn: the registry made to agree with the
# pages, the page read, the music started. Who reads the save folder after a start waits.
START_DONE_LINE="MidiManager.InitializedMIDI() ******;"
start_finished() { [ "$(log_count "$START_DONE_LINE")" -gt "$STARTS_BEFORE" ]; }
wait_start_finished() { wait_for "the album to finish starting" 30 start_finished; }

album_running() { [ -n "$ALBUM_PID" ] && kill -0 "$ALBUM_PID" 2>/dev/null; }

# Reaps the killed album; Wine's server lets go of the dead process's mutex before the next
# start.
reap_killed_album() {
    wait "$ALBUM_PID" 2>/dev/null
    ALBUM_PID=""
    sleep 0.3
}

# Waits for the album to end by itself and checks its exit code.
expect_exit() {
    local want=$1 i
    for i in $(seq 1 100); do
        album_running || break
        sleep 0.1
    done
    album_running && fail "the album is still running 10 s after it should have ended"
    wait "$ALBUM_PID"
    local code=$?
    ALBUM_PID=""
    [ -f "$(album_log)" ] && cp "$(album_log)" "$E2E_OUT/${E2E_CASE}.log"
    [ "$code" -eq "$want" ] || fail "exit code $code, expected $want"
    no_assertions
}

# An internal check that failed shows a box and logs its text; no run may have one.
no_assertions() {
    [ -f "$(album_log)" ] || return 0
    local line
    line=$(grep -m1 'DoAssert:' "$(album_log)")
    [ -z "$line" ] || fail "an assertion failed: ${line#*$'\t'}"
}

stop_album() {
    if album_running; then
        kill "$ALBUM_PID" 2>/dev/null
        sleep 0.5
        kill -9 "$ALBUM_PID" 2>/dev/null
        wait "$ALBUM_PID" 2>/dev/null
    fi
    ALBUM_PID=""
}

# Polls a check until it holds; the only way this harness waits for the program.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    local end=$((SECONDS + seconds))
    while :; do
        "$@" && return 0
        [ "$SECONDS" -ge "$end" ] && fail "timed out after ${seconds}s waiting for $what"
        album_running || [ "${ALLOW_EXIT:-0}" = 1 ] || fail "the album ended while waiting for $what"
        sleep 0.2
    done
}

# Checks that something stays false for a while (a dialog that must not appear).
stays_false() {
    local what=$1 seconds=$2
    shift 2
    local end=$((SECONDS + seconds))
    while [ "$SECONDS" -lt "$end" ]; do
        "$@" && fail "$what"
        sleep 0.3
    done
    return 0
}

main_window_shown() { xdotool search --onlyvisible --name '^Pastelle 2$' >/dev/null 2>&1; }

# The album's visible top-level windows other than its main window, as probe lines.
WIN_LINES=""
read_windows() { WIN_LINES=$(probe windows); }
album_pid_win() { awk '$4 == "KRVClass02" {print $3; exit}' <<<"$WIN_LINES"; }

# A dialog of the album is open: sets DLG_HWND, DLG_X, DLG_Y, DLG_W, DLG_H, DLG_TITLE.
dialog_open() {
    read_windows
    local line
    line=$(awk '$4 == "#32770"' <<<"$WIN_LINES" | head -n1)
    [ -n "$line" ] || return 1
    read -r _ DLG_HWND _ _ DLG_X DLG_Y DLG_W DLG_H _ DLG_TITLE <<<"$line"
    return 0
}
no_dialog() { ! dialog_open; }

# Waits for a dialog of the given geometry (the bitmap dialogs are borderless popups).
expect_dialog() {
    local x=$1 y=$2 w=$3 h=$4 what=$5
    wait_for "$what" 15 dialog_open
    # Where the album shows the dialog's album rectangle.
    local l t
    l=$(edge_x "$x") t=$(edge_y "$y")
    w=$(($(edge_x $((x + w))) - l)) h=$(($(edge_y $((y + h))) - t)) x=$l y=$t
    near "$DLG_X" "$x" && near "$DLG_Y" "$y" && near "$DLG_W" "$w" && near "$DLG_H" "$h" ||
        fail "$what: a dialog '$DLG_TITLE' at ${DLG_X},${DLG_Y} ${DLG_W}x${DLG_H}, expected ${x},${y} ${w}x${h}"
}
expect_box_dialog() { expect_dialog $BOX_DIALOG "$1"; }
near() { [ $(($1 - $2)) -le 2 ] && [ $(($2 - $1)) -le 2 ]; }

dialog_closes() { wait_for "the dialog to close" 10 no_dialog; }

# Waits for the album's message box titled Error and checks that it says exactly $2.
expect_error_box() {
    local what=$1 wanted=$2 text
    wait_for "$what" 30 dialog_open
    [ "$DLG_TITLE" = Error ] || fail "a dialog titled '$DLG_TITLE' instead of the Error message"
    text=$(probe texts "$DLG_HWND" | awk '$1 == "child" && $4 == "Static"' | cut -d' ' -f10-)
    grep -qxF -- "$wanted" <<<"$text" || fail "message box says '$text', expected '$wanted'"
}

# Number of push buttons in the open dialog.
dialog_buttons() { probe texts "$DLG_HWND" | awk '$1 == "child" && $4 == "Button"' | wc -l; }

# --- input --------------------------------------------------------------------------------

key() { xdotool key "$@"; }

# Presses album position (x, y) and holds it for the given seconds (1.5 unless told).
hold_at() {
    mouse_to "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep "${3:-1.5}"
    xdotool mouseup 1
}

# Moves the pointer to album position (x, y), lets it settle (0.1 s unless told) and clicks.
click_at() {
    mouse_to "$1" "$2"
    sleep "${3:-0.1}"
    xdotool click 1
}
# The same at a screen pixel: a window of the system's own (the parents' window, a message
# box) is not drawn at the album's scale.
click_screen_at() {
    xdotool mousemove "$1" "$2"
    sleep "${3:-0.1}"
    xdotool click 1
}

# The middle of a control of the main window, by its id, as "x y".
button_middle() { echo "$((PLACE_X[$1] + PLACE_W[$1] / 2)) $((PLACE_Y[$1] + PLACE_H[$1] / 2))"; }

# Clicks the middle of a button of the main window by its control id.
click_button() {
    local x y
    read -r x y <<<"$(button_middle "$1")"
    click_at "$x" "$y"
}

# Takes sticker i from its button (its sheet must be the one shown).
take_sticker() { click_button "$(button_of "$1")"; }

# Leaves the pointer where it hovers over no button and covers nothing that is checked.
park_mouse() { mouse_to 500 380; }

# The side of each of `count` title buttons of the children, and the left edge and top of
# button `child`: one centred row under the title's card (which ends at 618).
child_button_size() {
    local count=$1 size=134 across
    across=$(((1024 - 16 - (count - 1) * 16) / count))
    [ "$across" -lt "$size" ] && size=$across
    echo "$size"
}
child_button_corner() {
    local child=$1 count=$2 size width
    size=$(child_button_size "$count")
    width=$((count * size + (count - 1) * 16))
    echo "$(((1024 - width) / 2 + child * (size + 16))) $((618 + (150 - size) / 2))"
}
child_button_middle() {
    local x y size
    read -r x y <<<"$(child_button_corner "$1" "$2")"
    size=$(child_button_size "$2")
    echo "$((x + size / 2)) $((y + size / 2))"
}

# --- the parents' window ----------------------------------------------------------------

PARENTS_TITLE="Pastelle 2 for parents"
parents_window_open() { dialog_open && [ "$DLG_TITLE" = "$PARENTS_TITLE" ]; }
parents_window_closed() { ! parents_window_open; }
settings() { tr -d '\r' <"$ALBUM_DIR/settings02.ini" 2>/dev/null; }
setting_is() { settings | grep -qx "$1 = $2"; }
# With several scripts at a time on few cores the album can take seconds to write what it
# is asked to: the waits for its files are long, and end as soon as the file is there.
expect_setting() { wait_for "'$1 = $2' in settings02.ini" 30 setting_is "$1" "$2"; }
main_window_enabled() { read_windows; awk '$4 == "KRVClass02" {print $9; exit}' <<<"$WIN_LINES"; }

# Presses the middle of a command button and holds it for the given seconds.
hold_button() {
    local x y
    read -r x y <<<"$(button_middle "$1")"
    hold_at "$x" "$y" "$2"
}

# The adults' question the hold asks first: "Press seven, then three" above nine digits.
GATE_TITLE="Pastelle 2: a question for adults"
gate_open() { dialog_open && [ "$DLG_TITLE" = "$GATE_TITLE" ]; }
gate_closed() { ! gate_open; }
digit_of() {
    case $1 in
    one) echo 1 ;; two) echo 2 ;; three) echo 3 ;; four) echo 4 ;; five) echo 5 ;;
    six) echo 6 ;; seven) echo 7 ;; eight) echo 8 ;; nine) echo 9 ;;
    esac
}
# The two digits the open question asks for, as "7 3".
gate_digits() {
    local words
    words=$(probe texts "$DLG_HWND" | awk '$1 == "child" && $4 == "Static"' | cut -d' ' -f10- |
        sed -n 's/^Press \([a-z]*\), then \([a-z]*\)$/\1 \2/p')
    set -- $words
    [ $# -eq 2 ] || fail "the question asks for no two digits"
    echo "$(digit_of "$1") $(digit_of "$2")"
}
# Clicks the question's button of digit $1.
click_gate_digit() {
    local line x y w h
    line=$(probe texts "$DLG_HWND" | awk -v want="$1" '$1 == "child" && $4 == "Button" && $10 == want')
    [ -n "$line" ] || fail "no button $1 in the question"
    read -r _ _ _ _ x y w h _ <<<"$line"
    click_screen_at $((x + w / 2)) $((y + h / 2))
}
# Answers the open question: right, or with a wrong first digit.
answer_gate() {
    local first second
    read -r first second <<<"$(gate_digits)"
    if [ "$1" = right ]; then
        click_gate_digit "$first"
        sleep 0.3
        click_gate_digit "$second"
    else
        click_gate_digit $((first % 9 + 1))
    fi
}

open_parents_window() {
    hold_button $INFO_BUTTON 3.5
    wait_for "the adults' question" 10 gate_open
    answer_gate right
    wait_for "the parents' window" 10 parents_window_open
}

# Clicks the control of the open parents' window whose text is exactly $1: a box or a round
# button at its left end, a push button in its middle.
click_control() {
    local line x y w h class try
    # A busy machine now and then answers the probe late: it is asked again.
    for try in 1 2 3; do
        line=$(probe texts "$DLG_HWND" | awk -v want="$1" '$1 == "child" {
            t = $0; for (i = 1; i <= 9; i++) sub(/^[^ ]* /, "", t); if (t == want) { print; exit } }')
        [ -n "$line" ] && break
        sleep 0.5
    done
    [ -n "$line" ] || fail "no control '$1' in the parents' window"
    read -r _ _ _ class x y w h _ <<<"$line"
    case "$1" in
    Close | bring*) click_screen_at $((x + w / 2)) $((y + h / 2)) ;;
    *) click_screen_at $((x + 7)) $((y + h / 2)) ;;
    esac
}

close_parents_window() {
    click_control Close
    wait_for "the parents' window to close" 10 parents_window_closed
}

# Answers the open message box over the parents' window by its button.
answer_box() {
    local box line x y w h
    wait_for "a question over the parents' window" 10 box_over_parents
    line=$(probe texts "$BOX_HWND" | awk -v want="$1" '$1 == "child" && $4 == "Button" {
        t = $0; for (i = 1; i <= 9; i++) sub(/^[^ ]* /, "", t); gsub(/&/, "", t); if (t == want) { print; exit } }')
    [ -n "$line" ] || fail "no button '$1' in the question"
    read -r _ _ _ _ x y w h _ <<<"$line"
    click_screen_at $((x + w / 2)) $((y + h / 2))
}
box_over_parents() {
    read_windows
    # The question and the window share the title; the question is the one in front.
    BOX_HWND=$(awk -v t="$PARENTS_TITLE" '$4 == "#32770" { s = $0; for (i = 1; i <= 9; i++) sub(/^[^ ]* /, "", s)
        if (s == t) { n++; if (n == 1) first = $2 } } END { if (n == 2) print first }' <<<"$WIN_LINES")
    [ -n "$BOX_HWND" ]
}

# --- the log ------------------------------------------------------------------------------

# Lines of log.txt whose message (after the stamp, the colon and the tab) is exactly $1.
log_count() {
    [ -f "$(album_log)" ] || { echo 0; return; }
    awk -v want="$1" 'BEGIN{FS="\t"} { sub(/^[^\t]*\t/, ""); sub(/\r$/, "") } $0 == want {n++} END{print n+0}' \
        "$(album_log)"
}
log_count_is() { [ "$(log_count "$2")" -eq "$1" ]; }
log_has() { [ "$(log_count "$1")" -gt 0 ]; }

# --- sound capture ----------------------------------------------------------------------

# The sounds are caught with an ALSA default device that writes to a file: a HOME of the
# test's own (AUDIO_HOME, to start the album with) holds an .asoundrc whose device appends
# every playback, header and samples, to PLAYED; Wine is told to play through ALSA. The
# sounds are compared with the resource sounds in E2E_RES.
PLAYED=""
AUDIO_HOME=""
setup_sound_capture() {
    PLAYED="$E2E_WORK/played.wav"
    AUDIO_HOME="$E2E_WORK/home"
    mkdir -p "$AUDIO_HOME"
    cat >"$AUDIO_HOME/.asoundrc" <<EOF
pcm.!default {
    type file
    slave.pcm "null"
    file "|cat >>$PLAYED"
    format "wav"
}
ctl.!default { type hw card 0 }
EOF
    : >"$PLAYED"
    wine reg add 'HKCU\Software\Wine\Drivers' /v Audio /d alsa /f >/dev/null 2>&1
}

# Whether the captured output holds the samples of the named resource sound, whole: every
# playback appends a WAVE header and its data; the sound's data must lie within one.
played() {
    python3 - "$PLAYED" "$E2E_RES/$1" <<'EOF'
import sys

def chunks(blob):
    """The data of every RIFF WAVE in blob, in order."""
    out, at = [], 0
    while True:
        at = blob.find(b"RIFF", at)
        if at < 0:
            return out
        d = blob.find(b"data", at + 12)
        if d < 0:
            return out
        size = int.from_bytes(blob[d + 4:d + 8], "little")
        nxt = blob.find(b"RIFF", d + 8)
        end = len(blob) if nxt < 0 else nxt
        # A device writing a stream may leave the size open (0 or all ones).
        if 0 < size < end - d - 8:
            end = d + 8 + size
        out.append(blob[d + 8:end])
        at = d + 8

captured = chunks(open(sys.argv[1], "rb").read())
wanted = chunks(open(sys.argv[2], "rb").read())
if not wanted:
    sys.exit(2)
sys.exit(0 if any(wanted[0] in c for c in captured) else 1)
EOF
}
expect_played() {
    local file=$1 what=$2
    wait_for "the $what sound ($file) in the sound output" 5 played "$file"
}
# Forgets what was played so far.
clear_played() { : >"$PLAYED"; }

# --- pictures -----------------------------------------------------------------------------

SHOT="" # the last screenshot, in album pixels; SCREEN_SHOT the display's own
shot() {
    SHOT="$E2E_WORK/shot.png"
    SCREEN_SHOT=$SHOT
    if album_scaled; then
        SCREEN_SHOT="$E2E_WORK/screen.png"
        import -window root "$SCREEN_SHOT" 2>/dev/null
        local l t r b
        read -r l t r b <<<"$ALBUM_ON_SCREEN"
        convert "$SCREEN_SHOT" -crop "$((r - l))x$((b - t))+$l+$t" +repage -filter Triangle \
            -resize '1024x768!' "$SHOT" 2>/dev/null
    else
        import -window root "$SHOT" 2>/dev/null
    fi
}
keep_shot() { cp "$SHOT" "$E2E_OUT/$1.png"; }
# A screenshot taken now, kept under the name.
keep_shot_now() {
    shot
    keep_shot "$1"
}

# A data file as PNG: the image form is the usual one with its own two-letter signature.
declare -A PNG_CACHE
picture() {
    local src=$1
    if [ -z "${PNG_CACHE[$src]:-}" ]; then
        local bmp="$E2E_WORK/pic-$(basename "$src").bmp" png="$E2E_WORK/pic-$(basename "$src").png"
        cp "$src" "$bmp"
        printf 'BM' | dd of="$bmp" bs=1 count=2 conv=notrunc status=none
        convert "$bmp" "$png" 2>/dev/null || return 1
        PNG_CACHE[$src]=$png
    fi
    echo "${PNG_CACHE[$src]}"
}
data_file() { echo "$E2E_BIN/data002/$1.dat"; }

# Width and height from an image file's header.
le32_at() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
picture_size() { echo "$(le32_at "$1" 18) $(le32_at "$1" 22)"; }

# How far a screen pixel may differ and how many (thousandths) may: a screenshot taken back
# from another scale is blended at every edge.
TILE_FUZZ=3% TILE_MISMATCH=2
# Does the screen at (sx, sy) show the tile (tx, ty, w, h) of a picture? Magenta pixels of
# the picture are transparent and not compared. Sets MISMATCH to the share of differing
# pixels, in thousandths.
shows_tile() {
    local png=$1 tx=$2 ty=$3 w=$4 h=$5 sx=$6 sy=$7
    local tile="$E2E_WORK/tile.png" crop="$E2E_WORK/crop.png" comp="$E2E_WORK/comp.png"
    convert "$png" -crop "${w}x${h}+${tx}+${ty}" +repage -transparent '#FF00FF' "$tile" &&
        convert "$SHOT" -crop "${w}x${h}+${sx}+${sy}" +repage "$crop" &&
        convert "$crop" "$tile" -composite "$comp" || return 1
    local diff
    diff=$(compare -metric AE -fuzz "$TILE_FUZZ" "$comp" "$crop" null: 2>&1 | awk '{print int($1)}')
    MISMATCH=$((diff * 1000 / (w * h)))
    [ "$MISMATCH" -le "$TILE_MISMATCH" ]
}

# Polls the screen until it shows the tile; a picture that never shows fails the case.
expect_tile() {
    local what=$1
    shift
    local end=$((SECONDS + 10))
    while :; do
        shot
        shows_tile "$@" && return 0
        [ "$SECONDS" -ge "$end" ] && fail "$what is not on the screen (${MISMATCH:-?}/1000 pixels differ)"
        sleep 0.3
    done
}
not_shows_tile() { ! shows_tile "$@"; }

# What the user sees, by name.
expect_counter() {
    local n=$1 caption numx=""
    if [ "$n" -eq 224 ] || [ "$n" -ge 100 ]; then caption=0; numx=440
    elif [ "$n" -eq 99 ] || [ "$n" -ge 10 ]; then caption=1; numx=436
    elif [ "$n" -eq 9 ] || [ "$n" -ge 2 ]; then caption=2; numx=433
    elif [ "$n" -eq 1 ]; then caption=3
    else caption=4; fi
    case $n in 224 | 99 | 9 | 1 | 0) numx="" ;; esac
    if [ -z "$numx" ]; then
        expect_tile "the counter caption for $n" "$(picture "$(data_file b0019)")" \
            0 $((24 * caption)) 190 24 417 52
    else
        local r
        if [ "$n" -ge 100 ]; then r=$((223 - n)); elif [ "$n" -ge 10 ]; then r=$((222 - n)); else r=$((221 - n)); fi
        expect_tile "the counter number $n" "$(picture "$(data_file b0020)")" 0 $((24 * r)) 30 24 "$numx" 52
    fi
}

expect_page_label() {
    expect_tile "the label of page $1" "$(picture "$(data_file b0017)")" 0 $((40 * ($1 + 1))) 196 40 414 705
}

# A patch of the page's background away from the corners and the chosen stickers' homes.
expect_page_background() {
    local page=$1 x=${2:-300} y=${3:-20}
    expect_tile "the background of page $page" \
        "$(picture "$(data_file "$(printf 'p%04d' $((page + 1)))")")" "$x" "$y" 120 60 $((PAGE_X + x)) $((PAGE_Y + y))
}

# --- marks --------------------------------------------------------------------------------

# The page the album shows, counted from 0: a sticker button whose unused sticker is at home
# there carries the mark. The cases that turn pages keep it up to date.
SHOWN_PAGE=0
# The marks are pictures of the program's resources, made from the data set's NAME.bmp (the
# mark on black) and NAMEMask.bmp; the test run names their folder.
MARKS_DIR=${E2E_MARKS_DIR:-${E2E_RES:-}}
# Where each mark sits on the button it goes over.
declare -A MARK_AT=([StickerMark]="0 0" [SheetMark]="35 2" [PageWayMark]="0 0" [LabelWayMark]="0 0")

# The mark as a PNG, transparent around it.
mark_picture() {
    local name=$1 png="$E2E_WORK/mark-$1.png"
    if [ ! -f "$png" ]; then
        [ -f "$MARKS_DIR/$name.bmp" ] || { echo "FAIL: no picture of the mark $name in '$MARKS_DIR'" >&2; return 1; }
        convert "$MARKS_DIR/$name.bmp" \( "$MARKS_DIR/${name}Mask.bmp" -negate \) -alpha off \
            -compose CopyOpacity -composite "$png" || return 1
    fi
    echo "$png"
}

# The tile (tx, ty, w, h) of a picture with a mark over it, as a PNG of its own (tile at 0, 0).
marked_tile() {
    local png=$1 tx=$2 ty=$3 w=$4 h=$5 mark=$6 out="$E2E_WORK/marked-$6-$(basename "$1" .png)-$2-$3.png"
    local markpng mx my
    if [ ! -f "$out" ]; then
        markpng=$(mark_picture "$mark") || return 1
        read -r mx my <<<"${MARK_AT[$mark]}"
        convert "$png" -crop "${w}x${h}+${tx}+${ty}" +repage "$markpng" -geometry "+${mx}+${my}" \
            -compose Over -composite "$out" || return 1
    fi
    echo "$out"
}

# Is sticker index marked on the shown page while in look state (4 is used: never marked)?
marked_sticker() { [ "$2" -ne 4 ] && [ "${HOME_PAGE[$1]}" -eq $((SHOWN_PAGE + 1)) ]; }

# What sticker button id must show for face `index` in look `state`: "png tx ty w h".
button_face_tile() {
    local id=$1 index=$2 state=$3 png
    png=$(picture "$(data_file "$(printf 'b%02d%02d' $((index / 28 + 1)) $((index % 28 + 1)))")")
    if marked_sticker "$index" "$state"; then
        png=$(marked_tile "$png" $((60 * state)) 0 60 60 StickerMark) || return 1
        echo "$png 0 0 60 60"
    else
        echo "$png $((60 * state)) 0 60 60"
    fi
}

# Sticker button id shows face `index` in look `state` (0 up, 4 used), with the mark when
# its sticker belongs on the shown page.
expect_button_face() {
    local id=$1 index=$2 state=$3 tile
    tile=$(button_face_tile "$id" "$index" "$state") || fail "no picture for sticker button $id"
    # shellcheck disable=SC2086
    expect_tile "sticker button $id with face $index in look $state$(marked_sticker "$index" "$state" && echo ', marked')" \
        $tile "${PLACE_X[$id]}" "${PLACE_Y[$id]}"
}

sprite_file() { data_file "$(printf 's%02d%02d' $(($1 / 28 + 1)) $(($1 % 28 + 1)))"; }

# The sticker's picture at page position (x, y).
sticker_shows_at() {
    local index=$1 x=$2 y=$3 file w h
    file=$(sprite_file "$index")
    read -r w h <<<"$(picture_size "$file")"
    shot
    shows_tile "$(picture "$file")" 0 0 "$w" "$h" $((PAGE_X + x)) $((PAGE_Y + y))
}
expect_sticker_at() {
    wait_for "sticker $1 at page position $2,$3" 10 sticker_shows_at "$@"
}

# The page shows its background where sticker i would lie at (x, y), i.e. no sticker there.
nothing_at() {
    local i=$1 x=$2 y=$3 w h
    read -r w h <<<"$(picture_size "$(sprite_file "$i")")"
    shot
    shows_tile "$(picture "$(data_file "$(printf 'p%04d' $(($4 + 1)))")")" "$x" "$y" "$w" "$h" \
        $((PAGE_X + x)) $((PAGE_Y + y))
}
expect_nothing_at() { wait_for "an empty page at $2,$3" 10 nothing_at "$@"; }

# --- playing ------------------------------------------------------------------------------

# Is sticker i at home on page (counted from 1) and wholly on it?
fits_page() {
    local i=$1 page=$2 w h
    [ "${HOME_PAGE[$i]}" -eq "$page" ] || return 1
    read -r w h <<<"$(picture_size "$(sprite_file "$i")")"
    [ "${HOME_X[$i]}" -ge 0 ] && [ "${HOME_Y[$i]}" -ge 0 ] &&
        [ $((HOME_X[$i] + w)) -le "$PAGE_W" ] && [ $((HOME_Y[$i] + h)) -le "$PAGE_H" ]
}
# The mouse position that puts sticker i's top-left corner at page position (x, y): a picked
# sticker hangs centred on the pointer.
sticker_mouse() {
    local w h
    read -r w h <<<"$(picture_size "$(sprite_file "$1")")"
    echo "$((PAGE_X + $2 + w / 2)) $((PAGE_Y + $3 + h / 2))"
}

# Moves the pointer to screen position (x, y) by way of the pixel beside it: the small jiggle
# gives the page a fresh move while a drag is on, also if the drag began after the first one.
wiggle_to() {
    mouse_to $(($1 + 1)) "$2"
    sleep 0.05
    mouse_to "$1" "$2"
    sleep 0.15
}

# Moves a hanging sticker to (x, y) and waits until it shows there.
drag_to() {
    local i=$1 x=$2 y=$3 mx my n
    read -r mx my <<<"$(sticker_mouse "$i" "$x" "$y")"
    for n in $(seq 1 25); do
        wiggle_to "$mx" "$my"
        sticker_shows_at "$i" "$x" "$y" && return 0
    done
    # DRAG_SOFT=1: the caller copes with a drag that never showed.
    [ "${DRAG_SOFT:-0}" = 1 ] && return 1
    fail "sticker $i does not hang on the pointer at $x,$y"
}

# Takes sticker i from its button and carries it to page position (x, y), where it hangs.
carry_to() {
    take_sticker "$1"
    drag_to "$@"
}

# Presses sticker i's button and, holding the mouse button down, pulls the sticker out of it
# across the frame so that it hangs at page position (x, y).
press_and_pull_out() {
    local i=$1 bx by mx my n
    read -r bx by <<<"$(button_middle "$(button_of "$i")")"
    read -r mx my <<<"$(sticker_mouse "$i" "$2" "$3")"
    mouse_to "$bx" "$by"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    for n in 1 2 3 4 5 6 7 8; do
        mouse_to $((bx + (mx - bx) * n / 8)) $((by + (my - by) * n / 8))
        sleep 0.05
    done
}

# Takes sticker i, carries it to its home and sticks it there by a click.
stick_at_home() {
    carry_to "$1" "${HOME_X[$1]}" "${HOME_Y[$1]}"
    xdotool click 1
}

# A place on the page far from sticker i's home (200 pixels across unless told).
away_from() {
    local i=$1 d=${2:-200}
    if [ "${HOME_X[$i]}" -gt 300 ]; then echo "$((HOME_X[$i] - d)) ${HOME_Y[$i]}"; else echo "$((HOME_X[$i] + d)) ${HOME_Y[$i]}"; fi
}

# Leaves the title screen by Return, space or the start button and waits for the first page.
start_playing() {
    case $1 in
    Return | space) key "$1" ;;
    button) click_button $START_BUTTON ;;
    esac
    expect_page_label 0
    SHOWN_PAGE=0
    park_mouse
}

# Turns to the next page by a key (Next unless told: Down works too) or by "button", and
# waits for its label; previous_page likewise (Prior, Up or "button"). SHOWN_PAGE follows.
next_page() {
    case ${1:-Next} in
    button) click_button $NEXT_BUTTON ;;
    *) key "${1:-Next}" ;;
    esac
    SHOWN_PAGE=$(((SHOWN_PAGE + 1) % PAGES))
    park_mouse
    expect_page_label "$SHOWN_PAGE"
}
previous_page() {
    case ${1:-Prior} in
    button) click_button $PREVIOUS_BUTTON ;;
    *) key "${1:-Prior}" ;;
    esac
    SHOWN_PAGE=$(((SHOWN_PAGE + PAGES - 1) % PAGES))
    park_mouse
    expect_page_label "$SHOWN_PAGE"
}

# The clear-all question and the ending screen take no answer in their first second, so that
# a bashed key cannot answer them. Their yes (empty the album, end the program) is only a
# press held on its picture while a ring fills round it; Return, Space, Escape and their
# other picture give the safe answer. The middles of the pictures, in album pixels:
QUESTION_YES="434 517" QUESTION_NO="592 517"
ENDING_QUIT="512 722" ENDING_BACK="344 722"
answers_taken() { sleep 1.1; }

# Opens the clear-all question by C (or "button") and waits for it; clear_all answers yes
# with a held press.
ask_clear_all() {
    case ${1:-c} in
    button) click_button $CLEAR_BUTTON ;;
    *) key c ;;
    esac
    expect_box_dialog "the clear-all question"
    answers_taken
}
clear_all() {
    ask_clear_all "$@"
    hold_at $QUESTION_YES
    dialog_closes
}

# Asks to quit by Q (or Alt+F4, or the quit "button") and waits for the ending screen;
# quit_album then holds its way out and checks that the album ends with 0, back_to_album
# goes back by a key (Return unless told) or by "button" and checks that the album goes on.
ending_screen() {
    case ${1:-q} in
    button) click_button $QUIT_BUTTON ;;
    *) key "${1:-q}" ;;
    esac
    expect_dialog $ENDING_SCREEN "the ending screen"
    answers_taken
}
quit_album() {
    ending_screen "$@"
    hold_at $ENDING_QUIT
    expect_exit 0
}
back_to_album() {
    case ${1:-Return} in
    button) click_at $ENDING_BACK ;;
    *) key "${1:-Return}" ;;
    esac
    dialog_closes
    album_running || fail "the album ended instead of going back"
    main_window_shown || fail "no album window after going back"
}

# Another program (an xmessage window, OTHER_PID) takes the front and the album goes to the
# back. ACTIVE_BEFORE counts the album's activations before, FRONT_LOST_US is the time (in
# microseconds) the front was given away.
other_program_in_front() {
    ACTIVE_BEFORE=$(log_count "WM_Activateapp: wParam = 1")
    xmessage -geometry 150x40+870+720 "another program" >/dev/null 2>&1 &
    OTHER_PID=$!
    wait_for "another program's window" 10 other_program_shown
    FRONT_LOST_US=$(date +%s%6N)
    xdotool windowfocus --sync "$(xdotool search --name '^xmessage$' | head -n1)"
    wait_for "the album to go to the back" 10 log_has "WM_Activateapp: wParam = 0"
}
other_program_shown() { xdotool search --onlyvisible --name '^xmessage$' >/dev/null 2>&1; }
other_program_gone() {
    kill "$OTHER_PID"
    wait "$OTHER_PID" 2>/dev/null
}
# A second start of the album ends at once and brings the running one back to the front.
back_by_second_start() {
    (cd "$ALBUM_DIR" && timeout 30 wine Pastelle2.exe >/dev/null 2>&1) ||
        fail "the second start did not end at once"
    wait_for "the album back in front" 10 log_count_is $((ACTIVE_BEFORE + 1)) "WM_Activateapp: wParam = 1"
}

# --- files --------------------------------------------------------------------------------

# Little-endian 32-bit values as bytes, for building the expected files.
le32() {
    local v
    for v in "$@"; do
        v=$((v & 0xFFFFFFFF))
        printf "\\x$(printf %02x $((v & 255)))\\x$(printf %02x $(((v >> 8) & 255)))"
        printf "\\x$(printf %02x $(((v >> 16) & 255)))\\x$(printf %02x $(((v >> 24) & 255)))"
    done
}
str() { le32 "${#1}"; printf '%s' "$1"; }

# The stickers-used record with the given indexes used.
expected_used() {
    local -A used=()
    local i
    for i in "$@"; do used[$i]=1; done
    str TV
    str MOXTAB02
    le32 512
    for i in $(seq 0 223); do le32 "${used[$i]:-0}"; done
}

# A page file: records given as "index x y depth flipped" words.
expected_page() {
    str MOXTAB02
    le32 512
    local rec
    for rec in "$@"; do
        # shellcheck disable=SC2086
        le32 $rec
    done
}

expected_options() {
    str KRVGOPTN
    le32 512 "$1"
}

# Compares a saved file with what it must hold, byte for byte.
expect_file() {
    local rel=$1 expected="$E2E_WORK/expected.bin"
    shift
    "$@" >"$expected"
    local actual="$ALBUM_DIR/$rel"
    [ -f "$actual" ] || fail "$rel was not written"
    if ! cmp -s "$actual" "$expected"; then
        # The first differing bytes, offset (from 0) then actual and expected value.
        local diffs="" at a e
        while read -r at a e; do
            [[ $at =~ ^[0-9]+$ ]] || { diffs+="(one file is shorter) "; break; }
            diffs+="@$((at - 1)) $((8#$a))/$((8#$e)) "
        done < <(cmp -l "$actual" "$expected" 2>&1 | head -n 6)
        fail "$rel: $(stat -c %s "$actual") bytes, expected $(stat -c %s "$expected"): $diffs"
    fi
}
# Waits until a file holds what it must (files are written when their state changes).
file_is() {
    local rel=$1 expected="$E2E_WORK/expected-wait.bin"
    shift
    "$@" >"$expected"
    cmp -s "$ALBUM_DIR/$rel" "$expected"
}
expect_file_soon() {
    local rel=$1
    # Long for the reason told at expect_setting.
    wait_for "$rel to be written" 30 file_is "$@"
    expect_file "$@"
}

page_file() { printf 'save002/page%02d.sav' $(($1 + 1)); }

# The options of an album whose first-sticker hint was shown long ago.
hint_seen() { expected_options 0 >"$1/options02.dta"; }
# An album that has been played before: the hint shown, an empty save folder.
played_album() {
    local dir
    dir=$(new_album_dir "$1")
    mkdir -p "$dir/save002"
    hint_seen "$dir"
    echo "$dir"
}
write_save() {
    local dir=$1
    expected_used "${@:2}" >"$dir/save002/page00.sav"
}
# Sticker i at its home as a page record of the given depth.
record() { echo "$1 ${HOME_X[$1]} ${HOME_Y[$1]} $2 0"; }
# The stickers of the first sheet at home on the page (counted from 1) and wholly on it, in
# order, one a line; pick_two gives the first two on one line.
sheet_one_fitting() {
    local i
    for i in $(seq 0 27); do fits_page "$i" "$1" && echo "$i"; done
}
pick_two() {
    local fitting=()
    mapfile -t fitting < <(sheet_one_fitting "$1")
    echo "${fitting[0]:-} ${fitting[1]:-}"
}

# The kit of the native build, given to the test as $1: KIT.
need_kit() {
    KIT=$1
    [ -x "$KIT" ] || { echo "FAIL: no kit at $KIT"; exit 1; }
}

# The kit ($KIT) finds nothing wrong in the album's save folder.
kit_says_ok() {
    "$KIT" show-save "$ALBUM_DIR" >"$E2E_OUT/$E2E_CASE-kit.txt" ||
        fail "the kit finds the album damaged: $(tr '\n' '|' <"$E2E_OUT/$E2E_CASE-kit.txt")"
}

# Every page file empty (16 bytes).
expect_all_pages_empty() {
    local p
    for p in $(seq 0 $((PAGES - 1))); do
        expect_file "$(page_file "$p")" expected_page
    done
}

# --- cases --------------------------------------------------------------------------------

# The cases' report in the form the test run counts (the gtest XML's testcase, failure and
# skipped elements), written where GTEST_OUTPUT asks for reports; E2E_TEST_NAME is the name
# ctest knows the script by.
write_case_report() {
    local dir=${GTEST_OUTPUT:-}
    [[ $dir == xml:* ]] && [ -n "${E2E_TEST_NAME:-}" ] || return 0
    dir=${dir#xml:}
    dir=${dir#Z:}
    mkdir -p "$dir" || return 0
    local line result name
    {
        printf '<?xml version="1.0" encoding="UTF-8"?>\n<testsuites name="%s">\n' "$E2E_TEST_NAME"
        for line in "${E2E_REPORT[@]}"; do
            result=${line%% *} name=${line#* }
            case $result in
            pass) printf '  <testcase name="%s"/>\n' "$name" ;;
            fail) printf '  <testcase name="%s"><failure message="failed"/></testcase>\n' "$name" ;;
            skip) printf '  <testcase name="%s"><skipped message="cannot run here"/></testcase>\n' "$name" ;;
            esac
        done
        printf '</testsuites>\n'
    } >"$dir/test_$E2E_TEST_NAME.xml"
}

# The last line of a test: how its cases went (named as the test calls itself); exits 1 when
# one failed, and with the skip code when none failed but one could not run here.
finish_cases() {
    write_case_report
    local skipped
    skipped=$(printf '%s\n' "${E2E_REPORT[@]}" | grep -c '^skip ')
    if [ "$E2E_FAILURES" -ne 0 ]; then
        echo "$1: $E2E_FAILURES case(s) failed (screens and logs in $E2E_OUT)"
        exit 1
    elif [ "$skipped" -ne 0 ]; then
        echo "$1: $skipped case(s) could not run here, the others passed (screens in $E2E_OUT)"
        exit "$E2E_SKIP"
    else
        echo "$1: all cases passed (screens in $E2E_OUT)"
    fi
}

run_case() {
    # E2E_CASES (a pattern) runs some cases only, while working on them.
    # shellcheck disable=SC2053
    [[ $1 == ${E2E_CASES:-*} ]] || return 0
    E2E_CASE=$1
    printf '== %s\n' "$1"
    local start=$SECONDS status=0
    ("$1") || status=$?
    if [ "$status" -eq 0 ]; then
        printf 'PASS [%s] (%ss)\n' "$1" $((SECONDS - start))
        E2E_REPORT+=("pass $1")
    elif [ "$status" -eq "$E2E_SKIP" ]; then
        E2E_REPORT+=("skip $1")
    else
        E2E_FAILURES=$((E2E_FAILURES + 1))
        E2E_REPORT+=("fail $1")
    fi
}
