// Measures the page left alone on level 1 (idle-work.mjs) in headless Chromium with a phone
// emulated, each run in a fresh browser on a fresh profile: the main thread's busy share of
// SECONDS unthrottled and with the CPU 4x slower, then the animation frames and those of them
// that called WebGL. The page must be served already:
//   node idle-times.mjs http://127.0.0.1:8080/ [RUNS] [SECONDS]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {countFrameGl, countFrames, idleGl, idleTaskShare, untilResting} from './idle-work.mjs';

const url = process.argv[2];
const runs = Number(process.argv[3] || 3);
const seconds = Number(process.argv[4] || 10);
const chromium = process.env.CHROMIUM || '/usr/lib/chromium/chromium';
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-gpu', '--disable-quic',
              '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const phone = {viewport: {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true},
               userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel) Mobile'};
const percent = (share) => `${(share * 100).toFixed(2)}%`;

for (let i = 0; i < runs; ++i) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'donutdrop-idle-'));
  const browser = await puppeteer.launch({executablePath: chromium, headless: true, userDataDir: profile, args});
  try {
    const page = await browser.newPage();
    await page.emulate(phone);
    await page.evaluateOnNewDocument(countFrames);
    await page.goto(url, {waitUntil: 'load'});
    // A page that never rests is measured all the same, from 10 s after its first frame.
    const rested = await untilResting(page, 10000).then((s) => `resting ${s.toFixed(1)} s after the first frame`,
                                                       () => 'never resting');
    const plain = await idleTaskShare(page, seconds, 1);
    const slow = await idleTaskShare(page, seconds, 4);
    await page.close();
    const counted = await browser.newPage();
    await counted.emulate(phone);
    await counted.evaluateOnNewDocument(countFrameGl);
    await counted.goto(url, {waitUntil: 'load'});
    await untilResting(counted, 10000).catch(() => {});
    const gl = await idleGl(counted, seconds);
    console.log(`${rested}; idle ${seconds} s on level 1: busy ${percent(plain)} unthrottled, ${percent(slow)} at 4x; ` +
                `${gl.frames} animation frames, ${gl.glFrames} with WebGL calls (${gl.glCalls} calls, ${Math.round(gl.ms)} ms in them)`);
  } finally {
    await browser.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}
