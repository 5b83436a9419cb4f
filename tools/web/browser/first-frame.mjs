// Measures how long the web build takes from navigation to its first game frame, in headless
// Chromium with a phone emulated, each time in a fresh browser on a fresh profile (a first
// visit), the CPU throttled THROTTLE times (1: not at all; 4 stands for a mid-range phone). The
// page must be served already:
//   node first-frame.mjs http://127.0.0.1:8080/ [RUNS] [THROTTLE]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const url = process.argv[2];
const runs = Number(process.argv[3] || 5);
const throttle = Number(process.argv[4] || 1);
const chromium = process.env.CHROMIUM || '/usr/lib/chromium/chromium';
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu', '--disable-quic',
              '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');

const times = [];
for (let i = 0; i < runs; ++i) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'donutdrop-first-frame-'));
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, userDataDir: profile, args});
  try {
    const page = await browser.newPage();
    await page.emulate({viewport: {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true},
                        userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile'});
    if (throttle > 1) await (await page.target().createCDPSession()).send('Emulation.setCPUThrottlingRate', {rate: throttle});
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => {
      const d = window.donutdrop.dumpScene();
      return d !== null && JSON.parse(d).frame > 0;
    }, {timeout: 30000, polling: 10});
    times.push(await page.evaluate(() => performance.now()));
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}
times.sort((a, b) => a - b);
const ms = (v) => `${Math.round(v)} ms`;
console.log(`first frame after navigation, ${runs} first visits${throttle > 1 ? `, CPU ${throttle}x slower` : ''}: min ${ms(times[0])}, ` +
            `median ${ms(times[Math.floor(runs / 2)])}, max ${ms(times[runs - 1])}`);
