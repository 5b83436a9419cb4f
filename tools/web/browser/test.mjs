// Browser tests of the web build: Debian's chromium, headless, against build-web/site served
// on 127.0.0.1 by a server this script starts and stops.
//   node test.mjs SITE_DIR
// Each scenario is a test of node's own runner; within one, every check prints a line (and the
// figures: first frame, sizes) and the scenario fails at its end with all its failed checks, so
// one run shows every fault. Exits non-zero on a failure.
import {AsyncLocalStorage} from 'node:async_hooks';
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';
import {decodePng} from './png.mjs';
import {describeFrameWork, playedFrameWork} from './frame-work.mjs';
import {countFrameGl, idleGl, untilResting} from './idle-work.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const site = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'donutdrop-browser-'));
// The failed checks of the scenario running, scenarios that run at once kept apart; a check
// made outside any (from an event the browser sent late) fails the run at its end.
const failedChecks = new AsyncLocalStorage();
const strayFailures = [];

function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) (failedChecks.getStore() ?? strayFailures).push(what);
  return ok;
}

// A scenario's body as a test: it fails with every check that failed, or with what it threw.
const checked = (body) => () => {
  const failed = [];
  return failedChecks.run(failed, async () => {
    await body();
    if (failed.length) throw new Error(`${failed.length} failed:\n  ` + failed.join('\n  '));
  });
};

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  // Debian's /usr/bin/chromium is a shell wrapper; the browser itself sits next to its files.
  for (const p of ['/usr/lib/chromium/chromium', ...(process.env.PATH || '').split(':').map((d) => path.join(d, 'chromium'))])
    if (fs.existsSync(p)) return p;
  throw new Error('no chromium found: install Debian\'s chromium or set CHROMIUM');
}
const chromium = findChromium();

// ---- the server ----------------------------------------------------------------------------

let server = null;
let port = 0;
async function startServer(folder = site) {
  server = spawn('python3', [path.join(root, 'tools/web/serve.py'), '--port', String(port), '--developer-page', folder],
                 {stdio: ['ignore', 'pipe', 'inherit']});
  const address = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const m = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
      if (m) resolve(m);
    });
    server.on('exit', (code) => reject(new Error(`the server stopped (${code})`)));
  });
  port = Number(address[1]);
  return address[0];
}
// The page whose address may set what a link may not (--dev, --autoplay, ...): the test
// server's own, never a file of the site.
const developerPage = (url, args) => url + 'developer.html?args=' + encodeURIComponent(args);

async function stopServer() {
  if (!server) return;
  const stopped = new Promise((resolve) => server.once('exit', resolve));
  server.kill('SIGTERM');
  await stopped;
  server = null;
}

// ---- the browser ---------------------------------------------------------------------------

const phone = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const desktop = {width: 1600, height: 900, deviceScaleFactor: 1, isMobile: false, hasTouch: false};

async function launch(profile) {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu', '--disable-quic',
                '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  // The sandbox cannot start as root; anyone else keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: chromium, headless: true, userDataDir: profile, args,
                           defaultViewport: null});
}

// A page that records its console; every error line is a failure of the test that made it.
// `browser` may also be a browser context; `prepare(page)` runs before the page loads.
async function open(browser, device, url, log, prepare = async () => {}) {
  const page = await browser.newPage();
  await prepare(page);
  page.on('console', (m) => {
    log.push({type: m.type(), text: m.text()});
    if (m.type() === 'error') log.errors.push(m.text());
  });
  page.on('pageerror', (e) => log.errors.push(String(e)));
  await page.emulate({viewport: device, userAgent: device.isMobile ?
    'Mozilla/5.0 (Linux; Android 14; Pixel) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36' :
    await (browser.userAgent ? browser : browser.browser()).userAgent()});
  const started = Date.now();
  await page.goto(url, {waitUntil: 'load'});
  return {page, started};
}
function newLog() {
  const log = [];
  log.errors = [];
  log.count = (pattern) => log.filter((l) => pattern.test(l.text)).length;
  return log;
}

async function dump(page) {
  const text = await page.evaluate(() => window.donutdrop.dumpScene());
  return text ? JSON.parse(text) : null;
}

// Milliseconds from navigation to the first frame the game drew.
async function firstFrame(page) {
  await page.waitForFunction(() => {
    const d = window.donutdrop.dumpScene();
    return d !== null && JSON.parse(d).frame > 0;
  }, {timeout: 20000, polling: 10});
  return page.evaluate(() => performance.now());
}

async function waitFor(what, predicate, timeoutMs = 15000) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    if (await predicate()) return true;
    await sleep(50);
  }
  throw new Error('timed out waiting for ' + what);
}

// A world point of the scene to the page's CSS pixels, as the game's camera maps it to its
// screen and the page fits that screen's shape into the canvas, centred.
async function toPage(page, world) {
  const {w, h, cw, screen, cam} = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const d = JSON.parse(window.donutdrop.dumpScene());
    return {w: c.width, h: c.height, cw: c.clientWidth, screen: d.screen, cam: d.camera};
  });
  const [gw, gh] = screen;
  const [vx, vy, vw, vh] = cam.viewport;
  const unitsPerPixel = 2 * cam.size / (vh * gh);
  const gx = vx * gw + vw * gw / 2 + (world[0] - cam.position[0]) / unitsPerPixel;
  const gy = gh - (vy + vh) * gh + vh * gh / 2 - (world[1] - cam.position[1]) / unitsPerPixel;
  const scale = Math.min(w / gw, h / gh);
  const ratio = w / cw;
  return [((w - gw * scale) / 2 + gx * scale) / ratio, ((h - gh * scale) / 2 + gy * scale) / ratio];
}

// Where the game's picture lies in the page, in CSS pixels: what is not band along the middle
// line and the middle column of a screenshot.
async function pictureOnPage(page) {
  const shot = decodePng(Buffer.from(await page.screenshot({type: 'png', encoding: 'base64'}), 'base64'));
  const {cw, ch} = await page.evaluate(() => ({cw: window.innerWidth, ch: window.innerHeight}));
  const ratio = shot.width / cw;
  const extent = (length, at) => {
    let first = -1, last = -1;
    for (let i = 0; i < length; ++i) {
      if (isBand(at(i))) continue;
      if (first < 0) first = i;
      last = i;
    }
    return first < 0 ? 0 : (last - first + 1) / ratio;
  };
  return {w: extent(shot.width, (x) => shot.at(x, Math.floor(shot.height / 2))),
          h: extent(shot.height, (y) => shot.at(Math.floor(shot.width / 2), y))};
}

// The canvas's pixels are the device's: as many as its CSS size times the pixel ratio.
const crisp = (page) => page.evaluate(() => {
  const c = document.getElementById('canvas');
  return Math.abs(c.width - c.clientWidth * devicePixelRatio) <= 2 && Math.abs(c.height - c.clientHeight * devicePixelRatio) <= 2;
});

