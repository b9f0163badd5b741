// Benchmark of the page's loading on a phone's slow line (run by hand, after
// tools/build-web.sh and npm ci --prefix tests/web), on the project's own
// server with Chromium's throttling through CDP: when the loading bar first
// shows (the first contentful paint) and when the first frame is drawn, on a
// first visit over 1.6 Mbps with 150 ms of latency and a CPU four times
// slower, and on a repeat visit (the service worker's copy) over 10 Mbps with
// 40 ms and the same CPU. Median of three of each.
//   node bench/web/load_bench.mjs
import { chromium, executablePath } from "../../tests/web/browser.mjs";
import { serve } from "../../tests/web/server.mjs";
import { site } from "../../tests/web/paths.mjs";

const SLOW = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const FAST = { latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 5e6 / 8 };

const server = await serve(site);
const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
const browser = await chromium.launch({ executablePath, args });

async function visit(context, line) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", { offline: false, ...line });
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  await page.goto(server.url);
  await page.waitForFunction(() => window.duskblade && window.duskblade.firstFrameMs() > 0, null, { timeout: 120000 });
  const r = await page.evaluate(() => ({
    bar: performance.getEntriesByName("first-contentful-paint")[0]?.startTime,
    frame: window.duskblade.firstFrameMs(),
    fromWorker: !!navigator.serviceWorker.controller,
    timings: window.duskblade.timings(),
  }));
  await page.close();
  return r;
}

try {
  const firsts = [], repeats = [];
  for (let i = 0; i < 3; ++i) {
    const context = await browser.newContext({ viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625,
      hasTouch: true });
    firsts.push(await visit(context, SLOW));
    // The service worker has the game once it is active and its cache filled.
    const page = await context.newPage();
    await page.goto(server.url);
    await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      for (let t = 0; t < 200 && !navigator.serviceWorker.controller; ++t) await new Promise((r) => setTimeout(r, 50));
    });
    await page.close();
    repeats.push(await visit(context, FAST));
    await context.close();
  }
  if (process.env.LOAD_DETAILS) console.log(JSON.stringify({ firsts, repeats }));
  const median = (list, key) => list.map((x) => x[key]).sort((a, b) => a - b)[1].toFixed(0);
  console.log(`first visit, 1.6 Mbps / 150 ms / 4x CPU: loading bar at ${median(firsts, "bar")} ms, ` +
    `first frame at ${median(firsts, "frame")} ms (median of 3)`);
  console.log(`repeat visit, 10 Mbps / 40 ms / 4x CPU: loading bar at ${median(repeats, "bar")} ms, ` +
    `first frame at ${median(repeats, "frame")} ms (median of 3; from the service worker: ` +
    `${repeats.every((r) => r.fromWorker)})`);
} finally {
  await browser.close();
  await server.close();
}
