// What the page does while nothing happens on level 1: how many animation frames run, how many
// of them call WebGL at all, and the main thread's busy time (CDP's TaskDuration) as a share of
// the time idle, with the CPU throttled.

// Runs in the page before its scripts: counts animation frames and the WebGL calls made in
// them (and outside them). Costs a little work per call, so TaskDuration is measured without it.
export function countFrameGl() {
  window.idleCount = {frames: 0, glFrames: 0, glCalls: 0, ms: 0};
  let callsInFrame = 0;
  for (const proto of [window.WebGLRenderingContext, window.WebGL2RenderingContext].map((c) => c && c.prototype)) {
    if (!proto) continue;
    for (const name of Object.getOwnPropertyNames(proto)) {
      const d = Object.getOwnPropertyDescriptor(proto, name);
      if (name === 'constructor' || typeof d.value !== 'function') continue;
      const call = d.value;
      proto[name] = function (...args) {
        ++callsInFrame;
        ++window.idleCount.glCalls;
        return call.apply(this, args);
      };
    }
  }
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((t) => {
    callsInFrame = 0;
    const started = performance.now();
    callback(t);
    window.idleCount.ms += performance.now() - started;
    ++window.idleCount.frames;
    if (callsInFrame > 0) ++window.idleCount.glFrames;
  });
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Runs in the page before its scripts: counts animation frames only, at no cost worth telling.
export function countFrames() {
  window.idleCount = {frames: 0, glFrames: 0, glCalls: 0, ms: 0};
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((t) => {
    callback(t);
    ++window.idleCount.frames;
  });
}

// Waits for level 1's first frame, then until the page has run no animation frame for 1.5 s
// (made with countFrames or countFrameGl before it loaded); the seconds from its first frame
// until its last one before that. Throws when it still runs frames after `timeoutMs`.
export async function untilResting(page, timeoutMs = 20000) {
  await page.waitForFunction(() => {
    const d = window.donutdrop.dumpScene();
    return d !== null && JSON.parse(d).frame > 0;
  }, {timeout: 30000, polling: 50});
  const shown = Date.now();
  let frames = -1, still = Date.now();
  for (;;) {
    const now = await page.evaluate(() => window.idleCount.frames);
    if (now !== frames) {
      frames = now;
      still = Date.now();
    } else if (Date.now() - still >= 1500) {
      return (still - shown) / 1000;
    }
    if (Date.now() - shown > timeoutMs) throw new Error(`the page still runs animation frames ${timeoutMs / 1000} s after its first`);
    await sleep(100);
  }
}

// {frames, glFrames, glCalls} counted over `seconds` of `page` left alone (made with
// countFrameGl before it loaded).
export async function idleGl(page, seconds) {
  const before = await page.evaluate(() => ({...window.idleCount}));
  await sleep(seconds * 1000);
  const after = await page.evaluate(() => ({...window.idleCount}));
  return {frames: after.frames - before.frames, glFrames: after.glFrames - before.glFrames,
          glCalls: after.glCalls - before.glCalls, ms: after.ms - before.ms};
}

// The main thread's busy share of `seconds` left alone, with the CPU `throttle` times slower.
export async function idleTaskShare(page, seconds, throttle) {
  const cdp = await page.target().createCDPSession();
  await cdp.send('Performance.enable');
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
  const taskDuration = async () =>
    (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const from = await taskDuration();
  const started = Date.now();
  await sleep(seconds * 1000);
  const busy = await taskDuration() - from;
  const share = busy / ((Date.now() - started) / 1000);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await cdp.detach();
  return share;
}