// The colour of one CSS pixel of the page as shown.
async function pixelAt(page, x, y) {
  const png = Buffer.from(await page.screenshot({clip: {x, y, width: 1, height: 1}, type: 'png',
                                                 captureBeyondViewport: false, encoding: 'base64'}), 'base64');
  return decodePng(png).at(0, 0);
}
const bandColour = [0x2b, 0x1f, 0x18];
const isBand = (c) => c.every((v, i) => Math.abs(v - bandColour[i]) <= 3);

const tiles = (d) => d.objects.filter((o) => o.active && o.behaviours.includes('BlockScript'));
const named = (d, name) => d.objects.find((o) => o.active && o.name === name);
const labelText = (d) => (named(d, 'LevelLabel') || {}).text;

// The tiles stand on their cells when none has moved between two frames some time apart.
async function waitForRest(page) {
  let before = JSON.stringify(tiles(await dump(page)).map((t) => t.position));
  await waitFor('the tiles to rest', async () => {
    await sleep(150);
    const now = JSON.stringify(tiles(await dump(page)).map((t) => t.position));
    const same = now === before;
    before = now;
    return same;
  });
}

// Cell centres from the tiles at rest: lines top to bottom, columns left to right.
function cellCentre(d, line, column) {
  const round = (v) => Math.round(v * 100) / 100;
  const xs = [...new Set(tiles(d).map((t) => round(t.position[0])))].sort((a, b) => a - b);
  const ys = [...new Set(tiles(d).map((t) => round(t.position[1])))].sort((a, b) => b - a);
  return [xs[column], ys[line]];
}

const solutions = JSON.parse(fs.readFileSync(path.join(root, 'assets/solutions.json'), 'utf8'));
const levelOneTaps = solutions.levels.find((l) => l.level === 1).taps;
// Level 1 as a level code (donutdrop --level-code 1).
const levelOneCode = 'ASICAAEBASkoNDwsKQAoNCFoanmS';

async function tapAt(page, point, byTouch) {
  const [x, y] = await toPage(page, point);
  if (byTouch) await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

// Plays level 1 from the stored winning taps and the roll button; returns once the donut is in
// the basket (or at the win's first sign, for a test that kills the browser right there).
// `beforeRoll` runs once the tiles are in place.
async function playLevelOne(page, log, byTouch, label, beforeRoll = async () => {}) {
  await waitFor('the puzzle', async () => log.count(/^status:MADE_PUZZLE$/) > 0);
  await waitForRest(page);
  await readPieceCards(page, byTouch);
  for (const [line, column] of levelOneTaps) {
    const clicks = log.count(/^clicked position:/);
    const d = await dump(page);
    await tapAt(page, cellCentre(d, line, column), byTouch);
    await waitForRest(page);
    const after = await dump(page);
    const empty = named(after, 'SpaceBlock_0_2_4(Clone)');
    const [cx, cy] = cellCentre(after, line, column);
    check(Math.abs(empty.position[0] - cx) < 0.05 && Math.abs(empty.position[1] - cy) < 0.05,
          `${label}: the tapped tile at (${line}, ${column}) slid into the empty cell`);
    check(log.count(/^clicked position:/) === clicks + 1, `${label}: one ${byTouch ? 'touch' : 'click'} is one tap`);
  }
  await beforeRoll();
  await tapAt(page, named(await dump(page), 'RollButton_0_5(Clone)').position, byTouch);
  await waitFor('the donut in the basket', async () => log.count(/^status:GO_TO_NEXT$/) > 0, 20000);
  check(log.count(/^status:BASKET_IN$/) > 0, `${label}: the donut reached the basket`);
}

// A new player meets a card for each kind of piece on the board; one tap puts each away.
async function readPieceCards(page, byTouch) {
  for (let shown = 0; shown < 10; ++shown) {
    const card = named(await dump(page), 'PieceCard(Clone)');
    if (!card) return;
    // A card takes no tap in its first moment on screen (a player reads it): tap again, as a
    // player would, until it goes.
    let gone = false;
    for (let tap = 0; tap < 6 && !gone; ++tap) {
      await tapAt(page, card.position, byTouch);
      try {
        await waitFor('the card to go', async () => {
          const now = named(await dump(page), 'PieceCard(Clone)');
          return !now || JSON.stringify(now) !== JSON.stringify(card);
        }, 2500);
        gone = true;
      } catch (e) {
        if (tap === 5) throw e;
      }
    }
    // A tap within half a second of a full-screen card closing reaches nothing.
    await sleep(700);
  }
  throw new Error('the piece cards did not go away');
}

async function levelAfterLoad(page) {
  let text;
  await waitFor('the level label', async () => {
    const d = await dump(page);
    text = d && labelText(d);
    return d && d.frame > 30 && text;
  });
  return text;
}

// ---- the tests -----------------------------------------------------------------------------

async function phoneByTouch(url, profile) {
  const browser = await launch(profile);
  try {
    const log = newLog();
    const {page} = await open(browser, phone, url, log);
    // A figure, not a check: on a shared machine it follows the load (docs/web.md, "Time to the first frame").
    const ms = await firstFrame(page);
    console.log(`     first frame ${Math.round(ms)} ms after navigation (phone, 412x915 at 2.625; goal: under 2000)`);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return {w: c.width, h: c.height, cw: c.clientWidth, ch: c.clientHeight};
    });
    check(canvas.cw === phone.width && canvas.ch === phone.height, 'phone: the canvas fills the window');
    check(Math.abs(canvas.w - phone.width * phone.deviceScaleFactor) <= 2 &&
          Math.abs(canvas.h - phone.height * phone.deviceScaleFactor) <= 2,
          `phone: drawn at the device's pixel ratio (${canvas.w}x${canvas.h})`);
    const before = await dump(page);
    check(labelText(before) === 'Level:1', 'phone: a fresh profile starts at Level:1');
    // Browsers start sound only after a gesture: held back as they would, it starts at the first tap.
    const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
    await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.suspend());
    const held = await audio();
    await playLevelOne(page, log, true, 'phone');
    check(held === 'suspended' && await audio() === 'running', `phone: sound starts with the first tap (${held}, then ${await audio()})`);
    // The offline copy is in place once the worker is active.
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await page.reload({waitUntil: 'load'});
    const reloaded = await levelAfterLoad(page);
    check(reloaded === 'Level:2', `phone: after a reload the label reads Level:2 (${reloaded})`);

    const same = JSON.stringify(await dump(page));
    const shape = JSON.parse(same);
    check(typeof shape.frame === 'number' && shape.camera && Array.isArray(shape.objects) &&
          shape.objects.every((o) => 'name' in o && 'path' in o && 'position' in o && 'behaviours' in o),
          'phone: dumpScene gives the scene dump\'s JSON');

    // Turned to landscape: the canvas follows at the pixel ratio, the game keeps its portrait
    // picture, centred between bands, and a tap still lands where it is drawn.
    await page.setViewport({...phone, width: phone.height, height: phone.width});
    await sleep(500);
    const turned = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return {w: c.width, h: c.height};
    });
    check(Math.abs(turned.w - phone.height * phone.deviceScaleFactor) <= 2 &&
          Math.abs(turned.h - phone.width * phone.deviceScaleFactor) <= 2,
          `phone turned: the canvas re-fits at the pixel ratio (${turned.w}x${turned.h})`);
    const middle = phone.width / 2;
    check(isBand(await pixelAt(page, 20, middle)) && isBand(await pixelAt(page, phone.height - 20, middle)) &&
          !isBand(await pixelAt(page, phone.height / 2, middle)),
          'phone turned: the portrait picture sits between bands');
    await page.setViewport(phone);
    await sleep(500);
    check(!isBand(await pixelAt(page, 20, phone.height / 2)), 'phone turned back: the picture fills the width again');
    check(log.errors.length === 0, 'phone: no errors in the console' + (log.errors.length ? ': ' + log.errors.join(' | ') : ''));
  } finally {
    await browser.close();
  }
}

