// The page's own work per animation frame: the time spent inside the callbacks it hands to
// requestAnimationFrame, with the CPU throttled, while the game plays level 1 by itself (on the
// developer's page) to the win and on into the next level.

// Runs in the page before its scripts: every frame callback timed.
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

// `page`: a fresh page with a phone emulated; `pageUrl`: the developer's page with --autoplay.
// {frames, won, median, p95, longest, longestAfterWin} in ms; longestAfterWin is of the 60
// frames from the donut's arrival in the basket.
export async function playedFrameWork(page, pageUrl, throttle) {
  let won = -1, next = -1;
  page.on('console', async (message) => {
    const text = message.text();
    if (text === 'status:BASKET_IN' && won < 0) won = await page.evaluate(() => window.frameWork.length);
    if (text === 'status:GO_TO_NEXT' && next < 0) next = await page.evaluate(() => window.frameWork.length);
  });
  await page.evaluateOnNewDocument(timeFrames);
  await page.goto(pageUrl, {waitUntil: 'load'});
  await page.waitForFunction(() => window.donutdrop.dumpScene() !== null, {timeout: 30000, polling: 50});
  // The first frames load and rasterise everything (the first frame's own figure): measured
  // from a second later on.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const cdp = await page.target().createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
  const from = await page.evaluate(() => window.frameWork.length);
  const deadline = Date.now() + 60000;
  while (next < 0 && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 200));
  await new Promise((resolve) => setTimeout(resolve, 2000));
  const work = (await page.evaluate(() => window.frameWork)).slice(from);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  const sorted = [...work].sort((a, b) => a - b);
  const afterWin = won >= from ? work.slice(won - from, won - from + 60) : [];
  return {frames: work.length, won: next >= 0, median: percentile(sorted, 0.5), p95: percentile(sorted, 0.95),
          longest: sorted[sorted.length - 1], longestAfterWin: afterWin.length ? Math.max(...afterWin) : NaN};
}

export const describeFrameWork = (w) =>
  `${w.frames} frames${w.won ? '' : ' (no win seen)'}: median ${w.median.toFixed(1)} ms, ` +
  `95% ${w.p95.toFixed(1)} ms, longest ${w.longest.toFixed(1)} ms; ` +
  `the second after the win: longest ${w.longestAfterWin.toFixed(1)} ms`;
