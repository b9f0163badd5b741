// Lighthouse's audit of the built site as a phone held sideways sees it
// (mobile form factor, a 915 by 412 screen, so that it audits the game and not
// the turn-your-phone hint), on the project's own server. Every category must
// score 90 or more: performance, accessibility, best practices and SEO. The
// score of a run wavers with what else the machine is doing, so the audit
// runs three times and holds each category's median, as Lighthouse's own
// advice has it. The runs' scores go to build/lighthouse.json.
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
const RUNS = 3;

async function audit(url) {
  const flags = ["--headless=new", "--disable-gpu"];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  const chrome = await chromeLauncher.launch({ chromePath: executablePath, chromeFlags: flags });
  try {
    const result = await lighthouse(url, { port: chrome.port, output: "json", logLevel: "error" }, {
      extends: "lighthouse:default",
      settings: {
        onlyCategories: CATEGORIES,
        formFactor: "mobile",
        screenEmulation: { mobile: true, width: 915, height: 412, deviceScaleFactor: 2.625, disabled: false },
      },
    });
    const audits = result.lhr.audits;
    return { lhr: result.lhr, scores: Object.fromEntries(CATEGORIES.map((c) => [c, result.lhr.categories[c].score])),
      largestContentfulPaintMs: audits["largest-contentful-paint"]?.numericValue,
      firstContentfulPaintMs: audits["first-contentful-paint"]?.numericValue,
      totalBlockingTimeMs: audits["total-blocking-time"]?.numericValue,
      failing: Object.values(audits).filter((a) => a.score !== null && a.score < 0.9 && a.scoreDisplayMode !== "informative")
        .map((a) => a.id) };
  } finally {
    await chrome.kill();
  }
}

test("Lighthouse scores 90 or more in every category on a phone held sideways", { timeout: 600000 }, async () => {
  const server = await serve(site);
  try {
    const runs = [];
    for (let i = 0; i < RUNS; ++i) {
      const { lhr, ...run } = await audit(server.url);
      if (process.env.LIGHTHOUSE_DETAILS)
        writeFileSync(join(root, "build", `lighthouse-full-${i + 1}.json`), JSON.stringify(lhr, null, 1));
      console.log(`lighthouse run ${i + 1}: ${JSON.stringify(run)}`);
      runs.push(run);
    }
    const median = Object.fromEntries(CATEGORIES.map((c) => {
      const s = runs.map((r) => r.scores[c]).sort((a, b) => a - b);
      return [c, s[s.length >> 1]];
    }));
    mkdirSync(join(root, "build"), { recursive: true });
    writeFileSync(join(root, "build", "lighthouse.json"), JSON.stringify({ median, runs }, null, 2));
    for (const c of CATEGORIES) assert.ok(median[c] >= FLOOR, `${c} scores ${Math.round(median[c] * 100)} (median)`);
  } finally {
    await server.close();
  }
});