async function offlineVisit(url, profile) {
  await stopServer();
  const browser = await launch(profile);
  try {
    const log = newLog();
    const {page} = await open(browser, phone, url, log);
    await firstFrame(page);
    check(await levelAfterLoad(page) === 'Level:2', 'offline: with the server stopped the game opens, at Level:2');
    check(log.errors.filter((e) => !/ERR_CONNECTION_REFUSED|Failed to load resource/.test(e)).length === 0,
          'offline: no errors in the console' + (log.errors.length ? ': ' + log.errors.join(' | ') : ''));
  } finally {
    await browser.close();
  }
}

// A network that takes the connection and never answers (a dead router, a stalled link): a
// visit opens the kept copy as fast as offline, not a white page waiting for it.
async function deadNetworkVisit(url, profile) {
  const held = new Set();
  const dead = net.createServer((socket) => {
    held.add(socket);
    socket.on('close', () => held.delete(socket));
  });
  await new Promise((resolve, reject) => {
    dead.once('error', reject);
    dead.listen(port, '127.0.0.1', resolve);
  });
  const browser = await launch(profile);
  try {
    const log = newLog();
    const {page} = await open(browser, phone, url, log);
    const ms = await firstFrame(page);
    const level = await levelAfterLoad(page);
    check(level === 'Level:2' && ms < 10000 && held.size > 0,
          `dead network: against a server that never answers the game opens from its copy, at ${level}, ` +
          `its first frame ${Math.round(ms)} ms after navigation (${held.size} connections left hanging)`);
    check(log.errors.length === 0, 'dead network: no errors in the console' + (log.errors.length ? ': ' + log.errors.join(' | ') : ''));
  } finally {
    await browser.close();
    for (const socket of held) socket.destroy();
    await new Promise((resolve) => dead.close(resolve));
  }
}

// The page's own work in each frame of a level played to the win with the CPU 4x slower, as on a
// mid-range phone: a figure (goal: no frame over 16 ms), not a check, as the machine's load
// sways it.
async function framesDuringPlay(url, profile) {
  const browser = await launch(profile);
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.emulate({viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile'});
    const work = await playedFrameWork(page, developerPage(url, '--autoplay --ads none'), 4);
    check(work.won && errors.length === 0, `frames at 4x: level 1 played to the win, no errors in the console${errors.length ? ': ' + errors.join('; ') : ''}`);
    console.log(`     the page's work a frame at 4x: ${describeFrameWork(work)} (goal: at most 16 ms)`);
  } finally {
    await browser.close();
  }
}

// A file of a site changed as the build would: its compressed copies too.
function writeSiteFile(folder, name, text) {
  const file = path.join(folder, name);
  fs.writeFileSync(file, text);
  fs.writeFileSync(file + '.gz', zlib.gzipSync(text, {level: 9}));
  fs.writeFileSync(file + '.br', zlib.brotliCompressSync(text));
}

// The server sends the build's compressed copies as they are, to a browser that takes them.
async function precompressedServing(url) {
  const wasm = fs.readFileSync(path.join(site, 'donutdrop.wasm'));
  for (const [accepted, encoding, decode] of [['gzip, deflate, br', 'br', zlib.brotliDecompressSync],
                                              ['gzip, deflate', 'gzip', zlib.gunzipSync],
                                              ['identity', undefined, (body) => body]]) {
    // node's own fetch would decode the body: the bytes on the wire, as a browser gets them.
    const response = await new Promise((resolve, reject) => {
      http.get(url + 'donutdrop.wasm', {headers: {'Accept-Encoding': accepted}}, (res) => {
        const chunks = [];
        res.on('data', (chunk) => chunks.push(chunk));
        res.on('end', () => resolve({status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks)}));
      }).on('error', reject);
    });
    const body = response.body;
    const sent = response.headers['content-encoding'];
    check(response.status === 200 && sent === encoding && response.headers['content-type'] === 'application/wasm' &&
            (encoding === undefined || body.length === fs.statSync(path.join(site, `donutdrop.wasm.${encoding === 'br' ? 'br' : 'gz'}`)).size) &&
            decode(body).equals(wasm),
          `served precompressed: accepting "${accepted}", the wasm comes ${encoding ?? 'as it is'} (${body.length} bytes)`);
  }
}

// A new build on the server: a visit opens the copy kept at once and takes the new build in
// the background; the visit after it runs the new build, which is from then on also the copy
// a visit offline gets.
async function newBuildReplacesOld(url, profile) {
  const next = path.join(scratch, 'next-build');
  fs.cpSync(site, next, {recursive: true});
  const version = fs.readFileSync(path.join(next, 'version.txt'), 'utf8').trim();
  writeSiteFile(next, 'version.txt', version + '-next\n');
  writeSiteFile(next, 'index.html',
                fs.readFileSync(path.join(next, 'index.html'), 'utf8').replace('<title>', '<meta name="build" content="next"><title>'));
  const isNext = (page) => page.evaluate(() => !!document.querySelector('meta[name=build][content=next]'));
  await stopServer();
  await startServer(next);
  const browser = await launch(profile);
  try {
    const log = newLog();
    const {page} = await open(browser, phone, url, log);
    await firstFrame(page);
    check(!(await isNext(page)), 'new build: a visit online opens the copy kept, at once');
    const kept = () => page.evaluate(() => caches.keys());
    const served = () => page.evaluate(() => caches.open('donutdrop-current').then((c) => c.match('version')).then((r) => r.text()));
    const taken = await waitFor('the new build kept', async () => await served() === version + '-next').then(() => true, () => false);
    check(taken, `new build: meanwhile the new build is kept to be served next (${(await kept()).join(', ')})`);
    await page.reload({waitUntil: 'load'});
    await firstFrame(page);
    check(await isNext(page), 'new build: the visit after it runs the new build');
    const old = await waitFor('the old copy gone', async () => !(await kept()).includes('donutdrop-' + version)).then(() => true, () => false);
    check(old, `new build: and the old copy goes (${(await kept()).join(', ')})`);
    await stopServer();
    await page.reload({waitUntil: 'load'});
    await firstFrame(page);
    check(await isNext(page) && await levelAfterLoad(page) === 'Level:2', 'new build: then offline, the new build opens, at Level:2');
    check(log.errors.length === 0, 'new build: no errors in the console' + (log.errors.length ? ': ' + log.errors.join(' | ') : ''));
  } finally {
    await browser.close();
  }
}

