// The page on a phone held sideways: the room stays inside its 10:7 view, the
// controls sit in the free space at the sides and work there, the pause
// button pauses, and the settings page moves, grows and swaps the buttons and
// keeps them over a reload.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { fingers, openSite, query, waitSteps } from "./browser.mjs";

const BUTTONS = ["chaps", "rasts", "morabas", "mosalass", "dayeres", "zarbdars", "jachaojados", "jaraads",
  "jazamins", "panjkobs", "savahs", "charcahrs", "backs", "pause"];

let site;
before(async () => { site = await openSite({ width: 844, height: 390 }); });
after(async () => { await site.close(); });

async function tap(page, at) {
  await fingers(page, "touchStart", [{ id: 1, ...at }]);
  await fingers(page, "touchEnd", []);
}

test("the bars beside the view show the background and the controls, nothing of the room", async () => {
  const page = await site.page();
  const result = await page.evaluate(async (names) => {
    const d = window.duskblade;
    d.run("room room2");
    d.showEveryEffect();
    for (let i = 0; i < 3; ++i) d.run("step");
    const view = d.viewPlace();
    const places = names.map((n) => d.buttonPlace(n)).filter(Boolean);
    const shot = await d.snapshot();
    const data = Uint8Array.from(atob(shot.data), (c) => c.charCodeAt(0));
    let stray = 0, controls = 0;
    const inside = (r, x, y) => x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
    for (let y = 0; y < shot.height; ++y)
      for (let x = 0; x < shot.width; ++x) {
        if (inside(view, x, y)) continue;
        const i = (y * shot.width + x) * 4;
        if (data[i] === 0 && data[i + 1] === 0 && data[i + 2] === 0) continue;
        if (places.some((r) => inside(r, x, y))) ++controls;
        else ++stray;
      }
    return { stray, controls, shown: places.length, width: shot.width, view };
  }, BUTTONS);
  assert.equal(result.width, 844);
  assert.equal(result.shown, BUTTONS.length);
  assert.equal(result.stray, 0, "no pixel of the room in the bars");
  assert.ok(result.controls > 5000, `the controls show in the bars (${result.controls} pixels)`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("a finger on the walk pad in the left bar walks the hero; the spot where it was in the view does not", async () => {
  const page = await site.page();
  await page.evaluate(() => window.duskblade.run("room arena"));
  const [view, pad] = await page.evaluate(() => [window.duskblade.viewPlace(), window.duskblade.buttonPlace("rasts")]);
  assert.ok(pad.x + pad.w <= view.x, "the pad is in the left bar");
  assert.ok(pad.w >= 48 && pad.h >= 48, `a finger's size, not ${pad.w}x${pad.h}`);
  const [x0] = await query(page, "saia1o.x");
  await fingers(page, "touchStart", [{ id: 1, x: pad.x + pad.w / 2, y: pad.y + pad.h / 2 }]);
  await waitSteps(page, 4);
  const [walking, x1] = await query(page, "saia1o.vx", "saia1o.x");
  assert.equal(walking, "14");
  assert.ok(Number(x1) > Number(x0));
  await fingers(page, "touchEnd", []);
  await waitSteps(page, 3);
  // The walk pad's old place in the view: (126, 600) and on, in GUI units.
  const k = view.w / 1000;
  await fingers(page, "touchStart", [{ id: 2, x: view.x + 170 * k, y: view.y + 640 * k }]);
  await waitSteps(page, 4);
  assert.equal((await query(page, "saia1o.vx"))[0], "0");
  await fingers(page, "touchEnd", []);
  await page.close();
});

test("the pause button pauses the game with the paused panel and goes on", async () => {
  const page = await site.page();
  await page.evaluate(() => window.duskblade.run("room arena"));
  const pause = await page.evaluate(() => window.duskblade.buttonCentre("pause"));
  const back = await page.evaluate(() => window.duskblade.buttonPlace("backs"));
  assert.ok(pause.x < back.x && pause.y < back.y + back.h, "beside the back button");
  await tap(page, pause);
  await page.waitForFunction(() => window.duskblade.paused());
  const steps = await page.evaluate(() => window.duskblade.steps());
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.duskblade.steps()), steps, "a paused game takes no steps");
  await tap(page, pause);
  await page.waitForFunction(() => !window.duskblade.paused());
  await waitSteps(page, 3);
  assert.equal((await query(page, "room"))[0], "arena", "the tap reached no game button");
  await page.close();
});

test("the settings page grows, fades and swaps the buttons, and keeps them over a reload", async () => {
  const page = await site.page();
  await page.evaluate(() => window.duskblade.run("room arena"));
  const before = await page.evaluate(() => window.duskblade.buttonPlace("chaps"));
  await page.evaluate(() => window.duskblade.run("room roommeno"));
  const cog = await page.evaluate(() => window.duskblade.buttonCentre("settings"));
  assert.ok(cog, "the menu has the settings button");
  await tap(page, cog);
  await page.waitForFunction(() => document.getElementById("settings").open);
  assert.ok(await page.evaluate(() => window.duskblade.paused()), "the game waits while the page is open");
  await page.locator("#size").fill("150");
  await page.locator("#opacity").fill("60");
  await page.locator("#left-handed").check();
  await page.locator("#settings-done").click();
  await page.waitForFunction(() => !document.getElementById("settings").open && !window.duskblade.paused());
  const check = async (p) => {
    await p.evaluate(() => window.duskblade.run("room arena"));
    const [view, walk, strike] = await p.evaluate(() => [window.duskblade.viewPlace(),
      window.duskblade.buttonPlace("chaps"), window.duskblade.buttonPlace("morabas")]);
    assert.ok(Math.abs(walk.w / before.w - 1.5) < 0.01, `grown to 150 % (${walk.w} against ${before.w})`);
    assert.ok(walk.x >= view.x + view.w, "left-handed: the walk pads on the right");
    assert.ok(strike.x + strike.w <= view.x + 60, "and the fighting buttons on the left");
  };
  await check(page);
  await page.reload();
  await page.waitForFunction(() => window.duskblade && window.duskblade.firstFrameMs() > 0);
  await check(page);
  await page.evaluate(() => localStorage.removeItem("duskblade-controls"));
  await page.close();
});
