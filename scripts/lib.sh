# Shared steps of scripts/play, scripts/test and scripts/package. Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# PASTELLE_BUILD puts the build trees elsewhere (the play test's album and prefix are its own).
BUILD="${PASTELLE_BUILD:-$ROOT/build}"
JOBS=${JOBS:-$(nproc)}

PACKAGES="cmake make g++ libgtest-dev libbenchmark-dev
  g++-mingw-w64-x86-64-posix
  wine wine64 fonts-wine libxrandr2 libxrender1 libxcursor1 libxi6 libxinerama1
  libxcomposite1 libxxf86vm1
  xvfb xauth x11-utils xdotool imagemagick
  libcairo2-dev fonts-dejavu-core libsdl2-dev
  cups cups-bsd printer-driver-cups-pdf poppler-utils
  fluidsynth fluid-soundfont-gm alsa-utils zip nsis openbox
  clang-14 libclang-rt-14-dev inotify-tools e2fsprogs locales
  emscripten nodejs chromium vorbis-tools python3"

log() { printf '== %s\n' "$*" >&2; }

# apt-get only what the machine lacks, so a prepared machine starts at once.
install_missing() {
    local missing="" p
    for p in $PACKAGES; do
        dpkg-query -W -f='${Status}\n' "$p" 2>/dev/null | grep -q '^install ok installed$' ||
            missing="$missing $p"
    done
    if [ -n "$missing" ]; then
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo=sudo
        log "installing:$missing"
        $sudo apt-get update -qq
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
    fi
}

# The native build holds the portable units, their tests (sanitized), the kit and the
# generator, which makes the data set into build/native/dataset.
build_native() {
    log "native build"
    cmake -S "$ROOT" -B "$BUILD/native" -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build "$BUILD/native" -j "$JOBS"
}

# The fuzz targets of fuzz/, natively with clang (libFuzzer, ASan, UBSan), in their own tree.
build_fuzz() {
    log "fuzz build (clang)"
    cmake -S "$ROOT" -B "$BUILD/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 -DPASTELLE_FUZZ=ON >/dev/null
    cmake --build "$BUILD/fuzz" -j "$JOBS" --target fuzz_targets
}

build_windows() {
    log "Windows build"
    cmake -S "$ROOT" -B "$BUILD/win" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DPASTELLE_DATASET_DIR="$BUILD/native/dataset" >/dev/null
    cmake --build "$BUILD/win" -j "$JOBS"
}

# The browser's album in build/web/site: album.js and album.wasm from the portable layers
# (emscripten, no ports), the page, the data set compressed file by file (the title's
# pictures are fetched first), the sounds and the tune rendered to Ogg. Needs the native
# build's data set.
build_web() {
    log "web build"
    local data="$BUILD/native/dataset" site="$BUILD/web/site"
    [ -d "$data/data002" ] || { log "no data set yet: build natively first"; return 1; }
    NODE_PATH=/usr/share/nodejs emcmake cmake -S "$ROOT" -B "$BUILD/web" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
    NODE_PATH=/usr/share/nodejs cmake --build "$BUILD/web" -j "$JOBS"
    cp "$ROOT/web/index.html" "$ROOT/web/album-face.js" "$ROOT/web/parents.css" \
        "$ROOT/web/album.webmanifest" "$ROOT/web/parents-page.js" "$site/"
    web_data "$data" "$site"
    web_tune "$data/KRV02.mid" "$site"
    web_icons "$data/res/pastelle.ico" "$site"
    # Last: the worker keeps every file above, under a name made of their hashes.
    node "$ROOT/web/make-worker.js" "$ROOT/web/album-worker.js" "$site"
    # The browser tests' driver, from its lock file.
    [ -d "$ROOT/tests/web/node_modules/puppeteer-core" ] ||
        (cd "$ROOT/tests/web" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
}

# Each file of the data set gzipped (no name, no time: the same bytes every build), and
# data/files.txt listing them with their sizes; only files newer than their copy are
# compressed again.
web_data() {
    local data=$1 site=$2 f
    mkdir -p "$site/data/data002" "$site/data/res"
    (cd "$data" && find data002 res -type f \( -name '*.dat' -o -name '*.bmp' -o -name '*.wav' \) |
        LC_ALL=C sort) >"$site/data/files.new"
    while read -r f; do
        [ "$site/data/$f.gz" -nt "$data/$f" ] || echo "$f"
    done <"$site/data/files.new" |
        (cd "$data" && xargs -r -P "$JOBS" -I{} sh -c 'gzip -6 -n -c "$1" >"$2/data/$1.gz"' _ {} "$site")
    # The title's pictures, as the album's catalogue names them (album.js asked under node),
    # are marked: the page fetches them first, while it starts the album.
    local title
    title=$(node --no-experimental-fetch -e 'require(process.argv[1])().then((m) => {
        for (let i = 0, n; (n = m.UTF8ToString(m._web_title_file(i))); ++i) console.log(n); })' \
        "$site/album.js" 2>/dev/null) || true
    [ -n "$title" ] || { log "album.js names no title pictures"; return 1; }
    while read -r f; do
        printf '%s %s %s' "$f" "$(stat -c %s "$data/$f")" "$(stat -c %s "$site/data/$f.gz")"
        grep -qxF "$f" <<<"$title" && printf ' title'
        printf '\n'
    done <"$site/data/files.new" >"$site/data/files.txt"
    rm -f "$site/data/files.new"
    # A file the data set no longer has goes from the site too.
    (cd "$site/data" && find data002 res -name '*.gz' | sed 's/\.gz$//' | LC_ALL=C sort |
        comm -23 - <(cut -d' ' -f1 files.txt) | sed 's/$/.gz/' | xargs -r rm -f)
}