async function killedAfterWin(url, profile) {
  let browser = await launch(profile);
  const log = newLog();
  const {page} = await open(browser, phone, url, log);
  await firstFrame(page);
  await playLevelOne(page, log, true, 'killed');
  // As a player closing the browser the moment the donut lands: the win's commit was handed to
  // IndexedDB in the frame of the win, and nothing waits for the page to close. The kill comes
  // the moment the browser has stored it (a machine under load can take tens of milliseconds;
  // a kill before that may lose the last commit, as a power cut may on the desktop).
  const landing = Date.now();
  await waitFor('the win stored in IndexedDB', async () => (await page.evaluate(() => window.donutdrop.userDataWriting())) === 0);
  const landed = Date.now() - landing;
  browser.process().kill('SIGKILL');
  await sleep(200);
  browser = await launch(profile);
  try {
    const again = newLog();
    const {page: reopened} = await open(browser, phone, url, again);
    check(await levelAfterLoad(reopened) === 'Level:2',
          `killed: the browser killed right after the win (its commit stored ${landed} ms after the win was seen) still opens at Level:2`);
    check(log.errors.length + again.errors.length === 0, 'killed: no errors in the console');
  } finally {
    await browser.close();
  }
}

async function desktopByMouse(url, profile) {
  const browser = await launch(profile);
  try {
    const log = newLog();
    // A link may choose the language, not play, save or show the developer's controls.
    const refused = ['--no-such-option', '--autoplay', '--dev', '--seed', '--ads', '--settings'];
    const {page} = await open(browser, desktop, url + '?args=' +
                              encodeURIComponent('--lang en --no-such-option --autoplay --dev --seed 3 --ads fail --settings x'), log);
    await firstFrame(page);
    check(isBand(await pixelAt(page, 20, desktop.height / 2)) && !isBand(await pixelAt(page, desktop.width / 2, desktop.height / 2)),
          'desktop: a wide window shows the portrait board between bands');
    const refusal = (option) => `page: option '${option}' does not apply in a page; ignored`;
    check(refused.every((o) => log.some((l) => l.type === 'error' && l.text.endsWith(refusal(o)))) &&
          !log.some((l) => /option '(3|fail|x)'/.test(l.text)),
          `link: ${refused.join(', ')} are refused from a link, each with its console line, values and all`);
    log.errors = log.errors.filter((e) => !refused.some((o) => e.endsWith(refusal(o))));
    await sleep(1500);
    const shown = await dump(page);
    check(!named(shown, 'DevControls') && log.count(/^autoplay:/) === 0 && log.count(/^status:GAME_START$/) === 0 &&
          labelText(shown) === 'Level:1', 'link: no developer controls, nothing played by itself, still Level:1');
    await playLevelOne(page, log, false, 'desktop');
    check(log.errors.length === 0, 'desktop: no errors in the console' + (log.errors.length ? ': ' + log.errors.join(' | ') : ''));

    // A damaged stored file: set aside, reported, and the game starts afresh.
    const keys = await page.evaluate(() => new Promise((resolve, reject) => {
      const open = indexedDB.open('user-data');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const tx = open.result.transaction('files', 'readwrite');
        const files = tx.objectStore('files');
        files.getAllKeys().onsuccess = (e) => {
          for (const key of e.target.result) {
            if (key.endsWith('/settings.store')) files.put(new TextEncoder().encode('not settings '.repeat(300)), key);
            else files.delete(key);
          }
        };
        tx.oncomplete = () => resolve(true);
      };
    }));
    check(keys, 'damaged: the stored file was overwritten with garbage');
    log.length = 0;
    log.errors.length = 0;
    await page.reload({waitUntil: 'load'});
    check(await levelAfterLoad(page) === 'Level:1', 'damaged: the game starts afresh at Level:1');
    check(log.some((l) => /is damaged .*moved to .*settings\.store\.corrupt-1/.test(l.text)),
          'damaged: the console says the file was set aside as settings.store.corrupt-1');
    const kept = await page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('user-data');
      open.onsuccess = () => {
        open.result.transaction('files').objectStore('files').getAllKeys().onsuccess = (e) => resolve(e.target.result);
      };
    }));
    check(kept.some((k) => k.endsWith('/settings.store.corrupt-1')), 'damaged: the set-aside file is kept in IndexedDB');
  } finally {
    await browser.close();
  }
}

// The portrait picture is fitted again, as large as it fits, whenever the window changes shape:
// a phone opened on its side and turned upright, a desktop window made narrow and tall. The
// game lays out once, at most 9:16 wide, so the fitting size is that shape's in the window.
// A link with a level code plays that level: named as shared, won by level 1's taps, and the
// game's own progress stays where it was.
async function sharedLevelByLink(url, browser) {
  const context = await browser.createBrowserContext();
  try {
    const log = newLog();
    const {page} = await open(context, desktop, url + '#level=' + levelOneCode, log);
    await firstFrame(page);
    await waitFor('the shared level', async () => log.count(/^playing a level from its code$/) > 0);
    await playLevelOne(page, log, false, 'shared level', async () => {
      check(labelText(await dump(page)) === 'Shared', 'shared level: the label names it as shared');
    });
    await waitFor('the next level', async () => log.count(/^status:MADE_PUZZLE$/) > 1, 20000);
    check(labelText(await dump(page)) === 'Level:1', 'shared level: once won, the game goes on with the level due');
    check(log.errors.length === 0, 'shared level: no errors in the console' + (log.errors.length ? ': ' + log.errors.join(' | ') : ''));
  } finally {
    await context.close();
  }
}

