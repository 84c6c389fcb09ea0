// What the browser tests and the bench share: the site served as any static server serves
// it, Debian's chromium driven headless, and the album's page opened at a viewport.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// python3's static server on the folder; resolves once it answers.
async function serve(dir) {
  const port = await freePort();
  const proc = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1',
    '--directory', dir], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try {
      const r = await fetch(url);
      if (r.ok) return { url, stop: () => proc.kill() };
    } catch (e) { /* not yet */ }
    await new Promise((r) => setTimeout(r, 100));
  }
  proc.kill();
  throw new Error('the static server did not start');
}

// A browser with a profile of its own (kept between launches, so storage survives).
async function launch(profile) {
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: 'new',
    userDataDir: profile,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio',
      '--disable-gpu', '--no-first-run'],
  });
}

function tempProfile() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'pastelle-web-'));
}

// A new tab. The driver now and then loses a new tab's session while the album's worker
// attaches beside it; a second try has it.
async function newPage(browser) {
  for (let attempt = 1; ; ++attempt) {
    try {
      return await browser.newPage();
    } catch (e) {
      if (attempt === 3 || !/Session with given id not found/.test(e.message)) throw e;
    }
  }
}

// Opens the album and waits for its first title frame (and, with whole, for the data set).
async function openAlbum(browser, url, width, height, whole = true) {
  const page = await newPage(browser);
  await page.setViewport({ width, height, deviceScaleFactor: 1 });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction('window.pastelle && (window.pastelle.titleShown || window.pastelle.error)',
    { timeout: 20000 });
  if (whole) await page.waitForFunction('window.pastelle.ready || window.pastelle.error', { timeout: 30000 });
  const error = await page.evaluate(() => window.pastelle.error);
  if (error) throw new Error('the page failed: ' + error);
  return page;
}

// The screen point that shows the centre of album pixel (x, y).
async function toScreen(page, x, y) {
  const [l, t, r, b] = await page.evaluate(() => window.pastelle.place);
  return [l + (x + 0.5) * (r - l) / 1024, t + (y + 0.5) * (b - t) / 768];
}

// The catalogue's place of a sticker button ('button') or a sticker's home ('home'), as
// web_sticker_button and web_sticker_home in web/WebMain.cpp give them.
async function catalogue(page, what, index) {
  return page.evaluate((what, index) => {
    const a = window.pastelle.album;
    const at = (what === 'home' ? a._web_sticker_home(index) : a._web_sticker_button(index)) >> 2;
    return Array.from(a.HEAP32.subarray(at, at + 4));
  }, what, index);
}

module.exports = { serve, newPage, launch, tempProfile, openAlbum, toScreen, catalogue };