# The album's icon for a home screen: the generator's icon's largest image as PNGs of the
# sides a web app's manifest names, each pixel taken from the nearest of the icon's.
web_icons() {
    local ico=$1 site=$2
    [ "$site/icon-512.png" -nt "$ico" ] && return 0
    python3 - "$ico" "$site" <<'PY'
import struct, sys, zlib
ico, site = sys.argv[1], sys.argv[2]
data = open(ico, 'rb').read()
count = struct.unpack_from('<H', data, 4)[0]
entries = [struct.unpack_from('<BBBBHHII', data, 6 + 16 * i) for i in range(count)]
w, h, _, _, _, bits, size, at = max(entries, key=lambda e: e[0] or 256)
w, h = w or 256, h or 256
assert bits == 32, 'the icon is not 32-bit'
header = struct.unpack_from('<IiiHH', data, at)
pixels = data[at + header[0]:at + header[0] + w * h * 4]
def rgba(x, y):  # the DIB's rows run bottom up, blue first
    i = ((h - 1 - y) * w + x) * 4
    b, g, r, a = pixels[i:i + 4]
    return bytes((r, g, b, a))
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
for side in (192, 512):
    rows = b''.join(b'\0' + b''.join(rgba(x * w // side, y * h // side) for x in range(side))
                    for y in range(side))
    png = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', side, side, 8, 6, 0, 0, 0))
           + chunk(b'IDAT', zlib.compress(rows, 9)) + chunk(b'IEND', b''))
    open(f'{site}/icon-{side}.png', 'wb').write(png)
PY
}

# The tune rendered by the synthesizer and compressed to Ogg Vorbis, one round of the song
# long: what rings on past the song's end is mixed into its start, as it sounds when the tune
# goes round. tune.txt holds that length in samples and the rate, where the page loops it
# (the codec pads the file's ends).
web_tune() {
    local midi=$1 site=$2 wav samples
    [ "$site/tune.ogg" -nt "$midi" ] && [ -s "$site/tune.txt" ] && return 0
    samples=$("$BUILD/native/tools/kit/pastelle-kit" tune-samples "$midi" 44100)
    wav=$(mktemp --suffix=.wav)
    fluidsynth -ni -q -F "$wav" -r 44100 /usr/share/sounds/sf2/FluidR3_GM.sf2 "$midi" >/dev/null 2>&1
    python3 - "$wav" "$samples" <<'PY'
import array, sys, wave
path, length = sys.argv[1], int(sys.argv[2])
with wave.open(path) as w:
    params = w.getparams()
    pcm = array.array('h', w.readframes(w.getnframes()))
ch = params.nchannels
pcm.extend([0] * max(0, length * ch - len(pcm)))
loop, tail = pcm[:length * ch], pcm[length * ch:]
for i, v in enumerate(tail[:len(loop)]):
    loop[i] = max(-32768, min(32767, loop[i] + v))
with wave.open(path, 'wb') as w:
    w.setparams(params)
    w.writeframes(loop.tobytes())
PY
    oggenc -Q -q 2 -o "$site/tune.ogg" "$wav"
    echo "$samples 44100" >"$site/tune.txt"
    rm -f "$wav"
}

# Wine in a prefix of the build tree (or the one given): quiet, crashes fail at once,
# windows visible without a window manager, and one wineserver for the whole run. Given a
# size, every program of the prefix runs in one Wine desktop window of that size (the whole
# screen's, for scripts/play): on a desktop with a window manager the album, which fills it,
# is then one ordinary window, which comes back to the front by a click or Alt+Tab instead
# of shrinking to a stub when it loses the front.
wine_env() {
    export WINEPREFIX="${1:-$BUILD/win/wineprefix}"
    local desktop=${2:-}
    wine_quiet
    wine_prepare "$desktop"
    # The desktop follows the screen it is given, also in a prefix made for another one.
    if [ -n "$desktop" ] && [ "$(cat "$WINEPREFIX/.pastelle-desktop" 2>/dev/null)" != "$desktop" ]; then
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$desktop" /f >/dev/null 2>&1
        wineserver -w || true
        echo "$desktop" >"$WINEPREFIX/.pastelle-desktop"
    fi
    wine_serve
}

wine_quiet() {
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d"
}

# Makes $WINEPREFIX once, with the settings above (a Wine desktop if told).
wine_prepare() {
    local desktop=${1:-}
    [ ! -f "$WINEPREFIX/.pastelle-ready" ] || return 0
    log "preparing the Wine prefix"
    mkdir -p "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
    wine reg add 'HKCU\Software\Wine\Direct3D' /v renderer /d gdi /f >/dev/null 2>&1
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    if [ -n "$desktop" ]; then
        wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
    fi
    wineserver -w || true
    touch "$WINEPREFIX/.pastelle-ready"
}

# One persistent wineserver for $WINEPREFIX. Wine's background services must not inherit
# the caller's output, or a pipe around a later command never closes.
wine_serve() {
    wineserver -p >/dev/null 2>&1 </dev/null || true # already running for this prefix
    wine cmd /c exit >/dev/null 2>&1 </dev/null || true
}

# A copy of the prepared prefix $1 at $2, with all its settings. The system's DLLs, which
# nothing writes, are hard links where the file system allows; the registry, the profile,
# the spool and the rest are copies of their own.
copy_prefix() {
    local from=$1 to=$2 sys=drive_c/windows/system32
    rm -rf "$to"
    mkdir -p "$to"
    tar -C "$from" --exclude="./$sys" -cf - . | tar -C "$to" -xf -
    if ! cp -al "$from/$sys" "$to/$sys" 2>/dev/null; then
        rm -rf "${to:?}/$sys"
        cp -a "$from/$sys" "$to/$sys"
    fi
    rm -rf "${to:?}/$sys/spool"
    [ ! -d "$from/$sys/spool" ] || cp -a "$from/$sys/spool" "$to/$sys/spool"
}

wine_stop() { wineserver -k 2>/dev/null || true; }

# Kept when this file is sourced again (the end-to-end harness does) after a start.
XVFB_PID="${XVFB_PID:-}"
# A virtual display, of the album's size unless a size (WxH) is given; -displayfd picks a
# free number.
start_xvfb() {
    local fdfile size=${1:-1024x768}
    fdfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
    XVFB_PID=$!
    local i
    for i in $(seq 1 100); do
        [ -s "$fdfile" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$fdfile")"
    rm -f "$fdfile"
    log "Xvfb on $DISPLAY (pid $XVFB_PID)"
}

stop_xvfb() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    fi
}