// The level editor in a desktop window, by mouse: from the menu, level 2's board is built from
// the palette and proved over many frames with a progress bar while the page keeps drawing;
// the proved level's link goes to the clipboard.
async function editorProvesAndShares(url, browser) {
  const context = await browser.createBrowserContext();
  try {
    await context.overridePermissions(new URL(url).origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const log = newLog();
    const {page} = await open(context, desktop, url, log);
    await firstFrame(page);
    await waitFor('the puzzle', async () => log.count(/^status:MADE_PUZZLE$/) > 0);
    await readPieceCards(page, false);
    const at = async (objectPath) => {
      const o = (await dump(page)).objects.find((x) => x.active && x.path === objectPath);
      if (!o) throw new Error('editor: no ' + objectPath + ' on screen');
      return o.position;
    };
    const press = async (objectPath) => {
      await tapAt(page, await at(objectPath), false);
      await sleep(150);
    };
    await press('MenuButton');
    await press('MenuButton/MenuPanel/EditorButton');
    await waitFor('the editor', async () => log.count(/^scene: editor$/) > 0);
    await sleep(700);  // taps are held off for a moment after a scene change
    // Level 2: "MF NO [MR]", "NO [MF] NO", "SP MF MF"; the donut above column 2, the basket under 0.
    await press('LevelEditor/Pick_5');
    for (const cell of ['0_0', '1_1', '2_1', '2_2']) await press('LevelEditor/Board/Cell_' + cell);
    await press('LevelEditor/Pick_6');
    await press('LevelEditor/Board/Cell_0_2');
    await press('LevelEditor/Tool_Fix');
    for (const cell of ['0_2', '1_1']) await press('LevelEditor/Board/Cell_' + cell);
    // The bar's length in every frame the page draws.
    await page.evaluate(() => {
      window.barSeen = [];
      const look = () => {
        const d = JSON.parse(window.donutdrop.dumpScene());
        const fill = d.objects.find((o) => o.active && o.name === 'ProgressFill');
        if (fill) window.barSeen.push([d.frame, fill.position[0]]);
        requestAnimationFrame(look);
      };
      requestAnimationFrame(look);
    });
    await press('LevelEditor/ProveButton');
    await waitFor('the proof', async () => log.count(/^editor: (proved|refused)/) > 0, 60000);
    const verdict = log.find((l) => /^editor: (proved|refused)/.test(l.text)).text;
    check(/^editor: proved /.test(verdict), `editor: level 2's board is proved in the browser (${verdict})`);
    const seen = await page.evaluate(() => window.barSeen);
    const frames = new Set(seen.map(([frame]) => frame)).size, lengths = new Set(seen.map(([, x]) => x.toFixed(3))).size;
    check(frames >= 2 && lengths >= 2,
          `editor: the bar grows over the frames the page draws while it proves (${lengths} lengths in ${frames} frames)`);
    const code = verdict.split(' ')[2];
    await press('LevelEditor/ShareButton');
    let copied = '';
    await waitFor('the clipboard', async () => (copied = await page.evaluate(() => navigator.clipboard.readText())) !== '');
    check(copied.includes(new URL('index.html#level=' + code, url).href), `editor: Share copies the link (${copied})`);
    check(log.errors.length === 0, 'editor: no errors in the console' + (log.errors.length ? ': ' + log.errors.join(' | ') : ''));
  } finally {
    await context.close();
  }
}

async function refitOnTurnAndResize(url, browser) {
  const context = await browser.createBrowserContext();
  try {
    const log = newLog();
    const fitting = (w, h) => (w / h > 9 / 16 ? {w: h * 9 / 16, h} : {w, h: w * 16 / 9});
    const sideways = {...phone, width: phone.height, height: phone.width};
    const rounds = [
      {label: 'phone opened sideways', first: sideways, then: phone, what: 'turned upright'},
      {label: 'desktop window', first: {...desktop, width: 1280, height: 800}, then: {...desktop, width: 700, height: 1000},
       what: 'resized to 700x1000'},
    ];
    for (const round of rounds) {
      const {page} = await open(context, round.first, url, log);
      await firstFrame(page);
      for (const [view, when] of [[round.first, 'at first'], [round.then, round.what]]) {
        await page.setViewport(view);
        await sleep(500);
        const want = fitting(view.width, view.height);
        const got = await pictureOnPage(page);
        check(Math.abs(got.w - want.w) <= 2 && Math.abs(got.h - want.h) <= 2 && await crisp(page),
              `refit: ${round.label}, ${when}: the picture is ${got.w.toFixed(1)}x${got.h.toFixed(1)} ` +
              `(fitting size ${want.w.toFixed(1)}x${want.h.toFixed(1)}), drawn at the pixel ratio`);
      }
      await page.close();
    }
    noErrors('refit', [log]);
  } finally {
    await context.close();
  }
}

// On a phone a little taller than 9:16 (a 360-wide page, as its toolbars shorten it) the
// controls of play stand in the row at the bottom, each a finger's size to tap (48 CSS px)
// and 12 CSS px clear of the page's edges.
async function thumbRowOnShorterPhones(url, browser) {
  const context = await browser.createBrowserContext();
  const logs = [];
  try {
    for (const [width, height] of [[360, 740], [360, 680]]) {
      const log = newLog();
      logs.push(log);
      const {page} = await open(context, {...phone, width, height, deviceScaleFactor: 3}, url, log);
      await waitFor('the puzzle', async () => log.count(/^status:MADE_PUZZLE$/) > 0);
      const d = await dump(page);
      for (const name of ['UndoButton', 'HintButton', 'RollPad', 'PreviewButton', 'MenuButton']) {
        const o = named(d, name);
        if (!check(o && o.tap, `thumb row ${width}x${height}: ${name} can be tapped`)) continue;
        const [x, y] = await toPage(page, o.position);
        const [right, bottom] = await toPage(page, [o.position[0] + o.tap[0] / 2, o.position[1] - o.tap[1] / 2]);
        const [w, h] = [2 * (right - x), 2 * (bottom - y)];
        check(Math.min(w, h) >= 47.99 && x - w / 2 >= 11.99 && x + w / 2 <= width - 11.99 &&
              y + h / 2 <= height - 11.99 && y > 0.75 * height,
              `thumb row ${width}x${height}: ${name} at the bottom, ${w.toFixed(1)}x${h.toFixed(1)} CSS px, ` +
              `${Math.min(x - w / 2, width - x - w / 2).toFixed(1)} px from the side`);
      }
      await page.close();
    }
    noErrors('thumb row', logs);
  } finally {
    await context.close();
  }
}

// Touches that are no taps: one the browser cancels (a system gesture took it) and a swipe
// that slides off the tile it began on. Neither moves a tile; a plain tap there then does.
async function touchesThatAreNoTaps(url, browser) {
  const context = await browser.createBrowserContext();
  try {
    const log = newLog();
    const {page} = await open(context, phone, url, log);
    await waitFor('the puzzle', async () => log.count(/^status:MADE_PUZZLE$/) > 0);
    await waitForRest(page);
    await readPieceCards(page, true);
    const cdp = await page.createCDPSession();
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: points.map(([x, y]) => ({x, y}))});
    const board = async () => JSON.stringify(tiles(await dump(page)).map((t) => [t.name, t.position]));
    const clicks = () => log.count(/^clicked position:/);
    const [line, column] = levelOneTaps[0];
    const [x, y] = await toPage(page, cellCentre(await dump(page), line, column));
    const before = await board();
    const gestures = [
      {what: 'a touch the browser cancels', steps: [['touchStart', [[x, y]]], ['touchCancel', []]]},
      {what: 'a swipe of 120 px off the tile',
       steps: [['touchStart', [[x, y]]], ...[1, 2, 3, 4, 5, 6].map((i) => ['touchMove', [[x - 20 * i, y]]]), ['touchEnd', []]]},
    ];
    for (const gesture of gestures) {
      const clicked = clicks();
      for (const [type, points] of gesture.steps) {
        await touch(type, points);
        await sleep(30);
      }
      await sleep(700);
      check(clicks() === clicked && await board() === before, `touch: ${gesture.what} is no tap`);
    }
    const clicked = clicks();
    await page.touchscreen.tap(x, y);
    await waitFor('the tap', async () => clicks() > clicked);
    await waitForRest(page);
    check(clicks() === clicked + 1 && await board() !== before, 'touch: a plain tap on the same tile then slides it');
    noErrors('touch', [log]);
  } finally {
    await context.close();
  }
}

