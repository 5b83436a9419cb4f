// Measures the page's own work per animation frame (frame-work.mjs) in headless Chromium with a
// phone emulated and the CPU throttled, while the game plays level 1 by itself to the win and
// then goes on. The page must be served by tools/web/serve.py --developer-page:
//   node frame-times.mjs http://127.0.0.1:8080/ [THROTTLE] [RUNS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {describeFrameWork, playedFrameWork} from './frame-work.mjs';

const url = process.argv[2];
const throttle = Number(process.argv[3] || 4);
const runs = Number(process.argv[4] || 3);
const chromium = process.env.CHROMIUM || '/usr/lib/chromium/chromium';
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu', '--disable-quic',
              '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');

for (let i = 0; i < runs; ++i) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'donutdrop-frame-times-'));
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, userDataDir: profile, args});
  try {
    const page = await browser.newPage();
    await page.emulate({viewport: {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true},
                        userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile'});
    const work = await playedFrameWork(page, url + 'developer.html?args=' + encodeURIComponent('--autoplay --ads none'), throttle);
    console.log(`${throttle}x: ${describeFrameWork(work)}`);
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}
