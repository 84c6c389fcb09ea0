// The album in headless chromium: node web_test.js SITE_DIR [SHOTS_DIR]. Each case passes,
// fails or is skipped with its reason; with GTEST_OUTPUT=xml:DIR/ the cases go to
// DIR/test_web.xml in the gtest form. Ends with 1 on a failure, 77 when a case was skipped.
'use strict';
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const SITE = path.resolve(process.argv[2] || '');
if (!fs.existsSync(path.join(SITE, 'index.html'))) {
  console.log(`no web build in ${SITE}: build it with scripts/lib.sh build_web`);
  process.exit(77);
}
let harness;
try {
  harness = require('./harness');
} catch (e) {
  console.log(`no browser driver (${e.message}): build_web installs it from tests/web's lock file`);
  process.exit(77);
}
const { serve, newPage, launch, tempProfile, openAlbum, toScreen, catalogue } = harness;
const SHOTS = process.argv[3] ? path.resolve(process.argv[3]) : null;
const MB = 1024 * 1024;
const SOUND_STICK = 2;
// The kit and the tune, to time one round of the song (given by the native build).
const KIT = process.env.PASTELLE_KIT;
const MIDI = process.env.PASTELLE_TUNE;

class Skip extends Error {}
const cases = [];
function test(name, run) { cases.push({ name, run }); }

// --- the page, the title, the margins and the scale ---

async function checkTitle(browser, url, width, height, ratio = 1) {
  const page = await openAlbum(browser, url, width, height, false);
  if (ratio !== 1) await page.setViewport({ width, height, deviceScaleFactor: ratio });
  await checkScreen(page, width * ratio, height * ratio);
  await page.close();
}

// The canvas fills the viewport at the screen's own pixels (width x height of them), the
// album on it is scaled and centred, the margins are the title's pattern and the album's
// pixels are the frame's.
async function checkScreen(page, width, height) {
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  if (SHOTS) await page.screenshot({ path: path.join(SHOTS, `title-${width}x${height}.png`) });
  const seen = await page.evaluate(() => {
    const face = window.pastelle;
    const a = face.album;
    const canvas = document.getElementById('album');
    const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const cellAt = a._web_margin_cell(), side = a._web_margin_cell_side();
    const cell = Array.from(a.HEAPU8.subarray(cellAt, cellAt + side * side * 4));
    const frameAt = a._web_frame();
    const frame = a.HEAPU8.subarray(frameAt, frameAt + 1024 * 768 * 4);
    const [l, t, r, b] = face.place;
    const px = (data, w, x, y) => Array.from(data.subarray((y * w + x) * 4, (y * w + x) * 4 + 3));
    // Margins: every pixel of a grid over them is the pattern's cell, tiled from the corner.
    let marginPixels = 0, marginWrong = 0;
    for (let y = 0; y < canvas.height; y += 3)
      for (let x = 0; x < canvas.width; x += 3) {
        if (x >= l - 1 && x <= r && y >= t - 1 && y <= b) continue;
        const want = cell.slice(((y % side) * side + (x % side)) * 4, ((y % side) * side + (x % side)) * 4 + 3);
        const got = px(shown, canvas.width, x, y);
        ++marginPixels;
        if (got.some((v, i) => v !== want[i])) ++marginWrong;
      }
    // The album: a grid of album pixels against the screen pixel that shows each.
    let diff = 0, n = 0;
    for (let ay = 20; ay < 768; ay += 37)
      for (let ax = 20; ax < 1024; ax += 41) {
        const sx = Math.floor(l + (ax + 0.5) * (r - l) / 1024);
        const sy = Math.floor(t + (ay + 0.5) * (b - t) / 768);
        const want = px(frame, 1024, ax, ay), got = px(shown, canvas.width, sx, sy);
        diff += want.reduce((s, v, i) => s + Math.abs(v - got[i]), 0) / 3;
        ++n;
      }
    return { w: canvas.width, h: canvas.height, place: face.place, marginPixels, marginWrong,
      albumDiff: diff / n };
  });
  const s = Math.min(width / 1024, height / 768);
  assert.strictEqual(seen.w, width);
  assert.strictEqual(seen.h, height);
  const [l, t, r, b] = seen.place;
  assert(Math.abs(r - l - 1024 * s) <= 1 && Math.abs(b - t - 768 * s) <= 1,
    `the album is ${r - l} x ${b - t}, not scaled by ${s}`);
  assert(Math.abs(l - (width - r)) <= 1 && Math.abs(t - (height - b)) <= 1,
    `the album is not centred: ${seen.place}`);
  assert(seen.marginPixels > 0, 'no margin at this size');
  assert.strictEqual(seen.marginWrong, 0, `${seen.marginWrong} of ${seen.marginPixels} margin pixels are not the title's pattern`);
  assert(seen.albumDiff < 12, `the screen differs from the album by ${seen.albumDiff.toFixed(1)} on average`);
}

test('TitleAt1280x800', ({ browser, url }) => checkTitle(browser, url, 1280, 800));
test('TitleUpright768x1024', ({ browser, url }) => checkTitle(browser, url, 768, 1024));

test('TitleOnATabletsScreenOfTwoPixelsAPoint', ({ browser, url }) => checkTitle(browser, url, 768, 1024, 2));

test('TheTitleFollowsARotation', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1280, 800, false);
  await page.setViewport({ width: 800, height: 1280, deviceScaleFactor: 1 });
  await checkScreen(page, 800, 1280);
  await page.close();
});

test('BytesBeforeTheTitle', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  const [before, all] = await page.evaluate(() => [window.pastelle.bytesBeforeTitle, window.pastelle.bytesSoFar()]);
  await page.close();
  assert(before > 0 && before <= 2 * MB, `${before} bytes before the title`);
  assert(all > before, 'the rest of the data set came before the title');
});

// --- input ---