// Level 1 with nothing moving: the page stops asking for animation frames, so it draws nothing
// and does no work at all, until a tap wakes it; the tile slides, and then it rests again.
async function idleOnLevelOne(url, browser) {
  const context = await browser.createBrowserContext();
  try {
    const log = newLog();
    const {page} = await open(context, phone, url, log, (p) => p.evaluateOnNewDocument(countFrameGl));
    await waitFor('the puzzle', async () => log.count(/^status:MADE_PUZZLE$/) > 0);
    await waitForRest(page);
    await readPieceCards(page, true);
    const rests = async () => untilResting(page, 30000).then((s) => s, () => null);
    const after = await rests();
    if (!check(after !== null, 'idle: level 1 with nothing moving stops running animation frames')) return;
    const idle = await idleGl(page, 3);
    check(idle.frames === 0 && idle.glCalls === 0,
          `idle: 3 s of level 1 left alone run no animation frame and call no WebGL (${idle.frames} frames, ${idle.glCalls} calls)`);
    const clicks = log.count(/^clicked position:/);
    const before = JSON.stringify(tiles(await dump(page)).map((t) => t.position));
    const counted = await page.evaluate(() => ({...window.idleCount}));
    const [line, column] = levelOneTaps[0];
    await tapAt(page, cellCentre(await dump(page), line, column), true);
    await waitFor('the tap', async () => log.count(/^clicked position:/) > clicks);
    await waitForRest(page);
    const woken = await page.evaluate(() => ({...window.idleCount}));
    check(woken.glFrames > counted.glFrames && JSON.stringify(tiles(await dump(page)).map((t) => t.position)) !== before,
          `idle: a tap wakes the page, which draws the tile sliding (${woken.glFrames - counted.glFrames} frames drawn)`);
    check(await rests() !== null, 'idle: once the tile is in its place the page rests again');
    noErrors('idle', [log]);
  } finally {
    await context.close();
  }
}

// A player whose progress a page from before the store without SQLite kept: its database and
// the commit still in its log come over once, and the old file stays in IndexedDB renamed.
async function oldSqliteStore(url, browser) {
  const context = await browser.createBrowserContext();
  try {
    const log = newLog();
    const {page} = await open(context, phone, url, log);
    await levelAfterLoad(page);
    const made = execFileSync('python3', ['-c', [
      'import sqlite3, sys, tempfile, os', 'p = os.path.join(tempfile.mkdtemp(), "s.sqlite")', 'c = sqlite3.connect(p)',
      'c.execute("PRAGMA journal_mode=WAL"); c.execute("PRAGMA wal_autocheckpoint=0")',
      'c.execute("CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)"); c.commit()',
      'c.execute("INSERT INTO settings VALUES (\'CompleteScene\', 5), (\'RemainLife\', 4)"); c.commit()',
      'sys.stdout.write(open(p, "rb").read().hex() + " " + open(p + "-wal", "rb").read().hex())'].join('\n')]).toString().split(' ');
    await page.evaluate((file, wal) => new Promise((resolve, reject) => {
      const bytes = (hex) => new Uint8Array(hex.match(/../g).map((b) => parseInt(b, 16)));
      const open = indexedDB.open('user-data');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const tx = open.result.transaction('files', 'readwrite');
        const files = tx.objectStore('files');
        files.getAllKeys().onsuccess = (e) => {
          const store = e.target.result.find((k) => k.endsWith('/settings.store'));
          for (const key of e.target.result) files.delete(key);
          files.put(bytes(file), store.replace(/store$/, 'sqlite'));
          files.put(bytes(wal), store.replace(/store$/, 'sqlite-wal'));
        };
        tx.oncomplete = () => resolve(true);
      };
    }), made[0], made[1]);
    await page.reload({waitUntil: 'load'});
    check(await levelAfterLoad(page) === 'Level:7', 'old store: progress kept by the SQLite page opens at Level:7');
    check(log.some((l) => /settings: carrying 2 keys over from .*settings\.sqlite and its log/.test(l.text)),
          'old store: the console says the keys were carried over, its log included');
    await waitFor('the carried keys stored', async () => (await page.evaluate(() => window.donutdrop.userDataWriting())) === 0);
    await page.reload({waitUntil: 'load'});
    check(await levelAfterLoad(page) === 'Level:7' && log.count(/settings: carrying/) === 1,
          'old store: opened again, the page reads its own store and carries nothing over twice');
    noErrors('old store', [log]);
  } finally {
    await context.close();
  }
}

// The level packs in the page: the developer's jump past the 29 levels and a retry bring the
// final screen, a pack chosen there is played, and a reload resumes in that pack.
async function packsAfterTheLastLevel(url, profile) {
  const browser = await launch(profile);
  try {
    const log = newLog();
    const {page} = await open(browser, phone, developerPage(url, '--lang en --dev'), log);
    await waitFor('the puzzle', async () => log.count(/^status:MADE_PUZZLE$/) > 0);
    await readPieceCards(page, true);
    const controls = await dump(page);
    for (let i = 0; i < 30; ++i) await tapAt(page, named(controls, 'LevelUp').position, true);
    await tapAt(page, named(controls, 'LevelButton').position, true);
    await waitFor('the jump', async () => log.count(/^SetLevel:28:28$/) > 0);
    await tapAt(page, named(controls, 'TryAgainButton').position, true);
    // Before the roll Retry asks; giving the try up ends it for a donut.
    await waitFor('the retry question', async () => named(await dump(page), 'GiveUpButton'));
    await tapAt(page, named(await dump(page), 'GiveUpButton').position, true);
    await waitFor('the final screen', async () => named(await dump(page), 'PackButton_Medium'), 20000);
    await sleep(200);
    await tapAt(page, named(await dump(page), 'PackButton_Medium').position, true);
    await waitFor('the pack level', async () => log.count(/^status:MADE_PUZZLE$/) > 1, 20000);
    check(await levelAfterLoad(page) === 'Medium 1', 'packs: the final screen\'s Medium button plays Medium 1');
    await page.reload({waitUntil: 'load'});
    const reloaded = await levelAfterLoad(page);
    check(reloaded === 'Medium 1', `packs: after a reload the game is still in the pack (${reloaded})`);
    check(log.errors.length === 0, 'packs: no errors in the console' + (log.errors.length ? ': ' + log.errors.join(' | ') : ''));
  } finally {
    await browser.close();
  }
}

// ---- tabs sharing the storage, and the storage failing ---------------------------------------

