// Measures the page's own work per animation frame (the time inside the callbacks it hands to
// requestAnimationFrame) in headless Chromium with a phone emulated and the CPU throttled, while
// the game plays level 1 by itself to the win and then sits on the next level. The page must be
// served by tools/web/serve.py --developer-page:
//   node frame-times.mjs http://127.0.0.1:8080/ [THROTTLE] [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const url = process.argv[2];
const throttle = Number(process.argv[3] || 4);
const runs = Number(process.argv[4] || 3);
const chromium = process.env.CHROMIUM || '/usr/lib/chromium/chromium';
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu', '--disable-quic',
              '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');

// Every frame callback timed, with what the game's log said last before it.
function timeFrames() {
  window.frameWork = [];
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((t) => {
    const started = performance.now();
    callback(t);
    window.frameWork.push(performance.now() - started);
  });
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
const ms = (v) => `${v.toFixed(1)} ms`;
for (let i = 0; i < runs; ++i) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'donutdrop-frame-times-'));
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, userDataDir: profile, args});
  try {
    const page = await browser.newPage();
    await page.emulate({viewport: {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true},
                        userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile'});
    let won = -1, next = -1;
    page.on('console', async (message) => {
      const text = message.text();
      if (text === 'status:BASKET_IN' && won < 0) won = await page.evaluate(() => window.frameWork.length);
      if (text === 'status:GO_TO_NEXT' && next < 0) next = await page.evaluate(() => window.frameWork.length);
    });
    await page.evaluateOnNewDocument(timeFrames);
    await page.goto(url + 'developer.html?args=' + encodeURIComponent('--autoplay --ads none'), {waitUntil: 'load'});
    await page.waitForFunction(() => window.donutdrop.dumpScene() !== null, {timeout: 30000, polling: 50});
    // The first frames load and rasterise everything: measured from the first play on.
    await new Promise((resolve) => setTimeout(resolve, 1000));
    const cdp = await page.target().createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
    const from = await page.evaluate(() => window.frameWork.length);
    const deadline = Date.now() + 60000;
    while (next < 0 && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 200));
    await new Promise((resolve) => setTimeout(resolve, 2000));
    const work = (await page.evaluate(() => window.frameWork)).slice(from);
    const sorted = [...work].sort((a, b) => a - b);
    const winFrames = won >= 0 ? work.slice(Math.max(0, won - from), Math.max(0, won - from) + 60) : [];
    console.log(`${throttle}x: ${work.length} frames${next < 0 ? ' (no win seen)' : ''}: median ${ms(percentile(sorted, 0.5))}, ` +
                `95% ${ms(percentile(sorted, 0.95))}, longest ${ms(sorted[sorted.length - 1])}; ` +
                `the second after the win: longest ${winFrames.length ? ms(Math.max(...winFrames)) : '-'}`);
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}
