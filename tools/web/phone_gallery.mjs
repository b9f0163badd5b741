// Takes the README's phone pictures from the built site in headless Chromium:
// a phone held sideways (844 by 390 CSS pixels at twice the pixels), so that a
// reader sees the controls at the thumbs. Each picture is the kept whole-game
// recording replayed in the page up to the busiest step of a room (from the
// rooms file beside it).
//   node tools/web/phone_gallery.mjs      (after tools/build-web.sh; writes docs/gallery/phone-*.png)
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { openSite } from "../../tests/web/browser.mjs";
import { root } from "../../tests/web/paths.mjs";

const SHOTS = [["room2", "phone-room2.png"], ["room14", "phone-room14-fight.png"]];
const recording = join(root, "tests", "recordings", "whole_game.txt");
const lines = readFileSync(recording, "utf8").split("\n").filter((l) => l.trim());
const busiest = Object.fromEntries(readFileSync(`${recording}.rooms`, "utf8").split("\n")
  .map((l) => l.trim().split(/\s+/)).filter((f) => f.length >= 3).map(([room, , step]) => [room, Number(step)]));

const site = await openSite({ width: 844, height: 390, deviceScaleFactor: 2 });
try {
  for (const [room, file] of SHOTS) {
    const target = busiest[room];
    if (!target) throw new Error(`the rooms file has no ${room}`);
    const page = await site.page();
    // All in one go, so that the page's own steps do not come in between.
    const failed = await page.evaluate(async ({ lines, target }) => {
      const d = window.duskblade;
      d.restart();
      for (const line of lines) {
        const m = /^step(?:\s+(\d+))?$/.exec(line.trim());
        const n = m ? Number(m[1] || 1) : 0;
        const left = target - d.steps();
        if (m && n >= left) {
          if (left > 0) d.run(`step ${left}`);
          break;
        }
        const { code, output } = d.run(line);
        if (code !== 0) return `${line}: ${output}`;
      }
      await d.snapshot();
      return null;
    }, { lines, target });
    if (failed) throw new Error(failed);
    const out = join(root, "docs", "gallery", file);
    await page.screenshot({ path: out });
    console.log(`docs/gallery/${file} (${room}, step ${target})`);
    await page.close();
  }
} finally {
  await site.close();
}