const userDataKept = (page) => page.evaluate(() => window.donutdrop.userDataKept());
const allLanded = (page) => page.evaluate(() => window.donutdrop.userDataWriting() === 0);
const errorsOf = (logs) => logs.flatMap((l) => l.errors);
const noErrors = (label, logs) =>
  check(errorsOf(logs).length === 0, `${label}: no errors in the console` +
        (errorsOf(logs).length ? ': ' + errorsOf(logs).join(' | ') : ''));
// A tab that hears nothing from the others: its older copy meets the stored one only as it writes.
const deaf = (page) => page.evaluateOnNewDocument(() => { delete window.BroadcastChannel; });
// A tab behind another runs no frames, as in any browser: the one played is brought to the
// front. Each tab is shown once before any is played, so that each has its level on screen.
async function toFront(page) {
  await page.bringToFront();
  await firstFrame(page);
}
async function showBoth(a, b, label) {
  for (const page of [a, b]) {
    await toFront(page);
    check(await levelAfterLoad(page) === 'Level:1', `${label}: the tab opens at Level:1`);
  }
}

async function levelInNewTab(context, url, log) {
  const {page} = await open(context, phone, url, log);
  const level = await levelAfterLoad(page);
  await page.close();
  return level;
}

// The developer's controls store the progress of `levels` more levels at once; the level then
// due, as its label reads.
async function jumpAhead(page, log, levels) {
  // After a win the next level's puzzle (and any card of its new pieces) is still to come: the
  // controls are tapped on it, not on the scene that is leaving.
  await waitFor('the puzzle', async () =>
    log.count(/^status:MADE_PUZZLE$/) > log.count(/^status:GO_TO_NEXT$/), 20000);
  await waitForRest(page);
  await readPieceCards(page, true);
  const controls = await dump(page);
  for (let i = 0; i < levels; ++i) await tapAt(page, named(controls, 'LevelUp').position, true);
  await tapAt(page, named(controls, 'LevelButton').position, true);
  await waitFor('the jump', async () => log.count(/^SetLevel:/) > 0);
  const completed = Number(log.find((l) => /^SetLevel:/.test(l.text)).text.split(':')[1]);
  return `Level:${completed + 2}`;
}

// Two tabs of one browser open at once, each playing on its own copy in memory: neither
// tab's win is lost, whichever writes last, and a new tab opens at the furthest progress. One
// tab goes ahead; the other wins level 1 after it, first hearing nothing of it (the two copies
// meet only as it writes), then hearing it (it takes the other's copy in and plays on from it).
async function twoTabs(url, browser) {
  const logs = [];
  const dev = developerPage(url, '--dev');
  for (const round of [{label: 'tabs', hearing: false, ahead: 'wins level 1, then jumps ahead'},
                       {label: 'tabs hearing each other', hearing: true, ahead: 'jumps ahead'}]) {
    const context = await browser.createBrowserContext();
    try {
      const ahead = newLog();
      const behind = newLog();
      logs.push(ahead, behind);
      const {page: a} = await open(context, phone, dev, ahead);
      const {page: b} = await open(context, phone, url, behind, round.hearing ? undefined : deaf);
      await showBoth(a, b, round.label);
      await toFront(a);
      if (!round.hearing) await playLevelOne(a, ahead, true, round.label + ', the one ahead');
      const takenIn = () => behind.count(/another tab stored newer settings/);
      const takenInBefore = takenIn();
      const due = await jumpAhead(a, ahead, 3);
      await waitFor('the progress stored', () => allLanded(a));
      if (round.hearing) {
        const heard = await waitFor('the copy taken in', async () => takenIn() > takenInBefore, 5000).then(() => true, () => false);
        check(heard, `${round.label}: the tab behind takes the other's copy in as soon as it is stored`);
      }
      await toFront(b);
      await playLevelOne(b, behind, true, round.label + ', the one behind');
      await waitFor('its win stored', () => allLanded(b));
      if (round.hearing) {
        await waitFor('its next level', async () => behind.count(/^status:MADE_PUZZLE$/) > 1, 20000);
        const next = await levelAfterLoad(b);
        check(next === due, `${round.label}: the tab behind plays on from the other's progress, ${due} (${next})`);
      }
      const level = await levelInNewTab(context, url, logs[logs.push(newLog()) - 1]);
      check(level === due, `${round.label}: one tab ${round.ahead}, the other wins level 1 after it: a new tab opens at ${due} (${level})`);
    } finally {
      await context.close();
    }
  }
  noErrors('tabs', logs);
}

// The site's data cleared, then the database deleted, under a page that plays on: it keeps
// drawing and taking taps, and writes its progress again once the storage is back.
async function storageTakenAway(url, browser) {
  const context = await browser.createBrowserContext();
  try {
    const log = newLog();
    const {page} = await open(context, phone, url, log);
    await firstFrame(page);
    const cdp = await page.createCDPSession();
    await cdp.send('Storage.clearDataForOrigin', {origin: new URL(url).origin, storageTypes: 'indexeddb'});
    await playLevelOne(page, log, true, 'cleared');
    await waitFor('the next level', async () => log.count(/^status:MADE_PUZZLE$/) > 1, 20000);
    await waitForRest(page);
    await readPieceCards(page, true);
    const before = await dump(page);
    const clicks = log.count(/^clicked position:/);
    const [line, column] = solutions.levels.find((l) => l.level === 2).taps[0];
    await tapAt(page, cellCentre(before, line, column), true);
    await waitFor('the tap', async () => log.count(/^clicked position:/) > clicks);
    check((await dump(page)).frame > before.frame, 'cleared: with the site\'s data cleared the game plays on: the next level draws and takes taps');
    await waitFor('the copy written again', async () => await allLanded(page) && await userDataKept(page));
    await page.reload({waitUntil: 'load'});
    const reloaded = await levelAfterLoad(page);
    check(reloaded === 'Level:2', `cleared: the page wrote its copy again: a reload opens at Level:2 (${reloaded})`);

    const deleted = await page.evaluate(() => new Promise((resolve) => {
      const request = indexedDB.deleteDatabase('user-data');
      request.onsuccess = () => resolve(true);
      setTimeout(() => resolve(false), 5000);
    }));
    check(deleted, 'deleted: the page lets go of the database another script deletes');
    await waitFor('the copy written again', async () => await allLanded(page) && await userDataKept(page));
    await page.reload({waitUntil: 'load'});
    const again = await levelAfterLoad(page);
    check(again === 'Level:2', `deleted: the page wrote its copy again: a reload opens at Level:2 (${again})`);
    noErrors('cleared', [log]);
  } finally {
    await context.close();
  }
}

