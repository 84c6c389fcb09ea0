#!/usr/bin/env bash
# Prints the page for real: a PDF printer becomes the default printer, the child presses P
# and confirms the print dialog, and the PDF that comes out must be one landscape page with
# the page picture centred at three quarters of the paper's width.
#
#   print_test.sh <windows build folder> <probe.exe>
# Exits 77 (skipped) when no printing system can run here.

source "$(dirname "$0")/harness.sh"

SKIP=77
CUPSD_PID=""
ADDED_PRINTER=0

skip() {
    echo "SKIP: $*"
    exit "$SKIP"
}

stop_printing() {
    [ "$ADDED_PRINTER" -eq 1 ] && lpadmin -x PDF 2>/dev/null
    if [ -n "$CUPSD_PID" ]; then
        kill "$CUPSD_PID" 2>/dev/null
        wait "$CUPSD_PID" 2>/dev/null
    fi
}

scheduler_up() { lpstat -r 2>/dev/null | grep -q 'is running'; }

start_printing() {
    command -v cupsd >/dev/null && command -v lpadmin >/dev/null && command -v pdfinfo >/dev/null ||
        skip "cups, cups-bsd, printer-driver-cups-pdf or poppler-utils are not installed"
    if ! scheduler_up; then
        [ "$(id -u)" -eq 0 ] || skip "the printing system is not running and starting it needs root"
        cupsd -f >/dev/null 2>&1 &
        CUPSD_PID=$!
        local i
        for i in $(seq 1 50); do
            scheduler_up && break
            kill -0 "$CUPSD_PID" 2>/dev/null || { CUPSD_PID=""; skip "cupsd does not start here"; }
            sleep 0.2
        done
        scheduler_up || skip "cupsd started but does not answer"
    fi
    # The printer is made with a description of its own (harness.sh): one that a test killed
    # before its end left behind becomes this test's, to remove at its end.
    if left_test_printer; then
        lpadmin -p PDF -D "$E2E_PRINTER_MARK (pid $$)" 2>/dev/null
        ADDED_PRINTER=1
    elif ! lpstat -p PDF >/dev/null 2>&1; then
        lpadmin -p PDF -D "$E2E_PRINTER_MARK (pid $$)" -v cups-pdf:/ -E \
            -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null || skip "the PDF printer cannot be installed"
        ADDED_PRINTER=1
    fi
    lpadmin -d PDF 2>/dev/null || skip "the PDF printer cannot be made the default"
}

# Where the PDF printer writes: its configured folder, else the user's PDF folder.
pdf_folders() {
    local out
    out=$(awk '$1 == "Out" {print $2}' /etc/cups/cups-pdf.conf 2>/dev/null | tail -n1)
    echo "${out//\$\{HOME\}/$HOME}"
    echo "$HOME/PDF"
    echo /var/spool/cups-pdf/ANONYMOUS
}

new_pdf() {
    local folder
    while read -r folder; do
        [ -d "$folder" ] || continue
        PDF=$(find "$folder" -maxdepth 1 -name '*.pdf' -newer "$MARK" 2>/dev/null | head -n1)
        [ -n "$PDF" ] && return 0
    done < <(pdf_folders)
    return 1
}

# Wine takes the machine's printers into a prefix when a program there first loads its
# printing library, and the test's prefix is new: the library is loaded (ClosePrinter of no
# printer does nothing else) until Wine has the PDF printer as its default.
wine_has_printer() {
    timeout 20 wine rundll32 winspool.drv,ClosePrinter >/dev/null 2>&1 </dev/null
    wine reg query 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Windows' /v Device \
        2>/dev/null | tr -d '\r' | grep -q 'REG_SZ *PDF,'
}

case_print() {
    local dir
    ALLOW_EXIT=1 wait_for "Wine to have the PDF printer as its default" 30 wine_has_printer
    dir=$(new_album_dir print)
    start_album "$dir"
    start_playing space
    MARK="$E2E_WORK/print-mark"
    touch "$MARK"
    sleep 1
    key p
    wait_for "the print dialog" 20 dialog_open
    keep_shot print-dialog
    key Return
    dialog_closes
    wait_for "the printed PDF" 60 new_pdf
    # The file may still be growing: wait until two looks give the same size.
    local size=-1
    while [ "$size" != "$(stat -c %s "$PDF")" ]; do
        size=$(stat -c %s "$PDF")
        sleep 1
    done
    cp "$PDF" "$E2E_OUT/printed.pdf"
    rm -f "$PDF"
    PDF="$E2E_OUT/printed.pdf"
    say "printed: $PDF"
    log_has "CPrinter::CPrinter: Unable to get a printer DC" && fail "the album found no printer"

    local info pages pw ph rot
    info=$(pdfinfo "$PDF")
    pages=$(awk '/^Pages:/ {print $2}' <<<"$info")
    read -r pw ph <<<"$(awk '/^Page size:/ {print int($3), int($5)}' <<<"$info")"
    rot=$(awk '/^Page rot:/ {print $3}' <<<"$info")
    [ "$pages" = 1 ] || fail "the PDF has $pages pages, expected 1"
    case ${rot:-0} in 90 | 270) local t=$pw; pw=$ph; ph=$t ;; esac
    [ "$pw" -gt "$ph" ] || fail "the page is ${pw}x${ph} pt: not landscape"

    # The picture's extent on the rendered sheet.
    pdftoppm -r 30 -png -singlefile "$PDF" "$E2E_WORK/sheet"
    cp "$E2E_WORK/sheet.png" "$E2E_OUT/printed-sheet.png"
    local w h W H x
    read -r w h W H x <<<"$(convert "$E2E_WORK/sheet.png" -fuzz 8% -trim -format '%w %h %W %H %X' info:)"
    x=${x#+}
    say "picture ${w}x${h} at x $x on a ${W}x${H} sheet"
    [ $((w * 1000 / W)) -ge 720 ] && [ $((w * 1000 / W)) -le 780 ] ||
        fail "the picture is ${w} of ${W} pixels wide, not three quarters"
    local left=$x right=$((W - x - w))
    [ $((left - right)) -le 3 ] && [ $((right - left)) -le 3 ] ||
        fail "the picture is not centred across: ${left} left, ${right} right"
    # The page keeps its proportions (844 by 588 with a 2-pixel frame on each side).
    local want_h=$((w * 592 / 848))
    [ $((h - want_h)) -le 3 ] && [ $((want_h - h)) -le 3 ] ||
        fail "the picture is ${h} pixels high, expected about ${want_h}"

    quit_album
}

trap stop_printing EXIT
start_printing
e2e_setup "$@"
trap 'e2e_teardown; stop_printing' EXIT
run_case case_print
finish_cases "print test"