test('InputReachesTheSessionInAlbumPixels', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1280, 800);
  const N = await page.evaluate(() => window.pastelle.numbers);
  const last = () => page.evaluate(() => window.pastelle.lastInput);
  // On the first sticker button of the sheet, whose home is on a page of the album.
  const [bx, by, bw, bh] = await catalogue(page, 'button', 0);
  const [homePage, hx, hy] = await catalogue(page, 'home', 0);
  assert(bw > 0 && bh > 0 && homePage >= 1 && hx > 0 && hy > 0 && hx < 1024 && hy < 768,
    `the catalogue gives the button ${[bx, by, bw, bh]} and the home ${[homePage, hx, hy]}`);
  const [cx, cy] = [bx + (bw >> 1), by + (bh >> 1)];
  const [x, y] = await toScreen(page, cx, cy);
  await page.mouse.move(x, y);
  await page.mouse.down();
  assert.deepStrictEqual(await last(), [N.POINTER_DOWN, cx, cy, 0]);
  const [x2, y2] = await toScreen(page, 600, 300);
  await page.mouse.move(x2, y2);
  assert.deepStrictEqual(await last(), [N.POINTER_MOVE, 600, 300, 0]);
  await page.mouse.up();
  assert.deepStrictEqual(await last(), [N.POINTER_UP, 600, 300, 0]);
  await page.mouse.down({ button: 'right' });
  assert.deepStrictEqual(await last(), [N.RIGHT_DOWN, 600, 300, 0]);
  await page.mouse.up({ button: 'right' });
  const [tx, ty] = await toScreen(page, 1000, 20);
  await page.touchscreen.touchStart(tx, ty);
  // A touch's place reaches the page in whole CSS pixels.
  const touched = await last();
  assert(touched[0] === N.POINTER_DOWN && Math.abs(touched[1] - 1000) <= 1 &&
    Math.abs(touched[2] - 20) <= 1, `the touch reached the session as ${touched}`);
  await page.touchscreen.touchEnd();
  assert.strictEqual((await last())[0], N.POINTER_UP);
  await page.keyboard.press('PageDown');
  assert.deepStrictEqual(await last(), [N.KEY, 0, 0, 0x22]);
  await page.keyboard.press('q');
  assert.deepStrictEqual(await last(), [N.KEY, 0, 0, 0x51]);
  // A browser's shortcut is the browser's.
  await page.keyboard.down('Alt');
  await page.keyboard.press('d');
  await page.keyboard.up('Alt');
  assert.deepStrictEqual(await last(), [N.KEY, 0, 0, 0x51]);
  await page.close();
});

// --- storage ---

test('AStoredFileSurvivesAReload', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  await page.evaluate(() => new Promise((resolve, reject) => {
    const FS = window.pastelle.album.FS;
    FS.mkdirTree('/store/save002');
    FS.writeFile('/store/save002/kept.bin', new Uint8Array([84, 86, 1, 2, 3]));
    FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
  }));
  await page.reload({ waitUntil: 'load' });
  // The stored folder has been read once the album is ready (the title shows before).
  await page.waitForFunction('window.pastelle && window.pastelle.ready', { timeout: 20000 });
  const bytes = await page.evaluate(() => Array.from(window.pastelle.album.FS.readFile('/store/save002/kept.bin')));
  await page.close();
  assert.deepStrictEqual(bytes, [84, 86, 1, 2, 3]);
});

test('EffectsAfterACommitWaitUntilTheStorageHasIt', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  const seen = await page.evaluate((stick) => new Promise((resolve) => {
    const face = window.pastelle, N = face.numbers, FS = face.album.FS;
    FS.mkdirTree('/store/save002');
    FS.writeFile('/store/save002/committed.bin', new Uint8Array([1, 2, 3, 4]));
    const commits = face.commits;
    face.carryOut([{ kind: N.COMMIT, id: 0, value: 0, rect: [0, 0, 0, 0] },
      { kind: N.SOUND, id: stick, value: 0, rect: [0, 0, 0, 0] }]);
    const heard = () => face.carriedOut.some((e) => e.kind === N.SOUND);
    const during = { committing: face.committing, heard: heard() };
    (function wait() {
      if (face.commits > commits) resolve({ during, heard: heard() });
      else setTimeout(wait, 5);
    })();
  }), SOUND_STICK);
  assert.deepStrictEqual(seen.during, { committing: true, heard: false }, 'the snap came before the commit');
  assert.strictEqual(seen.heard, true, 'the snap never came after the commit');
  // The commit is in the browser's storage: a page opened afresh (the album open in one tab
  // at a time) reads it.
  await page.close();
  // Whole: the title shows while the storage is still being read.
  const fresh = await openAlbum(browser, url, 1024, 768);
  const bytes = await fresh.evaluate(() => Array.from(window.pastelle.album.FS.readFile('/store/save002/committed.bin')));
  await fresh.close();
  assert.deepStrictEqual(bytes, [1, 2, 3, 4]);
});

test('ACommitThatFailsHoldsBackWhatCountedOnIt', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  const seen = await page.evaluate((stick) => new Promise((resolve) => {
    const face = window.pastelle, N = face.numbers, FS = face.album.FS;
    const syncfs = FS.syncfs;
    FS.syncfs = (populate, done) => setTimeout(() => done(new Error('the storage is full')), 10);
    const commits = face.commits;
    face.carryOut([{ kind: N.COMMIT, id: 0, value: 0, rect: [0, 0, 0, 0] },
      { kind: N.SOUND, id: stick, value: 0, rect: [0, 0, 0, 0] }]);
    (function wait() {
      if (face.commits === commits) return setTimeout(wait, 5);
      FS.syncfs = syncfs;
      resolve({ heard: face.carriedOut.some((e) => e.kind === N.SOUND), told: face.lastInput[0],
        failed: N.COMMIT_FAILED, committing: face.committing });
    })();
  }), SOUND_STICK);
  await page.close();
  assert.strictEqual(seen.heard, false, 'the snap was heard though nothing was kept');
  assert.strictEqual(seen.told, seen.failed, 'the session was not told');
  assert.strictEqual(seen.committing, false);
});

// --- sound ---

test('NothingSoundsBeforeTheFirstTouch', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  await new Promise((r) => setTimeout(r, 300));
  const before = await page.evaluate(() => window.pastelle.soundsDecoded);
  await page.touchscreen.tap(...await toScreen(page, 512, 384));
  await page.waitForFunction('window.pastelle.soundReady', { timeout: 10000 });
  const after = await page.evaluate(() => [window.pastelle.soundsDecoded, window.pastelle.album._web_sound_count()]);
  await page.close();
  assert.strictEqual(before, 0, 'sound woke before any touch');
  assert.strictEqual(after[0], after[1], `${after[0]} of the ${after[1]} sounds decoded`);
});

