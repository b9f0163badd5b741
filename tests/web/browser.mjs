// Opens the built site in headless Chromium (Debian's, driven by
// playwright-core) with touch emulation, at the view's own size.
import { chromium } from "playwright-core";
import { serve } from "./server.mjs";
import { site } from "./paths.mjs";

export { chromium };
export const executablePath = process.env.CHROMIUM || "/usr/bin/chromium";

export async function openSite(viewport = { width: 1000, height: 700 }) {
  const server = await serve(site);
  // Chromium's sandbox cannot run as root; as anyone else it stays on.
  const args = process.getuid && process.getuid() === 0 ? ["--no-sandbox"] : [];
  const browser = await chromium.launch({ executablePath, args });
  const { deviceScaleFactor = 1, ...size } = viewport;
  const context = await browser.newContext({ viewport: size, deviceScaleFactor, hasTouch: true });
  return {
    server, browser, context,
    // A new tab with the game loaded; `init`, when given, runs in it before
    // the page's own scripts.
    async page(init) {
      // One tab plays at a time: a page that an earlier test left open would
      // keep this one waiting.
      for (const open of context.pages()) await open.close();
      const page = await context.newPage();
      page.errors = [];
      page.on("pageerror", (e) => page.errors.push(e.message));
      if (init) await page.addInitScript(init);
      await page.goto(server.url);
      await page.waitForFunction(() => window.duskblade && window.duskblade.firstFrameMs() > 0);
      return page;
    },
    async close() {
      await browser.close();
      await server.close();
    },
  };
}

// Runs scenario lines in the page and returns the printed value of each `print`.
export async function query(page, ...exprs) {
  return page.evaluate((list) => list.map((e) => {
    const { output } = window.duskblade.run(`print ${e}`);
    return output.slice(output.indexOf("=") + 1).trim();
  }), exprs);
}

// Fingers on the touch screen through the browser's own touch events: `points`
// is every finger down after the change, as {id, x, y} in page pixels.
export async function fingers(page, type, points) {
  const cdp = page.cdp || (page.cdp = await page.context().newCDPSession(page));
  await cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
}

// Waits until the page has run `n` more steps.
export async function waitSteps(page, n) {
  const from = await page.evaluate(() => window.duskblade.steps());
  await page.waitForFunction((target) => window.duskblade.steps() >= target, from + n);
}

// An init script for site.page: a browser that cannot hand the canvas to a
// worker and has no worker to paint pictures (the sounds' worker stays).
export function withoutDrawingWorkers() {
  delete HTMLCanvasElement.prototype.transferControlToOffscreen;
  const RealWorker = window.Worker;
  window.Worker = function (url, options) {
    if (/render_worker|paint_worker/.test(String(url))) throw new Error("no worker for this");
    return new RealWorker(url, options);
  };
}
