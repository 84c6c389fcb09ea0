// The browser's face of the album: one canvas over the whole viewport. It turns what the
// browser sees into the session's inputs (through album.wasm) and carries out the effects
// that come back: drawing, sound, music, and committing the album's files to the browser's
// storage. It decides nothing of the album itself.
'use strict';

(function () {
  const DATA_DIR = '/data';   // the data set, in memory, as fetched
  const ALBUM_DIR = '/store'; // the album's own files, kept in IndexedDB
  const ALBUM_W = 1024, ALBUM_H = 768;
  const FETCHES_AT_ONCE = 6;

  const canvas = document.getElementById('album');
  // album.js is read while the title's pictures are fetched.
  const moduleScript = new Promise((resolve, reject) => {
    const script = document.createElement('script');
    script.src = 'album.js';
    script.async = true;
    script.addEventListener('load', resolve);
    script.addEventListener('error', () => reject(new Error('no album.js')));
    document.head.appendChild(script);
  });
  const view = canvas.getContext('2d', { alpha: false });
  const frame = document.createElement('canvas');
  frame.width = ALBUM_W;
  frame.height = ALBUM_H;
  const frameContext = frame.getContext('2d', { alpha: false });

  const face = {
    titleShown: false, // the first title frame is on the screen
    ready: false,      // the whole data set has arrived
    committing: false, // a commit to the storage is running
    commits: 0,        // commits finished
    sessionAnswers: false, // the session drew the album in answer to an input
    soundsDecoded: 0,
    lastInput: null,
    carriedOut: [], // the last effects carried out, for the tests and the bench
    numbers: null,
    bytesBeforeTitle: 0,
  };
  window.pastelle = face;

  let album = null;    // the wasm module
  let N = {};          // the session's numbers by name
  let place = [0, 0, ALBUM_W, ALBUM_H];
  let pattern = null;
  let frameImage = null;
  let needsPaint = false;
  let parents = null;  // the parents' page
  const waiting = [];  // inputs that came before the data set, in order
  const effectQueue = []; // effects waiting for a commit

  // --- the data set ---

  async function fetchGzip(name) {
    const response = await fetch('data/' + name + '.gz');
    if (!response.ok) throw new Error('no ' + name);
    const plain = response.body.pipeThrough(new DecompressionStream('gzip'));
    return new Uint8Array(await new Response(plain).arrayBuffer());
  }

  function writeDataFile(name, bytes) {
    const parts = name.split('/');
    let dir = DATA_DIR;
    for (const part of parts.slice(0, -1)) {
      dir += '/' + part;
      if (!album.FS.analyzePath(dir).exists) album.FS.mkdir(dir);
    }
    album.FS.writeFile(DATA_DIR + '/' + name, bytes);
  }

  async function fetchAll(names) {
    let next = 0;
    async function worker() {
      while (next < names.length) {
        const name = names[next++];
        writeDataFile(name, await fetchGzip(name));
      }
    }
    await Promise.all(Array.from({ length: FETCHES_AT_ONCE }, worker));
  }

  // --- storage ---

  function syncStorage(populate) {
    return new Promise((resolve) => {
      album.FS.syncfs(populate, (error) => {
        if (error) console.warn('pastelle: storage', error);
        resolve(!error);
      });
    });
  }

  // --- drawing ---

  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(window.innerWidth * ratio));
    const h = Math.max(1, Math.round(window.innerHeight * ratio));
    canvas.width = w;
    canvas.height = h;
    canvas.style.width = window.innerWidth + 'px';
    canvas.style.height = window.innerHeight + 'px';
    if (album) {
      const at = album._web_fit(w, h) >> 2;
      place = Array.from(album.HEAP32.subarray(at, at + 4));
      face.place = place;
    }
    needsPaint = true;
  }

  function takeFrame(rect) {
    const at = album._web_frame();
    const pixels = album.HEAPU8.subarray(at, at + ALBUM_W * ALBUM_H * 4);
    if (!frameImage) frameImage = new ImageData(ALBUM_W, ALBUM_H);
    frameImage.data.set(pixels);
    if (rect && rect[2] > rect[0] && rect[3] > rect[1])
      frameContext.putImageData(frameImage, 0, 0, rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1]);
    else
      frameContext.putImageData(frameImage, 0, 0);
    needsPaint = true;
  }

  function makePattern() {
    const side = album._web_margin_cell_side();
    const at = album._web_margin_cell();
    const cell = document.createElement('canvas');
    cell.width = cell.height = side;
    const image = new ImageData(side, side);
    image.data.set(album.HEAPU8.subarray(at, at + side * side * 4));
    cell.getContext('2d').putImageData(image, 0, 0);
    pattern = view.createPattern(cell, 'repeat');
  }

  function paint() {
    needsPaint = false;
    face.paintedAt = performance.now();
    const [l, t, r, b] = place;
    view.fillStyle = pattern || '#000';
    // The margins only: the album covers the rest.
    view.fillRect(0, 0, canvas.width, t);
    view.fillRect(0, b, canvas.width, canvas.height - b);
    view.fillRect(0, t, l, b - t);
    view.fillRect(r, t, canvas.width - r, b - t);
    view.imageSmoothingEnabled = true;
    view.imageSmoothingQuality = 'high';
    view.drawImage(frame, l, t, r - l, b - t);
  }

  // --- sound ---

  const sound = {
    context: null,
    buffers: [],
    tune: null,
    tuneSamples: 0,
    tuneRate: 44100,
    music: null,
    musicGain: null,
    musicWanted: false,
    level: 1,
  };

  // Browsers let nothing sound before the first touch; the album then wakes its sound.
  function unlockSound() {
    if (sound.context) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    sound.context = new Context();
    sound.musicGain = sound.context.createGain();
    sound.musicGain.connect(sound.context.destination);
    decodeSounds();
  }

  async function decodeSounds() {
    if (!sound.context || !face.ready) return;
    const count = album._web_sound_count();
    for (let id = 0; id < count; ++id) {
      if (sound.buffers[id]) continue;
      const name = 'res/' + album.UTF8ToString(album._web_sound_file(id));
      try {
        const bytes = album.FS.readFile(DATA_DIR + '/' + name);
        sound.buffers[id] = await sound.context.decodeAudioData(bytes.slice().buffer);
        face.soundsDecoded = sound.buffers.filter(Boolean).length;
      } catch (e) {
        console.warn('pastelle: sound', name, e);
      }
    }
    if (!sound.tune) {
      try {
        const [ogg, length] = await Promise.all([
          fetch('tune.ogg').then((r) => r.arrayBuffer()),
          fetch('tune.txt').then((r) => r.text()),
        ]);
        [sound.tuneSamples, sound.tuneRate] = length.trim().split(/\s+/).map(Number);
        sound.tune = await sound.context.decodeAudioData(ogg);
      } catch (e) {
        console.warn('pastelle: tune', e);
      }
    }
    face.soundReady = true;
    if (sound.musicWanted) startMusic();
  }

  // What the music is doing, for the tests.
  face.music = () => ({
    playing: !!sound.music,
    gain: sound.musicGain ? sound.musicGain.gain.value : null,
    loopStart: sound.music ? sound.music.loopStart : null,
    loopEnd: sound.music ? sound.music.loopEnd : null,
    loop: sound.music ? sound.music.loop : null,
    context: sound.context ? sound.context.state : null,
  });

  function playSound(id) {
    const buffer = sound.buffers[id];
    if (!sound.context || !buffer) return;
    const source = sound.context.createBufferSource();
    source.buffer = buffer;
    source.connect(sound.context.destination);
    source.start();
  }

  function startMusic() {
    sound.musicWanted = true;
    if (!sound.context || !sound.tune || sound.music) return;
    const source = sound.context.createBufferSource();
    source.buffer = sound.tune;
    source.loop = true;
    // The codec pads the tune; the loop is the tune's own length.
    source.loopStart = 0;
    source.loopEnd = Math.min(sound.tuneSamples / sound.tuneRate, sound.tune.duration);
    source.connect(sound.musicGain);
    sound.musicGain.gain.value = sound.level;
    source.start();
    sound.music = source;
  }

  function stopMusic() {
    sound.musicWanted = false;
    if (sound.music) {
      sound.music.stop();
      sound.music.disconnect();
      sound.music = null;
    }
  }

  // The session's level is the parents' music level.
  function setLevel(value) {
    sound.level = album._web_music_percent(value) / 100;
    if (sound.musicGain) sound.musicGain.gain.value = sound.level;
  }

  // --- effects ---

  function readEffects(count) {
    const at = album._web_effects() >> 2;
    const fields = album.HEAP32.subarray(at, at + count * 7);
    for (let i = 0; i < count; ++i) {
      const f = fields.subarray(i * 7, i * 7 + 7);
      effectQueue.push({ kind: f[0], id: f[1], value: f[2], rect: [f[3], f[4], f[5], f[6]] });
      // Its drawing is what this face plays by; effects it does not carry out yet are no play.
      if (f[0] === N.DRAW) face.sessionAnswers = true;
    }
  }

  // Carries the effects out in order; a commit holds the rest until the storage has it.
  function runEffects() {
    while (effectQueue.length > 0 && !face.committing) {
      const e = effectQueue.shift();
      face.carriedOut.push(e);
      if (face.carriedOut.length > 500) face.carriedOut.shift();
      switch (e.kind) {
        case N.DRAW: takeFrame(e.rect); break;
        case N.SOUND: playSound(e.id); break;
        case N.MUSIC_START: setLevel(e.value); startMusic(); break;
        case N.MUSIC_STOP: stopMusic(); break;
        case N.MUSIC_LEVEL: setLevel(e.value); break;
        case N.POINTER_SHOWN: canvas.style.cursor = e.value ? 'default' : 'none'; break;
        case N.SHOW_SCREEN: face.screen = e.id; break;
        case N.OPEN_PARENTS: parents.open(); break;
        case N.PRINT: printPage(); break;
        case N.COMMIT:
          face.committing = true;
          syncStorage(false).then((lasting) => {
            face.committing = false;
            face.commits += 1;
            if (!lasting) {
              // What came after the commit counted on it: the session hears that it failed
              // and answers afresh (a stick taken back, the parent told).
              effectQueue.length = 0;
              feedNow(N.COMMIT_FAILED, performance.now() >>> 0, 0, 0, 0, false);
              return;
            }
            runEffects();
          });
          break;
        default: break;
      }
    }
  }

  // The page alone, through the browser's own print (the print stylesheet shows nothing else).
  function printPage() {
    const at = album._web_print_rect() >> 2;
    const [x, y, w, h] = album.HEAP32.subarray(at, at + 4);
    const picture = document.createElement('canvas');
    picture.width = w;
    picture.height = h;
    picture.getContext('2d').drawImage(frame, x, y, w, h, 0, 0, w, h);
    const image = document.getElementById('print-page');
    image.onload = () => {
      image.onload = null;
      face.prints = (face.prints || 0) + 1;
      window.print();
    };
    image.src = picture.toDataURL('image/png');
  }

  // Effects as the session answers them, for a test of how they are carried out.
  face.carryOut = (effects) => {
    effectQueue.push(...effects);
    runEffects();
  };

  // --- inputs ---

  function feed(kind, x, y, id, repeat) {
    const time = performance.now() >>> 0;
    if (!face.ready) {
      waiting.push([kind, time, x, y, id, repeat]);
      return;
    }
    feedNow(kind, time, x, y, id, repeat);
  }

  function feedNow(kind, time, x, y, id, repeat) {
    readEffects(album._web_feed(kind, time, x | 0, y | 0, id | 0, repeat ? 1 : 0));
    const at = album._web_last_input() >> 2;
    face.lastInput = Array.from(album.HEAP32.subarray(at, at + 4));
    runEffects();
  }

  function canvasPoint(event) {
    const box = canvas.getBoundingClientRect();
    return [
      Math.floor((event.clientX - box.left) * (canvas.width / box.width)),
      Math.floor((event.clientY - box.top) * (canvas.height / box.height)),
    ];
  }

  // The first touch on the title asks for the whole screen, where the browser allows it (a
  // touch is the gesture it needs); once asked, never again.
  let fullScreenAsked = false;
  function askFullScreen() {
    if (fullScreenAsked || face.screen !== N.SCREEN_TITLE) return;
    fullScreenAsked = true;
    const root = document.documentElement;
    if (!document.fullscreenEnabled || document.fullscreenElement || !root.requestFullscreen) return;
    face.fullScreenAsked = true;
    root.requestFullscreen({ navigationUI: 'hide' }).catch(() => {});
  }

  let carrying = null; // the pointer whose press is held
  function listenToPointer() {
    canvas.addEventListener('pointerdown', (event) => {
      unlockSound();
      askFullScreen();
      if (!event.isPrimary) return;
      event.preventDefault();
      const [x, y] = canvasPoint(event);
      if (event.button === 2) {
        feed(N.RIGHT_DOWN, x, y, 0, false);
        return;
      }
      if (event.button !== 0) return;
      carrying = event.pointerId;
      canvas.setPointerCapture(event.pointerId);
      feed(N.POINTER_DOWN, x, y, 0, false);
    });
    canvas.addEventListener('pointermove', (event) => {
      if (!event.isPrimary) return;
      const [x, y] = canvasPoint(event);
      feed(N.POINTER_MOVE, x, y, 0, false);
    });
    canvas.addEventListener('pointerup', (event) => {
      if (event.pointerId !== carrying || event.button !== 0) return;
      carrying = null;
      const [x, y] = canvasPoint(event);
      feed(N.POINTER_UP, x, y, 0, false);
    });
    canvas.addEventListener('pointercancel', (event) => {
      if (event.pointerId !== carrying) return;
      carrying = null;
      feed(N.POINTER_LOST, 0, 0, 0, false);
    });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  }

  // The Windows virtual-key codes of the keys the album knows.
  const NAMED_KEYS = {
    Enter: 0x0d, Escape: 0x1b, ' ': 0x20, PageUp: 0x21, PageDown: 0x22, End: 0x23, Home: 0x24,
    ArrowLeft: 0x25, ArrowUp: 0x26, ArrowRight: 0x27, ArrowDown: 0x28, Tab: 0x09,
    Backspace: 0x08, Delete: 0x2e, Shift: 0x10, Control: 0x11, Alt: 0x12,
  };
  function virtualKey(event) {
    if (event.key in NAMED_KEYS) return NAMED_KEYS[event.key];
    const code = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(event.code);
    return code ? (code[1] || code[2]).charCodeAt(0) : 0;
  }
  function listenToKeys() {
    window.addEventListener('keydown', (event) => {
      // The parents' page has the keyboard while it is open.
      if (parents && parents.isOpen()) return;
      unlockSound();
      // The browser's own shortcuts (reload, a new tab, zoom) stay the browser's.
      if (event.ctrlKey || event.metaKey || event.altKey) return;
      const key = virtualKey(event);
      if (!key) return;
      event.preventDefault();
      feed(N.KEY, 0, 0, key, event.repeat);
    });
  }

  let inFront = null;
  function frontChanged() {
    const now = document.visibilityState === 'visible' && document.hasFocus();
    if (now === inFront) return;
    inFront = now;
    if (sound.context) (now ? sound.context.resume() : sound.context.suspend()).catch(() => {});
    feed(now ? N.FRONT_GAINED : N.FRONT_LOST, 0, 0, 0, false);
  }
  function listenToFront() {
    document.addEventListener('visibilitychange', frontChanged);
    window.addEventListener('focus', frontChanged);
    window.addEventListener('blur', frontChanged);
  }

  function tick() {
    if (face.ready) feed(N.TIME, 0, 0, 0, false);
    if (needsPaint && album) paint();
    requestAnimationFrame(tick);
  }

  // What the page has fetched so far, as sent (the data set's files are sent compressed).
  function bytesSoFar() {
    const entries = performance.getEntriesByType('navigation')
      .concat(performance.getEntriesByType('resource'));
    return entries.reduce((sum, e) => sum + (e.transferSize || e.encodedBodySize || 0), 0);
  }
  face.bytesSoFar = bytesSoFar;

  // --- start ---

  async function start() {
    // Every file fetched counts in the bytes before the title.
    if (performance.setResourceTimingBufferSize) performance.setResourceTimingBufferSize(4000);
    const listing = fetch('data/files.txt', { credentials: 'same-origin' }).then((r) => r.text());
    // The title's pictures (marked in the list) come while the album starts.
    const titleBytes = new Map();
    const titleFetched = listing.then((text) => Promise.all(text.split('\n')
      .map((line) => line.split(' ')).filter((f) => f[3] === 'title')
      .map(async (f) => titleBytes.set(f[0], await fetchGzip(f[0])))));
    await moduleScript;
    album = await PastelleAlbum({ locateFile: (name) => name });
    for (const name of ['POINTER_DOWN', 'POINTER_UP', 'POINTER_MOVE', 'RIGHT_DOWN',
      'POINTER_LOST', 'KEY', 'TIME', 'FRONT_GAINED', 'FRONT_LOST', 'COMMIT_FAILED',
      'DRAW', 'SOUND', 'MUSIC_START', 'MUSIC_STOP', 'MUSIC_LEVEL', 'POINTER_SHOWN', 'COMMIT',
      'NEW_SETTINGS', 'PRINT', 'OPEN_PARENTS', 'SHOW_SCREEN', 'SCREEN_TITLE']) {
      const at = toC(name);
      N[name] = album._web_number(at);
      album._free(at);
    }
    face.album = album;
    face.numbers = N;
    face.screen = N.SCREEN_TITLE;
    parents = window.pastelleParentsPage(album, face, {
      toC,
      commit: () => syncStorage(false),
      settingsChanged: () => feed(N.NEW_SETTINGS, 0, 0, 0, false),
      closed: () => {},
    });
    // The way in for the tests while the album's own hold is not there to press.
    face.openParents = () => parents.open();
    album.FS.mkdir(DATA_DIR);
    album.FS.mkdir(ALBUM_DIR);
    album.FS.mount(album.IDBFS, {}, ALBUM_DIR);
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    const stored = syncStorage(true);

    const files = (await listing).split('\n').map((line) => line.split(' ')).filter((f) => f[0]);
    const title = files.filter((f) => f[3] === 'title').map((f) => f[0]);
    await titleFetched;
    for (const name of title) writeDataFile(name, titleBytes.get(name));
    // The title reads no stored file: it shows while the storage is still being read.
    const [data, kept] = [toC(DATA_DIR), toC(ALBUM_DIR)];
    if (!album._web_start(data, kept)) console.warn('pastelle: no title');
    album._free(data);
    album._free(kept);
    makePattern();
    fit();
    takeFrame(null);
    // Drawn at once: the browser shows it at its next frame.
    paint();
    face.titleShown = true;
    face.titleShownAt = performance.now();
    face.bytesBeforeTitle = bytesSoFar();
    requestAnimationFrame(tick);
    await stored;
    // The parents' settings are kept with the album; the album reads them where it starts.
    album._web_settings_stored();

    const rest = files.filter((f) => f[3] !== 'title').map((f) => f[0]);
    await fetchAll(rest);
    face.ready = true;
    feedNow(N.NEW_SETTINGS, performance.now() >>> 0, 0, 0, 0, false);
    listenToFront();
    frontChanged();
    for (const input of waiting.splice(0)) feedNow(...input);
    decodeSounds();
    keepOffline();
  }

  // Once the album has loaded, its worker keeps every file for the next start without the
  // network (a new version is fetched whole beside the old one and takes over at a start).
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    face.worker = navigator.serviceWorker.register('album-worker.js')
      .then(() => navigator.serviceWorker.ready)
      .then((registration) => { face.workerActive = registration.active.scriptURL; return true; })
      .catch((e) => { console.warn('pastelle: worker', e); return false; });
  }

  // One album open at a time: the first tab holds the album's lock as long as it is open; a
  // second shows that the album is open elsewhere and starts nothing until the lock is free.
  function whenAlbumIsOurs() {
    if (!navigator.locks) return Promise.resolve();
    return new Promise((resolve) => {
      const hold = () => { resolve(); return new Promise(() => {}); };
      navigator.locks.request('pastelle-album', { ifAvailable: true }, (lock) => {
        if (lock) return hold();
        face.alreadyOpen = true;
        document.getElementById('already-open').hidden = false;
        return navigator.locks.request('pastelle-album', () => {
          face.alreadyOpen = false;
          document.getElementById('already-open').hidden = true;
          return hold();
        });
      });
    });
  }

  function toC(text) {
    const bytes = album.lengthBytesUTF8(text) + 1;
    const at = album._malloc(bytes);
    album.stringToUTF8(text, at, bytes);
    return at;
  }

  window.addEventListener('resize', fit);
  // A change of the screen's pixels to a point (another monitor, the browser's zoom) comes
  // without a resize.
  (function followPixelRatio() {
    const ratio = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    ratio.addEventListener('change', () => { fit(); followPixelRatio(); }, { once: true });
  })();
  if (window.screen.orientation) window.screen.orientation.addEventListener('change', fit);
  listenToPointer();
  listenToKeys();
  face.started = whenAlbumIsOurs().then(start).catch((e) => { face.error = String(e); console.error('pastelle:', e); });
})();
