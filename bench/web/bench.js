// The browser album against its peers, served the same way in one run: node bench.js ROOT,
// where ROOT holds site/ (the album) and peers/ (empty.html, pointer.html). Prints the
// figures; a measure, not a test.
'use strict';
const path = require('path');
const { serve, launch, tempProfile, toScreen, catalogue } = require('../../tests/web/harness');

const RUNS = Number(process.env.BENCH_WEB_RUNS || 5);
const MOVES = 40;
const W = 1280, H = 800;

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[s.length >> 1]; };
const pct = (xs, p) => { const s = [...xs].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(p * s.length))]; };
const ms = (x) => (x === null || Number.isNaN(x) ? 'n/a' : `${x.toFixed(1)} ms`);

async function freshPage(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: W, height: H, deviceScaleFactor: 1 });
  await page.setCacheEnabled(false);
  // Fetched afresh means past the album's worker too, which keeps every file once loaded.
  await page.setBypassServiceWorker(true);
  return page;
}

// From the navigation's start to the first frame, each page fetched afresh.
async function firstFrame(browser, url, ready) {
  const times = [];
  for (let i = 0; i < RUNS; ++i) {
    const page = await freshPage(browser);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(ready, { timeout: 30000 });
    times.push(await page.evaluate(`(${ready}) && (window.pastelle ? window.pastelle.titleShownAt : window.firstFrameAt)`));
    await page.close();
  }
  return median(times);
}

// Moves the pointer MOVES times; for each, from the move's event to the frame that painted
// after it (paintedAt of the page, or the face's). Also the main thread's busy time per
// frame while it moves, from the browser's own counters.
async function pointerToScreen(page, from, to, paintedAt) {
  await page.evaluate(() => {
    window.benchMoves = [];
    addEventListener('pointermove', (e) => window.benchMoves.push(e.timeStamp), true);
    window.benchFrames = 0;
    (function count() { ++window.benchFrames; requestAnimationFrame(count); })();
  });
  const cdp = await page.target().createCDPSession();
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value;
  const lags = [];
  const frames = [];
  const before = await busy();
  const framesBefore = await page.evaluate(() => window.benchFrames);
  for (let i = 0; i < MOVES; ++i) {
    const x = from[0] + ((to[0] - from[0]) * i) / MOVES, y = from[1] + ((to[1] - from[1]) * i) / MOVES;
    await page.mouse.move(x, y);
    const lag = await page.evaluate((paintedAt) => new Promise((resolve) => {
      const stamp = window.benchMoves[window.benchMoves.length - 1];
      const give = performance.now() + 200;
      (function look(t) {
        const painted = eval(paintedAt);
        if (painted !== undefined && painted >= stamp) resolve([painted - stamp, t]);
        else if (performance.now() > give) resolve([null, t]);
        else requestAnimationFrame(look);
      })(performance.now());
    }), paintedAt);
    lags.push(lag[0]);
    frames.push(lag[1]);
  }
  const frameCount = (await page.evaluate(() => window.benchFrames)) - framesBefore;
  const perFrame = ((await busy()) - before) * 1000 / Math.max(1, frameCount);
  await cdp.detach();
  const seen = lags.filter((l) => l !== null);
  return { lag: seen.length ? median(seen) : null, p95: seen.length ? pct(seen, 0.95) : null,
    shown: seen.length, perFrame };
}

async function main() {
  const root = path.resolve(process.argv[2] || '');
  const server = await serve(root);
  const profile = tempProfile();
  const browser = await launch(profile);
  const album = server.url + 'site/', peers = server.url + 'peers/';

  const albumFirst = await firstFrame(browser, album, 'window.pastelle && window.pastelle.titleShown');
  const emptyFirst = await firstFrame(browser, peers + 'empty.html', 'window.firstFrameAt !== undefined');

  const page = await freshPage(browser);
  await page.goto(album, { waitUntil: 'load' });
  await page.waitForFunction('window.pastelle.ready', { timeout: 30000 });
  const [before, all] = await page.evaluate(() => [window.pastelle.bytesBeforeTitle, window.pastelle.bytesSoFar()]);
  // Start the album and carry a sticker of the first sheet, if the session plays.
  await page.keyboard.press('Enter');
  // The key woke the sound: its decoding is over before anything is timed.
  await page.waitForFunction('window.pastelle.soundReady', { timeout: 10000 });
  await new Promise((r) => setTimeout(r, 300));
  const plays = await page.evaluate(() => window.pastelle.sessionAnswers);
  let from = await toScreen(page, 300, 300), to = await toScreen(page, 700, 500);
  if (plays) {
    const [x, y, w, h] = await catalogue(page, 'button', 0);
    const button = await toScreen(page, x + (w >> 1), y + (h >> 1));
    await page.mouse.click(...button);
    from = button;
  }
  const albumMove = await pointerToScreen(page, from, to, 'window.pastelle.paintedAt');
  await page.close();

  const peer = await freshPage(browser);
  await peer.goto(peers + 'pointer.html', { waitUntil: 'load' });
  const peerMove = await pointerToScreen(peer, from, to, 'window.paintedAt');
  await peer.close();

  await browser.close();
  server.stop();
  require('fs').rmSync(profile, { recursive: true, force: true });

  const ratio = (a, b) => (a === null || !b ? 'n/a' : `${(a / b).toFixed(2)}x`);
  console.log(`browser album at ${W} x ${H}, ${RUNS} runs of each start, ${MOVES} pointer moves`);
  console.log(`first title frame: ${ms(albumFirst)}   empty canvas page: ${ms(emptyFirst)}   ratio ${ratio(albumFirst, emptyFirst)} (aim 1.5x)`);
  console.log(`pointer to screen${plays ? ' with a carried sticker' : ' (no sticker: the session draws nothing yet)'}: ` +
    `median ${ms(albumMove.lag)}, 95th ${ms(albumMove.p95)} (${albumMove.shown} of ${MOVES} moves drawn)   ` +
    `peer painting at the pointer: median ${ms(peerMove.lag)}, 95th ${ms(peerMove.p95)}   ratio ${ratio(albumMove.lag, peerMove.lag)} (aim 1.2x)`);
  console.log(`bytes before the title: ${before} (${(before / 1048576).toFixed(2)} MB, aim at most 2 MB)   in all: ${all} (${(all / 1048576).toFixed(2)} MB)`);
  console.log(`drag frame time (main thread busy per frame): album ${ms(albumMove.perFrame)}   peer ${ms(peerMove.perFrame)}`);
}

main().catch((e) => { console.error(e); process.exit(1); });
