// Benchmark of the browser build (run by hand, after tools/build-web.sh and
// npm ci --prefix tests/web): the size of the module and scripts, raw and
// compressed; the time from the page's load to its first frame and to the end
// of painting the other pictures ahead; and, in the
// arena with every effect kind on screen, the steps per second and the page's
// script time per frame; in room7, the parts of the step's and the frame's cost.
//   node bench/web/page_bench.mjs [WIDTHxHEIGHT[@DPR]]
import { readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { gzipSync, brotliCompressSync } from "node:zlib";
import { openSite } from "../../tests/web/browser.mjs";
import { site } from "../../tests/web/paths.mjs";

const [size = "1000x700@1"] = process.argv.slice(2);
const [, w, h, dpr = "1"] = /^(\d+)x(\d+)(?:@([\d.]+))?$/.exec(size) || [];
if (!w) throw new Error(`bad size '${size}' (WIDTHxHEIGHT[@DPR])`);

const code = readdirSync(site).filter((f) => /\.(m?js|wasm)$/.test(f));
const all = Buffer.concat(code.map((f) => readFileSync(join(site, f))));
const kb = (n) => `${(n / 1024).toFixed(0)} KB`;
console.log(`wasm + JS: ${kb(all.length)} raw, ${kb(gzipSync(all, { level: 9 }).length)} gzip, ` +
  `${kb(brotliCompressSync(all).length)} brotli (${code.join(", ")})`);

const s = await openSite({ width: Number(w), height: Number(h), deviceScaleFactor: Number(dpr) });
try {
  const firsts = [], aheads = [], worst = [];
  for (let i = 0; i < 5; ++i) {
    const page = await s.page();
    firsts.push(await page.evaluate(() => window.duskblade.firstFrameMs()));
    // The pictures that the first frames did not show are painted ahead (by
    // a worker, or in the frames' spare time): when that ends, and the longest
    // time the page's thread was held meanwhile, by a frame or by taking in a
    // worker's pictures.
    await page.waitForFunction(() => window.duskblade.timings().paintedAhead > 0, null, { timeout: 30000 });
    const t = await page.evaluate(() => ({ ahead: window.duskblade.timings().paintedAhead,
      worst: Math.max(window.duskblade.timings().longestTakeIn || 0,
        ...window.duskblade.frameMs().map((f) => f.total)) }));
    aheads.push(t.ahead);
    worst.push(t.worst);
    await page.close();
  }
  const median = (list) => [...list].sort((a, b) => a - b)[list.length >> 1];
  firsts.sort((a, b) => a - b);
  console.log(`first frame after the page's load: ${firsts[2].toFixed(0)} ms (median of 5; ` +
    `${firsts[0].toFixed(0)} to ${firsts[4].toFixed(0)})`);
  console.log(`every other picture painted ahead by ${median(aheads).toFixed(0)} ms after the load ` +
    `(median of 5); the page's thread held at most ${median(worst).toFixed(1)} ms at a time meanwhile (median of 5)`);

  const page = await s.page();
  await page.waitForFunction(() => window.duskblade.audio().bankReady, null, { timeout: 20000 });
  await page.evaluate(() => window.duskblade.run("room arena"));
  await page.mouse.click(500, 200);  // starts the sound; the arena has no button there
  const result = await page.evaluate(async () => {
    const d = window.duskblade;
    d.clearFrameMs();
    const t0 = performance.now(), s0 = d.steps();
    const timer = setInterval(() => d.showEveryEffect(), 300);
    await new Promise((r) => setTimeout(r, 5000));
    clearInterval(timer);
    return { steps: d.steps() - s0, seconds: (performance.now() - t0) / 1000, frames: d.frameMs(),
      audio: d.audio().callbackMs };
  });
  console.log(`arena, every effect kind on screen, ${size}: ${(result.steps / result.seconds).toFixed(1)} ` +
    `steps/s; script time per drawn frame (${result.frames.length} frames):`);
  for (const part of ["total", "step", "compose", "gl", "ahead"]) {
    const f = result.frames.map((x) => x[part]).sort((a, b) => a - b);
    const at = (q) => f[Math.min(f.length - 1, Math.floor(q * f.length))].toFixed(2);
    console.log(`  ${part.padEnd(8)} median ${at(0.5)} ms, 95th ${at(0.95)} ms, max ${at(1)} ms`);
  }
  const a = result.audio.sort((x, y) => x - y);
  if (a.length)
    console.log(`  sound: ${a.length} buffer fills of 2048 frames (46 ms each), median ` +
      `${a[a.length >> 1].toFixed(2)} ms, max ${a[a.length - 1].toFixed(2)} ms`);
  // The overhead around the step, in room7 with every effect kind: the mean
  // of many calls of each part (the page's clock is too coarse for one).
  await page.evaluate(() => window.duskblade.run("room room7"));
  const costs = await page.evaluate(async () => {
    const d = window.duskblade, out = [];
    for (let i = 0; i < 7; ++i) {
      d.showEveryEffect();
      d.run("step");
      d.run("step");
      out.push(await d.stepCost(100));
    }
    return out;
  });
  const mid = (f) => costs.map(f).sort((x, y) => x - y)[costs.length >> 1].toFixed(3);
  console.log(`room7, every effect kind, ms per call (median of 7 means of 100): page's step ${mid((c) => c.page)} ` +
    `(the module's step alone ${mid((c) => c.module)}); frame ${mid((c) => c.compose)} = list ` +
    `${mid((c) => c.composeParts.list)} + controls ${mid((c) => c.composeParts.controls)} + quads ` +
    `${mid((c) => c.composeParts.quads)} + crossing; drawing on the page's thread ${mid((c) => c.draw)} ` +
    `(drawn by ${costs[0].drawnBy}; its WebGL calls ${mid((c) => c.gl)}; ${costs[0].vertices} vertices)`);
  await page.close();
} finally {
  await s.close();
}