test('TheTuneLoopsOnItsOwnLengthAtTheParentsLevel', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  await page.touchscreen.tap(...await toScreen(page, 512, 384));
  await page.waitForFunction('window.pastelle.soundReady', { timeout: 10000 });
  const music = await page.evaluate(async () => {
    const face = window.pastelle, N = face.numbers;
    const [samples, rate] = (await (await fetch('tune.txt')).text()).trim().split(/\s+/).map(Number);
    const effect = (kind, value) => ({ kind, id: 0, value, rect: [0, 0, 0, 0] });
    face.carryOut([effect(N.MUSIC_START, 1)]); // quiet
    const quiet = face.music();
    face.carryOut([effect(N.MUSIC_LEVEL, 0)]); // normal
    const normal = face.music();
    face.carryOut([effect(N.MUSIC_STOP, 0)]);
    return { quiet, normal, stopped: face.music(), loopEnd: samples / rate };
  });
  await page.close();
  assert.strictEqual(music.quiet.playing, true);
  assert.strictEqual(music.quiet.loop, true);
  assert.strictEqual(music.quiet.loopStart, 0);
  assert(Math.abs(music.quiet.loopEnd - music.loopEnd) < 1e-6, `loops at ${music.quiet.loopEnd}, not ${music.loopEnd}`);
  assert(Math.abs(music.quiet.gain - 0.35) < 1e-3 && Math.abs(music.normal.gain - 0.7) < 1e-3,
    `the levels are ${music.quiet.gain} and ${music.normal.gain}`);
  assert.strictEqual(music.stopped.playing, false);
});

test('APageHiddenIsTheFrontLostAndSilent', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  await page.touchscreen.tap(...await toScreen(page, 512, 384));
  await page.waitForFunction('window.pastelle.soundReady', { timeout: 10000 });
  const N = await page.evaluate(() => window.pastelle.numbers);
  const hide = (state) => page.evaluate(async (state) => {
    Object.defineProperty(document, 'visibilityState', { value: state, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    await new Promise((r) => setTimeout(r, 200));
    return [window.pastelle.lastInput[0], window.pastelle.music().context];
  }, state);
  const hidden = await hide('hidden');
  const shown = await hide('visible');
  await page.close();
  assert.deepStrictEqual(hidden, [N.FRONT_LOST, 'suspended']);
  assert.deepStrictEqual(shown, [N.FRONT_GAINED, 'running']);
});

// --- the tune ---

test('TheTuneIsSmallAndOneRoundOfTheSong', async ({ browser, url }) => {
  const size = fs.statSync(path.join(SITE, 'tune.ogg')).size;
  assert(size <= 1.5 * MB, `tune.ogg is ${size} bytes`);
  const page = await openAlbum(browser, url, 1024, 768, false);
  const got = await page.evaluate(async () => {
    const [samples, rate] = (await (await fetch('tune.txt')).text()).trim().split(/\s+/).map(Number);
    const ogg = await (await fetch('tune.ogg')).arrayBuffer();
    const buffer = await new OfflineAudioContext(2, 1, rate).decodeAudioData(ogg);
    const data = buffer.getChannelData(0);
    return { samples, rate, decoded: buffer.length };
  });
  await page.close();
  assert(got.samples > 10 * got.rate, `the tune is ${got.samples} samples`);
  assert(got.decoded >= got.samples && got.decoded < got.samples + 0.1 * got.rate,
    `decoded ${got.decoded} samples for a loop of ${got.samples}`);
  // The loop is one round of the song as the album's own MIDI reader times it.
  if (!KIT || !MIDI) throw new Skip('no kit and tune given to compare the loop with');
  const round = Number(execFileSync(KIT, ['tune-samples', MIDI, String(got.rate)]).toString());
  assert.strictEqual(got.samples, round, 'the loop is not one round of the song');
});

// --- playing the album: these need a session that answers ---

async function playingAlbum(browser, url) {
  const page = await openAlbum(browser, url, 1280, 800);
  await page.keyboard.press('Enter');
  await new Promise((r) => setTimeout(r, 300));
  const answers = await page.evaluate(() => window.pastelle.sessionAnswers);
  if (!answers) {
    await page.close();
    throw new Skip('the session of this build draws nothing yet (its page play is still a stub)');
  }
  return page;
}

// A sticker of sheet 1 whose home is on page 1, and one whose home is elsewhere.
async function stickers(page) {
  let here = -1, away = -1;
  for (let i = 0; i < 28 && (here < 0 || away < 0); ++i) {
    const [homePage] = await catalogue(page, 'home', i);
    if (homePage === 1 && here < 0) here = i;
    if (homePage !== 1 && away < 0) away = i;
  }
  return { here, away };
}

async function buttonCentre(page, index) {
  const [x, y, w, h] = await catalogue(page, 'button', index);
  return toScreen(page, x + (w >> 1), y + (h >> 1));
}

async function homeCentre(page, index) {
  const [, x, y] = await catalogue(page, 'home', index);
  return toScreen(page, x + 12, y + 12);
}

const stuck = (page) => page.waitForFunction((id) => window.pastelle.carriedOut.some(
  (e) => e.kind === window.pastelle.numbers.SOUND && e.id === id), { timeout: 5000 }, SOUND_STICK);

async function stickByClick(page, index) {
  await page.mouse.click(...await buttonCentre(page, index));
  const [x, y] = await homeCentre(page, index);
  await page.mouse.move(x, y, { steps: 8 });
  await page.mouse.click(x, y);
  await stuck(page);
}

test('StickByAClick', async ({ browser, url }) => {
  const page = await playingAlbum(browser, url);
  await stickByClick(page, (await stickers(page)).here);
  const commits = await page.evaluate(() => window.pastelle.commits);
  await page.close();
  assert(commits > 0, 'the snap was heard before any commit');
});

test('StickByATouchDrag', async ({ browser, url }) => {
  const page = await playingAlbum(browser, url);
  const { here } = await stickers(page);
  await page.touchscreen.touchStart(...await buttonCentre(page, here));
  const [x, y] = await homeCentre(page, here);
  await page.touchscreen.touchMove(x, y);
  await page.touchscreen.touchEnd();
  await stuck(page);
  await page.close();
});

test('FlyBackAndTheWayToAnotherPage', async ({ browser, url }) => {
  const page = await playingAlbum(browser, url);
  const { away } = await stickers(page);
  const before = await page.evaluate(() => window.pastelle.commits);
  await page.mouse.click(...await buttonCentre(page, away));
  const [x, y] = await toScreen(page, 500, 400);
  await page.mouse.move(x, y, { steps: 5 });
  await page.mouse.click(x, y);
  await new Promise((r) => setTimeout(r, 1500));
  const after = await page.evaluate(() => window.pastelle.commits);
  assert.strictEqual(after, before, 'a missed drop wrote the album');
  // The way: the page keys turn to the sticker's page, where it sticks.
  const [homePage] = await catalogue(page, 'home', away);
  for (let p = 1; p < homePage; ++p) await page.keyboard.press('PageDown');
  await stickByClick(page, away);
  await page.close();
});

test('APageTurnDrawsTheNextPage', async ({ browser, url }) => {
  const page = await playingAlbum(browser, url);
  const shown = await page.evaluate(() => window.pastelle.carriedOut.length);
  await page.keyboard.press('PageDown');
  await page.waitForFunction((n) => window.pastelle.carriedOut.slice(n).some(
    (e) => e.kind === window.pastelle.numbers.DRAW), { timeout: 3000 }, shown);
  await page.close();
});

const registry = (page) => page.evaluate(() => {
  const FS = window.pastelle.album.FS;
  return FS.analyzePath('/store/save002/page00.sav').exists
    ? Array.from(FS.readFile('/store/save002/page00.sav')) : [];
});

test('AReloadShowsTheAlbumAgain', async ({ browser, url }) => {
  const page = await playingAlbum(browser, url);
  await stickByClick(page, (await stickers(page)).here);
  const saved = await registry(page);
  await page.close();
  const again = await playingAlbum(browser, url);
  assert.deepStrictEqual(await registry(again), saved);
  await again.close();
});

test('ABrowserKilledAfterTheSnapKeepsTheSticker', async ({ url }) => {
  const profile = tempProfile();
  let browser = await launch(profile);
  try {
    const page = await playingAlbum(browser, url);
    await stickByClick(page, (await stickers(page)).here);
    const saved = await registry(page);
    browser.process().kill('SIGKILL');
    browser = await launch(profile);
    const again = await playingAlbum(browser, url);
    assert.deepStrictEqual(await registry(again), saved);
  } finally {
    await browser.close().catch(() => {});
    fs.rmSync(profile, { recursive: true, force: true });
  }
});

test('ADamagedStoredPageIsKeptAside', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  await page.evaluate(() => new Promise((resolve, reject) => {
    const FS = window.pastelle.album.FS;
    FS.mkdirTree('/store/save002');
    FS.writeFile('/store/save002/page01.sav', new Uint8Array([77, 79, 88, 0, 255, 1]));
    FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
  }));
  await page.close();
  const again = await playingAlbum(browser, url);
  const names = await again.evaluate(() => window.pastelle.album.FS.readdir('/store/save002'));
  await again.close();
  assert(names.some((n) => n.startsWith('page01.sav') && n !== 'page01.sav'),
    `nothing kept aside: ${names}`);
});