// Writes refused for quota: the game plays on and says its progress is not kept, and once the
// storage takes writes again the refused win lands. A page without storage plays and says so.
async function storageRefused(url, browser) {
  const context = await browser.createBrowserContext();
  try {
    const log = newLog();
    // The browser's quota cannot be lowered from here: the page's writes are refused as a full
    // storage refuses them, while the test says so.
    const {page} = await open(context, phone, url, log, (p) => p.evaluateOnNewDocument(() => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.refuseWrites) throw new DOMException('the test refuses writes', 'QuotaExceededError');
        return put.apply(this, args);
      };
    }));
    await firstFrame(page);
    const refuse = (on) => page.evaluate((on) => { window.refuseWrites = on; }, on);
    await playLevelOne(page, log, true, 'quota', () => refuse(true));
    const said = await waitFor('the refusal told', async () => !(await userDataKept(page)), 3000).then(() => true, () => false);
    check(said, 'quota: while writes are refused the page says its progress is not kept');
    await refuse(false);
    const lifted = Date.now();
    await waitFor('the retry to land', async () => await allLanded(page) && await userDataKept(page), 15000);
    check(log.count(/cannot save to IndexedDB.*QuotaExceededError/) === 1 && log.count(/saving to IndexedDB works again/) === 1,
          `quota: one warning when saves are refused, one line when a retry lands (${Date.now() - lifted} ms after writes are taken again)`);
    await page.reload({waitUntil: 'load'});
    const reloaded = await levelAfterLoad(page);
    check(reloaded === 'Level:2', `quota: the win refused at first is kept: a reload opens at Level:2 (${reloaded})`);

    const {page: none} = await open(context, phone, url, log, (p) => p.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => { throw new DOMException('no storage in this test', 'SecurityError'); };
    }));
    const level = await levelAfterLoad(none);
    check(level === 'Level:1' && !(await userDataKept(none)),
          `no storage: the game plays (${level}) and says its progress is not kept`);
    noErrors('quota', [log]);
  } finally {
    await context.close();
  }
}

// What installing the page takes: the manifest's id, and icons that are there and kept for
// offline, among them a maskable one whose donut lies inside the circle a launcher always keeps.
function manifestAndIcons() {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  check(typeof manifest.id === 'string' && manifest.id.length > 0, `manifest: an id (${manifest.id})`);
  const kept = JSON.parse(fs.readFileSync(path.join(site, 'sw.js'), 'utf8').match(/const FILES = (\[[^\]]*\])/)[1].replace(/'/g, '"'));
  const missing = manifest.icons.map((i) => i.src).filter((src) => !fs.existsSync(path.join(site, src)) || !kept.includes(src));
  check(missing.length === 0, 'manifest: every icon is in the site and in the offline copy' + (missing.length ? ': not ' + missing.join(', ') : ''));
  const maskable = manifest.icons.find((i) => (i.purpose || '').split(' ').includes('maskable'));
  if (!check(!!maskable, 'manifest: a maskable icon')) return;
  const icon = decodePng(fs.readFileSync(path.join(site, maskable.src)));
  const size = icon.width;
  let outside = 0, inside = 0;
  for (let y = 0; y < size; y += 2) {
    for (let x = 0; x < size; x += 2) {
      const r = Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2) / size;
      if (r > 0.4 && !isBand(icon.at(x, y))) ++outside;
      if (r < 0.3 && !isBand(icon.at(x, y))) ++inside;
    }
  }
  check(maskable.sizes === `${icon.width}x${icon.height}` && icon.width === icon.height && outside === 0 && inside > 0,
        `manifest: the maskable icon (${icon.width}x${icon.height}) is the band colour outside its middle circle ` +
        `(${outside} pixels not) and the donut inside`);
}

// Everything the page loads, as a browser fetches it compressed: not the licences, which are
// read only when asked for.
// A file with the build's own gzip copy is sent as that copy; the rest as gzip would send them.
function siteSize() {
  let total = 0;
  for (const name of fs.readdirSync(site)) {
    // The build's compressed copies are sent instead of their files, not beside them.
    if (name.startsWith('licenses') || name.endsWith('.gz') || name.endsWith('.br')) continue;
    const file = path.join(site, name);
    total += fs.existsSync(file + '.gz') ? fs.statSync(file + '.gz').size
                                         : zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
  }
  return total;
}
test('the manifest and its icons', checked(manifestAndIcons));
test('the page\'s weight', checked(() => {
  const gzipped = siteSize();
  console.log(`     the page's files: ${gzipped} bytes gzipped`);
  check(gzipped <= 1.1 * 1024 * 1024, 'size: every file the page loads, gzipped, is at most 1.1 MiB in all');
}));

let url;
before(async () => { url = await startServer(); });
after(async () => {
  await stopServer();
  fs.rmSync(scratch, {recursive: true, force: true});
  if (strayFailures.length) throw new Error('checks outside a scenario failed:\n  ' + strayFailures.join('\n  '));
});

// One phone's profile through its visits: by touch, offline, on a dead network, after a new build.
const phoneProfile = path.join(scratch, 'phone');
test('precompressed files served as they are', checked(() => precompressedServing(url)));
test('a phone played by touch', checked(() => phoneByTouch(url, phoneProfile)));
test('an offline visit', checked(() => offlineVisit(url, phoneProfile)));
test('a visit on a dead network', checked(() => deadNetworkVisit(url, phoneProfile)));
test('a new build replaces the old', checked(async () => {
  try {
    await newBuildReplacesOld(url, phoneProfile);
  } finally {
    await startServer();
  }
}));
test('the browser killed after a win', checked(() => killedAfterWin(url, path.join(scratch, 'killed'))));
test('a desktop played by mouse', checked(() => desktopByMouse(url, path.join(scratch, 'desktop'))));
test('the packs after the last level', checked(() => packsAfterTheLastLevel(url, path.join(scratch, 'packs'))));
test('frames during play', checked(() => framesDuringPlay(url, path.join(scratch, 'frames'))));
// At once: each in browser contexts of its own, which share no storage.
test('one browser, many contexts', {concurrency: true}, async (t) => {
  const browser = await launch(path.join(scratch, 'storage'));
  try {
    await Promise.all([
      t.test('two tabs', checked(() => twoTabs(url, browser))),
      t.test('the storage taken away', checked(() => storageTakenAway(url, browser))),
      t.test('the storage refusing writes', checked(() => storageRefused(url, browser))),
      t.test('refit on a turn and a resize', checked(() => refitOnTurnAndResize(url, browser))),
      t.test('touches that are no taps', checked(() => touchesThatAreNoTaps(url, browser))),
      t.test('the thumb row on shorter phones', checked(() => thumbRowOnShorterPhones(url, browser))),
      t.test('a shared level by link', checked(() => sharedLevelByLink(url, browser))),
      t.test('the editor proves a level and shares it', checked(() => editorProvesAndShares(url, browser))),
      t.test('an old SQLite store', checked(() => oldSqliteStore(url, browser))),
    ]);
  } finally {
    await browser.close();
  }
});
// Alone: with pages of other scenarios busy beside it, the machine's load, not the page, would
// decide when it rests.
test('level 1 left alone', checked(async () => {
  const browser = await launch(path.join(scratch, 'idle'));
  try {
    await idleOnLevelOne(url, browser);
  } finally {
    await browser.close();
  }
}));
