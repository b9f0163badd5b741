// Lighthouse's audit of the built site as a phone held sideways sees it
// (mobile form factor, a 915 by 412 screen, so that it audits the game and not
// the turn-your-phone hint), on the project's own server. Accessibility, best
// practices and SEO must score 90 or more. Performance is measured and
// reported; on a machine without a GPU the page's WebGL frames run on software
// GL and keep it under 90, so it is held to the floor only when
// LIGHTHOUSE_STRICT=1 (a run on real hardware). The scores go to
// build/lighthouse.json.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import lighthouse from "lighthouse";
import * as chromeLauncher from "chrome-launcher";
import { executablePath } from "./browser.mjs";
import { serve } from "./server.mjs";
import { root, site } from "./paths.mjs";

const CATEGORIES = ["performance", "accessibility", "best-practices", "seo"];
const FLOOR = 0.9;
const HELD = process.env.LIGHTHOUSE_STRICT === "1" ? CATEGORIES : CATEGORIES.filter((c) => c !== "performance");

test("Lighthouse scores 90 or more on a phone held sideways", { timeout: 240000 }, async () => {
  const server = await serve(site);
  const flags = ["--headless=new", "--disable-gpu"];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const chrome = await chromeLauncher.launch({ chromePath: executablePath, chromeFlags: flags });
  try {
    const result = await lighthouse(server.url, { port: chrome.port, output: "json", logLevel: "error" }, {
      extends: "lighthouse:default",
      settings: {
        onlyCategories: CATEGORIES,
        formFactor: "mobile",
        screenEmulation: { mobile: true, width: 915, height: 412, deviceScaleFactor: 2.625, disabled: false },
      },
    });
    const scores = Object.fromEntries(CATEGORIES.map((c) => [c, result.lhr.categories[c].score]));
    const audits = result.lhr.audits;
    const report = { scores, largestContentfulPaintMs: audits["largest-contentful-paint"]?.numericValue,
      firstContentfulPaintMs: audits["first-contentful-paint"]?.numericValue,
      failing: Object.values(audits).filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== "informative")
        .map((a) => a.id) };
    if (process.env.LIGHTHOUSE_DETAILS)
      writeFileSync(join(root, "build", "lighthouse-full.json"), JSON.stringify(result.lhr, null, 1));
    mkdirSync(join(root, "build"), { recursive: true });
    writeFileSync(join(root, "build", "lighthouse.json"), JSON.stringify(report, null, 2));
    console.log(`lighthouse: ${JSON.stringify(report)}`);
    for (const c of HELD) assert.ok(scores[c] >= FLOOR, `${c} scores ${Math.round(scores[c] * 100)}`);
  } finally {
    await chrome.kill();
    await server.close();
  }
});