// --- offline, installed, one tab ---

const WEB_SOURCE = path.join(__dirname, '..', '..', 'web');

// The worker's version and files, as the build wrote them into the site's worker.
function workerOf(site) {
  const text = fs.readFileSync(path.join(site, 'album-worker.js'), 'utf8');
  return { version: JSON.parse(/const VERSION = (".*?");/.exec(text)[1]),
    files: JSON.parse(/const FILES = (\[.*?\]);/.exec(text)[1]) };
}

// Waits until the album's worker is active and controls the page.
async function kept(page) {
  await page.waitForFunction('window.pastelle.worker', { timeout: 10000 });
  assert.strictEqual(await page.evaluate(() => window.pastelle.worker), true, 'the worker did not start');
  return page.evaluate(async () => ({ caches: await caches.keys(),
    files: (await (await caches.open((await caches.keys())[0])).keys()).map((r) => r.url) }));
}

// A copy of the site served by a server of its own (an origin of its own: a worker and
// storage apart from the other cases').
async function siteCopy() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pastelle-site-'));
  fs.cpSync(SITE, dir, { recursive: true });
  const server = await serve(dir);
  return { dir, server, remove: () => { server.stop(); fs.rmSync(dir, { recursive: true, force: true }); } };
}

function pngSide(file) {
  const bytes = fs.readFileSync(file);
  assert.strictEqual(bytes.subarray(1, 4).toString(), 'PNG', `${file} is no PNG`);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

test('TheManifestAndTheWorker', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    return (await fetch(link.href)).json();
  });
  assert.strictEqual(manifest.name, 'Pastelle 2');
  assert.strictEqual(manifest.display, 'fullscreen');
  assert.strictEqual(manifest.orientation, 'any');
  for (const icon of manifest.icons) {
    const side = Number(icon.sizes.split('x')[0]);
    assert.deepStrictEqual(pngSide(path.join(SITE, icon.src)), [side, side], icon.src);
  }
  assert(manifest.icons.some((i) => i.sizes === '512x512') && manifest.icons.some((i) => i.sizes === '192x192'));
  const cache = await kept(page);
  await page.close();
  const { version, files } = workerOf(SITE);
  assert.deepStrictEqual(cache.caches, ['pastelle-' + version]);
  // Every file of the site is kept: the page, its code, the data set, the tune, the icons.
  const keptNames = cache.files.map((u) => new URL(u).pathname.slice(1)).sort();
  assert.deepStrictEqual(keptNames, files);
  for (const name of ['index.html', 'album.wasm', 'data/files.txt', 'tune.ogg', 'icon-512.png'])
    assert(files.includes(name), `${name} is not kept`);
  const dataSet = fs.readFileSync(path.join(SITE, 'data', 'files.txt'), 'utf8').split('\n').filter(Boolean);
  assert(dataSet.every((line) => files.includes('data/' + line.split(' ')[0] + '.gz')), 'a file of the data set is not kept');
});

test('OnceLoadedItStartsWithNoNetwork', async ({ browser }) => {
  const site = await siteCopy();
  try {
    const page = await openAlbum(browser, site.server.url, 1024, 768);
    await kept(page);
    site.server.stop(); // no network at all from here
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction('window.pastelle && (window.pastelle.ready || window.pastelle.error)', { timeout: 30000 });
    const seen = await page.evaluate(() => ({ error: window.pastelle.error || null, title: window.pastelle.titleShown,
      controlled: !!navigator.serviceWorker.controller }));
    if (SHOTS) await page.screenshot({ path: path.join(SHOTS, 'offline.png') });
    await page.close();
    assert.deepStrictEqual(seen, { error: null, title: true, controlled: true });
  } finally {
    site.remove();
  }
});

test('ANewVersionReplacesTheOldAndKeepsTheAlbum', async ({ browser }) => {
  const site = await siteCopy();
  try {
    const url = site.server.url;
    let page = await openAlbum(browser, url, 1024, 768);
    const old = (await kept(page)).caches;
    await page.evaluate(() => new Promise((resolve, reject) => {
      const FS = window.pastelle.album.FS;
      FS.mkdirTree('/store/save002');
      FS.writeFile('/store/save002/page00.sav', new Uint8Array([5, 4, 3, 2, 1]));
      FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
    }));
    await page.close();
    // A new build: one file changed, so a new worker with a new version.
    fs.appendFileSync(path.join(site.dir, 'parents.css'), '\n/* a new version */\n');
    execFileSync('node', [path.join(WEB_SOURCE, 'make-worker.js'), path.join(WEB_SOURCE, 'album-worker.js'), site.dir]);
    const { version } = workerOf(site.dir);
    assert.notStrictEqual('pastelle-' + version, old[0], 'the version did not change with a file');
    // The start that finds the new version fetches it whole; the next start is the new one.
    page = await openAlbum(browser, url, 1024, 768);
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const next = registration.installing || registration.waiting;
      if (next && next.state !== 'installed')
        await new Promise((r) => next.addEventListener('statechange', () => next.state !== 'installing' && r()));
    });
    await page.close();
    // The waiting version takes over once the browser has let go of the old one's last tab,
    // which a loaded machine does a moment after the close: a start or two may come first.
    let seen;
    for (let start = 0; start < 10; start++) {
      page = await openAlbum(browser, url, 1024, 768);
      seen = await page.evaluate(async () => ({
        caches: await caches.keys(),
        css: (await (await fetch('parents.css')).text()).includes('a new version'),
        album: Array.from(window.pastelle.album.FS.readFile('/store/save002/page00.sav')),
      }));
      await page.close();
      if (seen.css) break;
      await new Promise((r) => setTimeout(r, 500));
    }
    assert.deepStrictEqual(seen, { caches: ['pastelle-' + version], css: true, album: [5, 4, 3, 2, 1] });
  } finally {
    site.remove();
  }
});

test('ASecondTabShowsTheAlbumIsOpenAndStartsNothing', async ({ browser, url }) => {
  const first = await openAlbum(browser, url, 1024, 768);
  const second = await newPage(browser);
  await second.setViewport({ width: 1024, height: 768, deviceScaleFactor: 1 });
  await second.goto(url, { waitUntil: 'load' });
  await second.waitForFunction('window.pastelle && window.pastelle.alreadyOpen', { timeout: 10000 });
  await new Promise((r) => setTimeout(r, 300));
  const seen = await second.evaluate(() => ({ started: !!window.pastelle.album,
    shown: !document.getElementById('already-open').hidden,
    words: document.getElementById('already-open').innerText }));
  if (SHOTS) await second.screenshot({ path: path.join(SHOTS, 'second-tab.png') });
  assert.strictEqual(seen.started, false, 'the second tab started the album');
  assert.strictEqual(seen.shown, true);
  assert(/already open/.test(seen.words), seen.words);
  // The first keeps the album while it is open; once it closes, the other one has it.
  await first.close();
  await second.waitForFunction('window.pastelle.titleShown', { timeout: 20000 });
  assert.strictEqual(await second.evaluate(() => document.getElementById('already-open').hidden), true);
  await second.close();
});

test('TheFirstTouchOnTheTitleAsksForTheWholeScreenOnce', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  await page.evaluate(() => {
    window.asked = 0;
    const ask = document.documentElement.requestFullscreen.bind(document.documentElement);
    document.documentElement.requestFullscreen = (o) => { window.asked += 1; return ask(o); };
  });
  await page.touchscreen.tap(...await toScreen(page, 512, 384));
  await page.evaluate(() => document.fullscreenElement && document.exitFullscreen());
  await page.touchscreen.tap(...await toScreen(page, 500, 380));
  const asked = await page.evaluate(() => window.asked);
  await page.close();
  assert.strictEqual(asked, 1);
});

// --- the parents' page ---

const DIGITS = ['one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine'];

// Opens the parents' page as the album's hold does and answers its gate by keyboard alone:
// the focus starts on the first digit.
async function parentsPage(browser, url, fresh = true) {
  const page = await openAlbum(browser, url, 1024, 768);
  // From the defaults unless the case wrote a file of its own.
  if (fresh) {
    await page.evaluate(() => {
      const FS = window.pastelle.album.FS;
      if (FS.analyzePath('/store/settings02.ini').exists) FS.unlink('/store/settings02.ini');
    });
  }
  await page.evaluate(() => window.pastelle.carryOut([{ kind: window.pastelle.numbers.OPEN_PARENTS,
    id: 0, value: 0, rect: [0, 0, 0, 0] }]));
  const question = await page.$eval('#gate-question', (e) => e.textContent);
  const m = /^Press (\w+), then (\w+)\.$/.exec(question);
  assert(m, `the gate asks "${question}"`);
  for (const word of [m[1], m[2]]) {
    const digit = DIGITS.indexOf(word) + 1;
    await page.$eval('#gate-digits button', (b) => b.focus());
    for (let i = 1; i < digit; ++i) await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
  }
  await page.waitForFunction(() => !document.getElementById('parents-settings').hidden, { timeout: 3000 });
  return page;
}

const settingsFile = (page) => page.evaluate(() => {
  const FS = window.pastelle.album.FS;
  const read = (p) => (FS.analyzePath(p).exists ? FS.readFile(p, { encoding: 'utf8' }) : null);
  return { stored: read('/store/settings02.ini'), read: read('/data/settings02.ini') };
});

// The file's word for a key, as any reader of the file finds it.
function fileWord(text, key) {
  const line = (text || '').split(/\r?\n/).find((l) => l.replace(/^\s+/, '').startsWith(key + ' '));
  return line ? line.split('=')[1].trim() : null;
}

test('TheGateRefusesAWrongDigitAndAsksAgain', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  await page.evaluate(() => window.pastelle.openParents());
  const question = await page.$eval('#gate-question', (e) => e.textContent);
  const first = DIGITS.indexOf(/^Press (\w+),/.exec(question)[1]) + 1;
  const wrong = first === 9 ? 1 : first + 1;
  await page.click(`#gate-digits button:nth-child(${wrong})`);
  const seen = await page.evaluate(() => ({ refused: !document.getElementById('gate-refused').hidden,
    settings: !document.getElementById('parents-settings').hidden }));
  await page.close();
  assert.deepStrictEqual(seen, { refused: true, settings: false });
});

test('EachSettingOfTheParentsPageIsKeptWhereTheAlbumReadsIt', async ({ browser, url }) => {
  let page = await parentsPage(browser, url);
  const rows = await page.evaluate(() => window.pastelle.parentsRows.rows.filter((r) => r.shown));
  assert.deepStrictEqual(rows.map((r) => r.key), ['music', 'sounds', 'keys', 'print', 'print-gap', 'quit', 'mute']);
  // Each row set to a value other than its default, as a parent clicks.
  const wanted = { music: 'quiet', sounds: 'off', keys: 'off', 'print-gap': '45', print: 'off', quit: 'hold', mute: 'on' };
  for (const [key, word] of Object.entries(wanted)) {
    const before = await page.evaluate(() => window.pastelle.parentsChanges || 0);
    const changed = await page.evaluate((key, word) => {
      const input = document.querySelector(`#parents-rows [name="setting-${key}"][value="${word}"]`) ||
        document.querySelector(`#parents-rows [name="setting-${key}"]`);
      if (input.disabled) return false;
      if (input.type === 'number') input.value = word;
      else input.click();
      input.dispatchEvent(new Event('change'));
      return true;
    }, key, word);
    assert(changed, `${key} cannot be changed`);
    await page.waitForFunction((n) => (window.pastelle.parentsChanges || 0) > n, { timeout: 3000 }, before);
    const file = await settingsFile(page);
    assert.strictEqual(fileWord(file.stored, key), word, `${key} in the stored file:\n${file.stored}`);
    assert.strictEqual(file.read, file.stored, 'the album reads another file');
    const told = await page.evaluate(() => window.pastelle.lastInput[0] === window.pastelle.numbers.NEW_SETTINGS);
    assert(told, `the album was not told of ${key}`);
  }
  // The gap means nothing without printing: its box is closed while printing is off.
  assert.strictEqual(await page.$eval('[name="setting-print-gap"]', (e) => e.disabled), true);
  if (SHOTS) await page.screenshot({ path: path.join(SHOTS, 'parents.png'), fullPage: true });
  await page.close();
  // Kept at a reload, where the album starts.
  page = await openAlbum(browser, url, 1024, 768);
  const file = await settingsFile(page);
  await page.close();
  for (const [key, word] of Object.entries(wanted)) assert.strictEqual(fileWord(file.read, key), word, key);
});

test('TheSettingsFileKeepsItsOwnForm', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  // A school's file in UTF-16 with a comment and a key of its own.
  await page.evaluate(() => new Promise((resolve, reject) => {
    const text = '\ufeff# our school\r\nmusic = off\r\nschool-room = 4\r\n';
    const bytes = new Uint8Array(text.length * 2);
    for (let i = 0; i < text.length; ++i) { bytes[2 * i] = text.charCodeAt(i) & 255; bytes[2 * i + 1] = text.charCodeAt(i) >> 8; }
    window.pastelle.album.FS.writeFile('/store/settings02.ini', bytes);
    window.pastelle.album.FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
  }));
  await page.close();
  const again = await parentsPage(browser, url, false);
  assert.strictEqual(await again.$eval('[name="setting-music"][value="off"]', (e) => e.checked), true);
  await again.click('[name="setting-music"][value="normal"]');
  await again.waitForFunction(() => window.pastelle.parentsChanges > 0, { timeout: 3000 });
  const bytes = await again.evaluate(() => Array.from(window.pastelle.album.FS.readFile('/store/settings02.ini')));
  await again.close();
  assert.deepStrictEqual(bytes.slice(0, 2), [0xff, 0xfe], 'the file is no longer UTF-16');
  const text = Buffer.from(bytes.slice(2)).toString('utf16le');
  assert(text.includes('# our school') && text.includes('school-room = 4'), text);
  assert.strictEqual(fileWord(text, 'music'), 'normal');
});

test('AStoredSettingsFileThatIsNoTextIsKeptAsideAndTheParentTold', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  await page.evaluate(() => new Promise((resolve, reject) => {
    window.pastelle.album.FS.writeFile('/store/settings02.ini', new Uint8Array([0x6d, 0, 0, 0xff, 7]));
    window.pastelle.album.FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
  }));
  await page.close();
  const again = await parentsPage(browser, url, false);
  await again.click('[name="setting-music"][value="off"]');
  await again.waitForFunction(() => window.pastelle.parentsChanges > 0, { timeout: 3000 });
  const seen = await again.evaluate(() => ({
    told: document.getElementById('parents-notice').hidden ? '' : document.getElementById('parents-notice').textContent,
    names: window.pastelle.album.FS.readdir('/store'),
    aside: Array.from(window.pastelle.album.FS.readFile('/store/settings02.ini.unread')),
  }));
  const file = await settingsFile(again);
  await again.close();
  assert(seen.told.length > 0, 'the parent was not told');
  assert.deepStrictEqual(seen.aside, [0x6d, 0, 0, 0xff, 7]);
  assert.strictEqual(fileWord(file.stored, 'music'), 'off');
});

test('TheParentsPageByKeyboardAlone', async ({ browser, url }) => {
  const page = await parentsPage(browser, url);
  const focused = () => page.evaluate(() => {
    const e = document.activeElement;
    return e ? `${e.tagName.toLowerCase()}:${e.name || e.id || e.textContent}:${e.value}` : '';
  });
  // The focus is on the first setting: the music's first choice.
  assert.strictEqual(await focused(), 'input:setting-music:normal');
  await page.keyboard.press('ArrowDown');
  await page.waitForFunction(() => window.pastelle.parentsChanges > 0, { timeout: 3000 });
  await page.keyboard.press('Tab');
  assert.strictEqual(await focused(), 'input:setting-sounds:on');
  await page.keyboard.press('Space');
  await page.waitForFunction(() => window.pastelle.parentsChanges > 1, { timeout: 3000 });
  const file = await settingsFile(page);
  assert.strictEqual(fileWord(file.stored, 'music'), 'quiet');
  assert.strictEqual(fileWord(file.stored, 'sounds'), 'off');
  // Every control is reached by Tab, the way back last; Escape goes back to the album.
  const reached = [];
  for (let i = 0; i < 12; ++i) {
    await page.keyboard.press('Tab');
    reached.push(await focused());
  }
  assert(reached.includes('input:setting-mute:on'), reached.join(' '));
  assert(reached.some((r) => r.startsWith('button:parents-close')), reached.join(' '));
  // Keys on the parents' page never reach the album.
  const N = await page.evaluate(() => window.pastelle.numbers);
  assert.notStrictEqual((await page.evaluate(() => window.pastelle.lastInput))[0], N.KEY);
  await page.keyboard.press('Escape');
  assert.strictEqual(await page.evaluate(() => window.pastelle.parentsOpen), false);
  await page.close();
});

test('TheParentsPageFollowsTheBrowsersTextSize', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  await page.evaluate(() => window.pastelle.openParents());
  const size = (px) => page.evaluate((px) => {
    document.documentElement.style.fontSize = px;
    return parseFloat(getComputedStyle(document.querySelector('#gate-question')).fontSize);
  }, px);
  const [small, large] = [await size('16px'), await size('24px')];
  await page.close();
  assert(Math.abs(large / small - 1.5) < 0.01, `the text went from ${small} to ${large} pixels`);
});

// --- the album in one file ---

// A family's album as the stored folder holds it: a child's page, the stickers used, the
// options and the settings (the archive checks names, not what a page says).
const STORED_ALBUM = {
  'save002/page00.sav': [83, 85, 0, 1, 2],
  'save002/page01.sav': [80, 71, 1, 255, 0, 7],
  'options02.dta': [79, 80, 3],
  'settings02.ini': Array.from(Buffer.from('music = quiet\r\n')),
};

// With `alone`, what earlier cases left in the stored folder goes first.
async function writeStored(page, files, alone = false) {
  await page.evaluate((files, alone) => new Promise((resolve, reject) => {
    const FS = window.pastelle.album.FS;
    (function empty(dir) {
      for (const name of alone ? FS.readdir(dir) : []) {
        if (name === '.' || name === '..') continue;
        const at = dir + '/' + name;
        if (FS.isDir(FS.stat(at).mode)) { empty(at); FS.rmdir(at); } else FS.unlink(at);
      }
    })('/store');
    for (const [name, bytes] of Object.entries(files)) {
      FS.mkdirTree('/store/' + name.split('/').slice(0, -1).join('/'));
      FS.writeFile('/store/' + name, new Uint8Array(bytes));
    }
    FS.syncfs(false, (e) => (e ? reject(e) : resolve()));
  }), files, alone);
}

// Every file under the stored folder, by its name there, with its bytes.
const storedFiles = (page) => page.evaluate(() => {
  const FS = window.pastelle.album.FS;
  const files = {};
  (function walk(dir, prefix) {
    for (const name of FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const at = dir + '/' + name;
      if (FS.isDir(FS.stat(at).mode)) walk(at, prefix + name + '/');
      else files[prefix + name] = Array.from(FS.readFile(at));
    }
  })('/store', '');
  return files;
});

// "Save the album to a file" clicked: the file the browser downloads, once it is whole.
async function saveByPage(page, dir) {
  const client = await page.target().createCDPSession();
  await client.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: dir, eventsEnabled: true });
  const done = new Promise((resolve, reject) => {
    client.on('Browser.downloadProgress', (e) => {
      if (e.state === 'completed') resolve(e.guid);
      else if (e.state === 'canceled') reject(new Error('the download was cancelled'));
    });
  });
  await page.click('#album-file-save');
  const guid = await Promise.race([done, new Promise((_, reject) =>
    setTimeout(() => reject(new Error('no album file was downloaded')), 5000))]);
  await client.detach();
  fs.renameSync(path.join(dir, guid), path.join(dir, 'saved.zip'));
  return fs.readFileSync(path.join(dir, 'saved.zip'));
}

// "Open an album file" with a file chosen; the question answered yes.
async function openByPage(page, file) {
  const accept = (dialog) => dialog.accept();
  page.once('dialog', accept);
  const input = await page.$('#album-file-open');
  await input.uploadFile(file);
}

// The family's album stored, then saved from the parents' page, which stays open.
async function pageWithAlbumSaved(browser, url, dir) {
  const first = await openAlbum(browser, url, 1024, 768);
  await writeStored(first, STORED_ALBUM, true);
  await first.close();
  const page = await parentsPage(browser, url, false);
  return { page, saved: await saveByPage(page, dir) };
}

function kit(...args) {
  return execFileSync(KIT, ['album-file', ...args]).toString();
}

test('TheAlbumFileOpensBackByteForByteInEitherAlbum', async ({ browser, url }) => {
  if (!KIT) throw new Skip('no kit given to read the album file natively');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pastelle-file-'));
  try {
    let { page, saved } = await pageWithAlbumSaved(browser, url, dir);
    assert((await page.$eval('#album-file-told', (e) => e.textContent)).startsWith('The album is saved in:'));
    // The native album reads the browser's file: the very files, and the same archive again.
    const native = path.join(dir, 'native');
    fs.mkdirSync(native);
    kit('open', native, path.join(native, 'settings02.ini'), path.join(dir, 'saved.zip'));
    for (const [name, bytes] of Object.entries(STORED_ALBUM))
      assert.deepStrictEqual(Array.from(fs.readFileSync(path.join(native, name))), bytes, name);
    const made = path.join(dir, 'native.zip');
    kit('save', native, path.join(native, 'settings02.ini'), made);
    assert(fs.readFileSync(made).equals(saved), 'the native archive differs from the browser\'s');
    // The album changes, then the native album's file brings it back; the changed one is kept.
    await writeStored(page, { 'save002/page01.sav': [9, 9], 'save002/page02.sav': [8] });
    const navigated = page.waitForNavigation({ waitUntil: 'load' });
    await openByPage(page, made);
    await navigated;
    await page.waitForFunction('window.pastelle && window.pastelle.ready', { timeout: 30000 });
    const files = await storedFiles(page);
    const album = Object.fromEntries(Object.entries(files).filter(([n]) => !n.startsWith('albums replaced by a file/')));
    assert.deepStrictEqual(album, STORED_ALBUM, Object.keys(files).join(' '));
    assert(files['albums replaced by a file/album 1.zip'], Object.keys(files).join(' '));
    // The settings the album reads are the file's.
    assert.strictEqual(fileWord((await settingsFile(page)).read, 'music'), 'quiet');
    await page.close();
    // And saved again in the browser, the file is the same to the byte.
    page = await parentsPage(browser, url, false);
    assert((await saveByPage(page, dir)).equals(saved), 'saved again, the file differs');
    await page.close();
  } finally {
    fs.rmSync(dir, { recursive: true, force: true, maxRetries: 5 });
  }
});

test('ADamagedOrForeignAlbumFileIsRefusedAndNothingReplaced', async ({ browser, url }) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'pastelle-file-'));
  try {
    const { page, saved } = await pageWithAlbumSaved(browser, url, dir);
    const before = await storedFiles(page);
    const flipped = Buffer.from(saved);
    flipped[flipped.length >> 1] ^= 0x5a;
    const cases = [
      ['cut short', saved.subarray(0, saved.length >> 1)],
      ['a byte changed', flipped],
      ['no archive at all', Buffer.from('a letter, not an album\n')],
    ];
    for (const [what, bytes] of cases) {
      const file = path.join(dir, 'chosen.zip');
      fs.writeFileSync(file, bytes);
      const refused = await page.evaluate(() => window.pastelle.albumFileRefused || 0);
      await openByPage(page, file);
      await page.waitForFunction((n) => (window.pastelle.albumFileRefused || 0) > n, { timeout: 3000 }, refused);
      const told = await page.$eval('#album-file-told', (e) => e.textContent);
      assert(told.length > 0 && !told.startsWith('The album from the file'), `${what}: told "${told}"`);
      assert.deepStrictEqual(await storedFiles(page), before, `${what}: the album changed`);
    }
    if (SHOTS) await page.screenshot({ path: path.join(SHOTS, 'album-file-refused.png'), fullPage: true });
    await page.close();
  } finally {
    fs.rmSync(dir, { recursive: true, force: true, maxRetries: 5 });
  }
});

test('TheAlbumFromBeforeClearAllComesBack', async ({ browser, url }) => {
  const first = await openAlbum(browser, url, 1024, 768);
  await writeStored(first, { 'save002/page01.sav': [1, 2, 3], 'save002/cleared/1/page01.sav': [80, 71, 5, 6, 7] }, true);
  await first.close();
  const page = await parentsPage(browser, url, false);
  assert.strictEqual(await page.$eval('#bring-back-button', (e) => e.disabled), false);
  const navigated = page.waitForNavigation({ waitUntil: 'load' });
  page.once('dialog', (dialog) => dialog.accept());
  await page.click('#bring-back-button');
  await navigated;
  await page.waitForFunction('window.pastelle && window.pastelle.ready', { timeout: 30000 });
  const files = await storedFiles(page);
  const names = Object.keys(files).join(' ');
  // The kept page is no page the album reads: it comes back kept aside as it was, and the
  // album since the clear all is kept too.
  assert.deepStrictEqual(files['save002/page01.sav.damaged'], [80, 71, 5, 6, 7], names);
  assert.deepStrictEqual(files['save002/replaced/1/page01.sav'], [1, 2, 3], names);
  assert(files['save002/cleared/restored-1/page01.sav'], names);
  await page.close();
  // The parent is told once, after the album has started again; nothing more waits.
  const again = await parentsPage(browser, url, false);
  const seen = await again.evaluate(() => ({ offered: !document.getElementById('bring-back-button').disabled,
    told: document.getElementById('bring-back-told').textContent }));
  await again.close();
  assert.deepStrictEqual(seen, { offered: false, told: 'There is no album from before a clear all to bring back.' });
});

// --- printing ---

test('APrintIsThePageAlone', async ({ browser, url }) => {
  const page = await openAlbum(browser, url, 1024, 768);
  const seen = await page.evaluate(() => new Promise((resolve) => {
    const face = window.pastelle;
    window.print = () => {
      const image = document.getElementById('print-page');
      resolve({ w: image.naturalWidth, h: image.naturalHeight });
    };
    face.carryOut([{ kind: face.numbers.PRINT, id: 0, value: 0, rect: [0, 0, 0, 0] }]);
  }));
  assert.deepStrictEqual(seen, { w: 844, h: 588 });
  await page.emulateMediaType('print');
  const shown = await page.evaluate(() => Array.from(document.body.children)
    .filter((e) => getComputedStyle(e).display !== 'none').map((e) => e.id));
  await page.close();
  assert.deepStrictEqual(shown, ['print-page']);
});

// --- the run ---

function xmlReport(results) {
  const dir = (process.env.GTEST_OUTPUT || '').replace(/^xml:/, '');
  if (!dir) return;
  const esc = (s) => String(s).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/"/g, '&quot;');
  const lines = results.map((r) => {
    const inner = r.result === 'fail' ? `<failure message="${esc(r.message)}"/>`
      : r.result === 'skip' ? `<skipped message="${esc(r.message)}"/>` : '';
    return `    <testcase name="${r.name}" classname="web" time="${r.seconds.toFixed(2)}">${inner}</testcase>`;
  });
  fs.mkdirSync(dir, { recursive: true });
  fs.writeFileSync(path.join(dir, 'test_web.xml'), '<?xml version="1.0" encoding="UTF-8"?>\n' +
    `<testsuites>\n  <testsuite name="web" tests="${results.length}">\n${lines.join('\n')}\n  </testsuite>\n</testsuites>\n`);
}

async function main() {
  if (SHOTS) fs.mkdirSync(SHOTS, { recursive: true });
  const server = await serve(SITE);
  const profile = tempProfile();
  const browser = await launch(profile);
  const results = [];
  // PASTELLE_WEB_CASES=regex runs only the cases it matches, while working on them.
  const only = process.env.PASTELLE_WEB_CASES ? new RegExp(process.env.PASTELLE_WEB_CASES) : null;
  for (const c of cases.filter((k) => !only || only.test(k.name))) {
    const started = Date.now();
    let result = 'pass', message = '';
    try {
      await c.run({ browser, url: server.url });
    } catch (e) {
      result = e instanceof Skip ? 'skip' : 'fail';
      message = e instanceof Skip ? e.message : (e.stack || String(e));
    }
    // A case that failed leaves no tab behind: it would hold the album's lock.
    for (const open of await browser.pages()) await open.close().catch(() => {});
    const seconds = (Date.now() - started) / 1000;
    results.push({ name: c.name, result, message, seconds });
    console.log(`[ ${result.toUpperCase().padEnd(4)} ] ${c.name} (${seconds.toFixed(1)} s)${message ? ': ' + message : ''}`);
  }
  await browser.close();
  server.stop();
  fs.rmSync(profile, { recursive: true, force: true });
  xmlReport(results);
  const failed = results.filter((r) => r.result === 'fail').length;
  const skipped = results.filter((r) => r.result === 'skip').length;
  console.log(`${results.length - failed - skipped} passed, ${failed} failed, ${skipped} skipped`);
  process.exit(failed ? 1 : skipped ? 77 : 0);
}

main().catch((e) => { console.error(e); process.exit(1); });
