// The built site in a real browser: it loads and draws, takes two fingers at
// once, draws what the desktop draws, keeps its save over a reload, and stops
// while hidden.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fingers, openSite, query, waitSteps, withoutDrawingWorkers } from "./browser.mjs";
import { nativeProgram, root } from "./paths.mjs";

let site;
before(async () => { site = await openSite(); });
after(async () => { await site.close(); });

test("the page loads, draws the splash and goes on to the title", async () => {
  const page = await site.page();
  await page.waitForFunction(() => window.duskblade.run("print room").output.includes("roomtitle"), null,
    { timeout: 15000 });
  const shot = await page.evaluate(() => window.duskblade.snapshot());
  const data = Buffer.from(shot.data, "base64");
  const colours = new Set();
  for (let i = 0; i < data.length; i += 4 * 97) colours.add(data.readUInt32LE(i));
  assert.ok(colours.size > 50, `a drawn title has many colours, not ${colours.size}`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test("two fingers at once walk and strike", async () => {
  const page = await site.page();
  await page.evaluate(() => window.duskblade.run("room arena"));
  const [x0] = await query(page, "saia1o.x");
  const walk = await page.evaluate(() => window.duskblade.buttonCentre("rasts"));
  const strike = await page.evaluate(() => window.duskblade.buttonCentre("morabas"));
  await fingers(page, "touchStart", [{ id: 1, ...walk }]);
  await waitSteps(page, 4);
  const [walking, x1] = await query(page, "saia1o.vx", "saia1o.x");
  assert.equal(walking, "14");
  assert.ok(Number(x1) > Number(x0));
  // The second finger joins while the first still holds the walk button.
  await fingers(page, "touchStart", [{ id: 1, ...walk }, { id: 2, ...strike }]);
  await page.waitForFunction(() => /m1t/.test(window.duskblade.run("print saia1o.timeline").output));
  await fingers(page, "touchEnd", []);
  await waitSteps(page, 30);
  const [still, x2] = await query(page, "saia1o.vx", "saia1o.x");
  await waitSteps(page, 3);
  const [x3] = await query(page, "saia1o.x");
  assert.equal(still, "0");
  assert.equal(x3, x2, "lifting both fingers stops the hero");
  await page.close();
});

// With smooth motion (the page's default) every display frame is drawn
// between the last two steps: the walking hero half way between his places at
// t = 0.5, and the page's frames pass such in-between times (its trace).
test("frames are drawn between two steps, the walking hero in between", async () => {
  const page = await site.page();
  await page.evaluate(() => window.duskblade.run("room arena"));
  const walk = await page.evaluate(() => window.duskblade.buttonCentre("rasts"));
  await fingers(page, "touchStart", [{ id: 1, ...walk }]);
  await waitSteps(page, 4);
  const [x0, half, x1] = await page.evaluate(() => [0, 0.5, 1].map((t) => window.duskblade.heroBetween(t)));
  assert.ok(x1 > x0, `walking: ${x0} then ${x1}`);
  assert.ok(Math.abs(half - (x0 + x1) / 2) < 1e-9, `${half} half way between ${x0} and ${x1}`);
  await page.evaluate(() => window.duskblade.traceFrames(20));
  await page.waitForFunction(() => window.duskblade.frameTrace().length >= 20, null, { timeout: 10000 });
  const frames = await page.evaluate(() => window.duskblade.frameTrace());
  await fingers(page, "touchEnd", []);
  // For a pacing report: DUSKBLADE_FRAME_TRACE=1 tools/test-web.sh
  if (process.env.DUSKBLADE_FRAME_TRACE) for (const f of frames) console.log(`frame ${JSON.stringify(f)}`);
  assert.ok(frames.some((f) => f.between < 1), "the page draws frames between steps");
  for (let i = 1; i < frames.length; ++i) assert.ok(frames[i].heroX >= frames[i - 1].heroX, "he never steps back");
  await page.close();
});

// Runs the arena script in the page (opened with `init`, then `before`) and
// compares the canvas with the desktop's --screenshot of the same script.
async function arenaAgainstDesktop(before = async () => {}, init = undefined) {
  const script = join(root, "tests", "web", "arena_run.txt");
  const dir = mkdtempSync(join(tmpdir(), "duskblade-"));
  try {
    const png = join(dir, "desktop.png");
    const r = spawnSync(nativeProgram(), ["--screenshot", png, "--script", script, "--save-dir", dir],
      { encoding: "utf8" });
    assert.equal(r.status, 0, r.stderr);
    const page = await site.page(init);
    await before(page);
    const result = await page.evaluate(async ({ lines, desktop }) => {
      const d = window.duskblade;
      d.restart();
      for (const line of lines) {
        const { code, output } = d.run(line);
        if (code !== 0) return { failed: `${line}: ${output}` };
      }
      const shot = await d.snapshot();
      const img = new Image();
      img.src = `data:image/png;base64,${desktop}`;
      await img.decode();
      const c = document.createElement("canvas");
      c.width = img.width;
      c.height = img.height;
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      const want = g.getImageData(0, 0, img.width, img.height).data;
      const got = Uint8Array.from(atob(shot.data), (ch) => ch.charCodeAt(0));
      if (shot.width !== img.width || shot.height !== img.height)
        return { failed: `page ${shot.width}x${shot.height}, desktop ${img.width}x${img.height}` };
      let total = 0, off = 0;
      for (let i = 0; i < want.length; i += 4) {
        let worst = 0;
        for (let k = 0; k < 3; ++k) {
          const diff = Math.abs(want[i + k] - got[i + k]);
          total += diff;
          worst = Math.max(worst, diff);
        }
        if (worst > 32) ++off;
      }
      return { mean: total / (want.length / 4 * 3), offShare: off / (want.length / 4) };
    }, { lines: readFileSync(script, "utf8").split("\n"), desktop: readFileSync(png).toString("base64") });
    assert.equal(result.failed, undefined, result.failed);
    assert.ok(result.mean < 2, `mean difference ${result.mean}`);
    assert.ok(result.offShare < 0.01, `${(result.offShare * 100).toFixed(2)}% of pixels differ clearly`);
    await page.close();
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

test("the arena after a scripted run looks as on the desktop", () => arenaAgainstDesktop());

// After the first frame a worker paints the pictures that no frame has shown
// yet; the page takes them in, and they draw as the desktop draws them.
test("pictures painted ahead by a worker look as on the desktop", () => arenaAgainstDesktop(async (page) => {
  await page.waitForFunction(() => window.duskblade.timings().paintedAhead > 0, null, { timeout: 30000 });
  const { takenFromWorker, drawnBy } = await page.evaluate(() => window.duskblade.timings());
  assert.ok(takenFromWorker > 10, `${takenFromWorker} groups of pictures taken from the worker`);
  assert.equal(drawnBy, "worker");
}));

// A browser without those workers: the page draws the canvas and paints ahead itself.
test("without drawing and painting workers the page draws as the desktop does", () => arenaAgainstDesktop(
  async (page) => {
    await page.waitForFunction(() => window.duskblade.timings().paintedAhead > 0, null, { timeout: 30000 });
    const { takenFromWorker, drawnBy } = await page.evaluate(() => window.duskblade.timings());
    assert.equal(drawnBy, "page");
    assert.equal(takenFromWorker, undefined);
  }, withoutDrawingWorkers));

// Enters the arena with hp set to `hp`, then runs `line` there.
const inArena = (page, hp, line) => page.evaluate(([v, l]) => {
  const d = window.duskblade;
  d.run("room arena");
  d.run(`set hp ${v}`);
  d.run(l);
}, [hp, line]);

test("a save made in the page survives a reload, and a save cut short keeps the one before", async () => {
  const page = await site.page();
  const save = (hp) => inArena(page, hp, "save");
  await save(37);
  await waitSteps(page, 2);  // the slot goes to the browser's storage after the step
  await page.reload();
  await page.waitForFunction(() => window.duskblade && window.duskblade.firstFrameMs() > 0);
  const loaded = await page.evaluate(() => {
    const d = window.duskblade;
    return [d.run("room roomtitle").code, d.run("load").code];
  });
  assert.deepEqual(loaded, [0, 0]);
  assert.deepEqual(await query(page, "room", "hp"), ["arena", "37"]);

  // A newer save whose write was cut off halfway: the older one is loaded.
  await save(55);
  await waitSteps(page, 2);
  await page.evaluate(() => {
    const keys = Object.keys(localStorage).filter((k) => k.startsWith("duskblade."));
    const newest = keys.map((k) => [k, localStorage.getItem(k)]).find(([, v]) => v.includes("global hp 55\n"));
    localStorage.setItem(newest[0], newest[1].slice(0, newest[1].length / 2));
  });
  await page.reload();
  await page.waitForFunction(() => window.duskblade && window.duskblade.firstFrameMs() > 0);
  assert.equal(await page.evaluate(() => window.duskblade.run("load").code), 0);
  assert.deepEqual(await query(page, "hp"), ["37"]);
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

test("a save that the game takes in its own step reaches the browser's storage once, and so does the next", async () => {
  const page = await site.page();
  await page.evaluate(() => {
    localStorage.clear();
    window.slotWrites = [];
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (key.startsWith("duskblade.zur")) window.slotWrites.push(value);
      return setItem.call(this, key, value);
    };
  });
  // The hero walks out of the room at its edge: the game saves, then goes on.
  const leave = (hp) => inArena(page, hp, "set saia1o.x 4400");
  await leave(61);
  await page.waitForFunction(() => window.duskblade.run("print room").output.includes("room2"));
  await waitSteps(page, 10);
  let writes = await page.evaluate(() => window.slotWrites);
  assert.equal(writes.length, 1);
  assert.match(writes[0], /global hp 61\n/);
  await leave(62);
  await page.waitForFunction(() => window.slotWrites.length > 1);
  await waitSteps(page, 10);
  writes = await page.evaluate(() => window.slotWrites);
  assert.equal(writes.length, 2);
  assert.match(writes[1], /global hp 62\n/);
  await page.evaluate(() => localStorage.clear());
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The checksum line of a save text made right for its body (FNV-1a, 64 bits).
function resealed(text) {
  const lines = text.split("\n");
  const body = lines.slice(2).join("\n");
  let h = 0xcbf29ce484222325n;
  for (const byte of Buffer.from(body, "utf8")) h = ((h ^ BigInt(byte)) * 0x100000001b3n) & 0xffffffffffffffffn;
  return `${lines[0]}\nchecksum ${h.toString(16).padStart(16, "0")}\n${body}`;
}

test("a save of megabytes in the browser's storage starts the page and loads", async () => {
  const page = await site.page();
  await page.evaluate(() => {
    localStorage.clear();
    const d = window.duskblade;
    d.run("room arena");
    d.run("set hp 42");
    d.run("save");
  });
  await waitSteps(page, 2);
  const [key, value] = await page.evaluate(() => Object.entries(localStorage).find(([k]) => k.startsWith("duskblade.")));
  const [turn, , ...rest] = value.split("\n");
  let text = rest.join("\n");
  // Globals with long names: 1.3 million characters that the loader takes.
  for (let i = 0; i < 330; ++i) text += `global g${i}${"x".repeat(3990)} 1\n`;
  text = resealed(text);
  assert.ok(text.length > 1300000);
  await page.evaluate(([k, v]) => localStorage.setItem(k, v), [key, `${turn}\n${text.length}\n${text}`]);
  await page.reload();
  await page.waitForFunction(() => window.duskblade && window.duskblade.firstFrameMs() > 0);
  assert.equal(await page.evaluate(() => window.duskblade.run("load").code), 0);
  assert.deepEqual(await query(page, "room", "hp"), ["arena", "42"]);
  assert.deepEqual(page.errors, []);
  await page.evaluate(() => localStorage.clear());
  await page.close();
});

test("a save that the browser's storage refuses shows the notice that the desktop shows", async () => {
  const page = await site.page();
  await page.evaluate(() => {
    Storage.prototype.setItem = function () { throw new DOMException("the quota is used up", "QuotaExceededError"); };
    const d = window.duskblade;
    d.run("room arena");
    d.run("save");
  });
  await waitSteps(page, 2);
  assert.equal(await page.evaluate(() => window.duskblade.notice()), "disk-full");
  await page.close();
});

test("one tab plays; a second says that the game is open in another and takes over only when asked", async () => {
  const first = await site.page();
  const second = await site.context.newPage();
  second.errors = [];
  second.on("pageerror", (e) => second.errors.push(e.message));
  try {
    await second.goto(site.server.url);
    await second.waitForSelector("#elsewhere");
    assert.match(await second.textContent("#elsewhere"), /the game is open in another tab/);
    assert.equal(await second.evaluate(() => typeof window.duskblade), "undefined", "the second tab waits");
    await waitSteps(first, 5);  // the first plays on meanwhile
    await second.click("#elsewhere button");
    await second.waitForFunction(() => window.duskblade && window.duskblade.firstFrameMs() > 0);
    await first.waitForSelector("#elsewhere");
    assert.equal(await first.evaluate(() => window.duskblade.paused()), true, "the first tab stopped");
    const stopped = await first.evaluate(() => window.duskblade.steps());
    await waitSteps(second, 10);
    assert.equal(await first.evaluate(() => window.duskblade.steps()), stopped);
    assert.deepEqual([...first.errors, ...second.errors], []);
  } finally {
    await first.close();
    await second.close();
  }
});

test("the page runs under a strict content security policy that refuses inline script", async () => {
  const page = await site.context.newPage();
  const messages = [];
  page.on("console", (m) => messages.push(m.text()));
  try {
    await page.goto(site.server.url);
    await page.waitForFunction(() => window.duskblade && window.duskblade.firstFrameMs() > 0);
    const policy = await page.evaluate(() =>
      document.querySelector('meta[http-equiv="Content-Security-Policy"]').content);
    assert.match(policy, /default-src 'self'/);
    assert.match(policy, /script-src 'self' 'wasm-unsafe-eval'(;|$)/);
    await waitSteps(page, 3);
    assert.deepEqual(messages.filter((m) => /Content Security Policy/i.test(m)), [], "the game itself keeps to it");
    const ran = await page.evaluate(() => new Promise((resolve) => {
      window.injected = false;
      document.addEventListener("securitypolicyviolation", () => resolve(window.injected), { once: true });
      const script = document.createElement("script");
      script.textContent = "window.injected = true";
      document.body.append(script);
      setTimeout(() => resolve(window.injected), 3000);
    }));
    assert.equal(ran, false, "an injected inline script does not run");
  } finally {
    await page.close();
  }
});

test("a hidden page stops stepping and lets go of every touch", async () => {
  const page = await site.page();
  await page.evaluate(() => window.duskblade.run("room arena"));
  const walk = await page.evaluate(() => window.duskblade.buttonCentre("rasts"));
  await fingers(page, "touchStart", [{ id: 1, ...walk }]);
  await waitSteps(page, 3);
  assert.deepEqual(await query(page, "saia1o.vx"), ["14"]);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  const before = await page.evaluate(() => window.duskblade.steps());
  await page.waitForTimeout(500);
  assert.equal(await page.evaluate(() => window.duskblade.steps()), before);
  assert.equal(await page.evaluate(() => window.duskblade.paused()), true);
  // Back in view, the game goes on with the finger let go, though it never lifted.
  await setHidden(false);
  await waitSteps(page, 3);
  assert.deepEqual(await query(page, "saia1o.vx"), ["0"]);
  await fingers(page, "touchEnd", []);
  await page.close();
});

test("once loaded, the game starts again without a network", async () => {
  const page = await site.page();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => (await caches.keys()).length > 0 &&
    (await (await caches.open((await caches.keys())[0])).keys()).length > 5);
  await site.context.setOffline(true);
  try {
    await page.reload();
    await page.waitForFunction(() => window.duskblade && window.duskblade.firstFrameMs() > 0);
    const manifest = await page.evaluate(async () => (await fetch("manifest.webmanifest")).json());
    assert.equal(manifest.display, "fullscreen");
    assert.equal(manifest.orientation, "landscape");
    assert.ok(manifest.icons.some((i) => i.sizes === "512x512"));
    assert.deepEqual(page.errors, []);
  } finally {
    await site.context.setOffline(false);
    await page.close();
  }
});

test("a phone held upright shows the hint and waits; turned, the first touch goes full screen", async () => {
  const phone = await site.browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
    hasTouch: true, isMobile: true });
  try {
    const page = await phone.newPage();
    await page.goto(site.server.url);
    await page.waitForFunction(() => window.duskblade && window.duskblade.firstFrameMs() > 0);
    const hint = () => page.evaluate(() => [document.getElementById("turn").innerText,
      getComputedStyle(document.getElementById("turn")).display !== "none", window.duskblade.paused()]);
    assert.deepEqual(await hint(), ["turn your phone", true, true]);
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => !window.duskblade.paused());
    assert.deepEqual((await hint()).slice(1), [false, false]);
    await fingers(page, "touchStart", [{ id: 1, x: 420, y: 200 }]);
    await fingers(page, "touchEnd", []);
    await page.waitForFunction(() => document.fullscreenElement !== null);
    assert.match(await page.evaluate(() => screen.orientation.type), /^landscape/);
  } finally {
    await phone.close();
  }
});

test("the link settings of the page take http and https addresses only", async () => {
  const context = await site.browser.newContext({ serviceWorkers: "block" });
  try {
    const page = await context.newPage();
    const messages = [];
    page.on("console", (m) => messages.push(m.text()));
    const settings = { messaging: "https://example.org/chat", photos: "https://user@example.org/photos",
      weblog: "http://example.org/log\" onmouseover=\"x" };
    await page.route(site.server.url, async (route) => {
      const body = (await (await route.fetch()).text())
        .replace(/(<script type="application\/json" id="duskblade-settings">)[^<]*/, `$1${JSON.stringify(settings)}`);
      await route.fulfill({ body, contentType: "text/html" });
    });
    await page.goto(site.server.url);
    await page.waitForFunction(() => window.duskblade && window.duskblade.firstFrameMs() > 0);
    const links = await page.evaluate(() => window.duskblade.links());
    assert.equal(links.messaging, "https://example.org/chat");
    for (const name of ["photos", "weblog"]) {
      assert.match(links[name], /^https:\/\/example\.com\//, `${name} keeps its built-in address`);
      assert.ok(messages.some((m) => m.includes(`link '${name}' must be an http or https address`)), name);
    }
  } finally {
    await context.close();
  }
});

test("sound starts on the first touch and plays the title's music below full scale", async () => {
  const page = await site.page();
  await page.waitForFunction(() => window.duskblade.audio().bankReady, null, { timeout: 20000 });
  assert.equal((await page.evaluate(() => window.duskblade.audio())).state, "none");
  await page.evaluate(() => window.duskblade.run("room roomtitle"));
  await fingers(page, "touchStart", [{ id: 1, x: 20, y: 20 }]);
  await fingers(page, "touchEnd", []);
  await page.waitForFunction(() => window.duskblade.audio().peak > 0.01, null, { timeout: 10000 });
  const audio = await page.evaluate(() => window.duskblade.audio());
  assert.equal(audio.state, "running");
  assert.ok(audio.peak < 1, `peak ${audio.peak}`);
  await page.close();
});

test("on the menu the keys move the focus and Enter presses the focused button", async () => {
  const page = await site.page();
  await page.evaluate(() => window.duskblade.run("room roommeno"));
  await page.keyboard.press("Tab");    // shows the focus on the first button, the stage button
  await page.keyboard.press("Tab");    // on to the second
  await page.keyboard.press("Shift+Tab");  // and back
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => window.duskblade.run("print room").output.includes("roomload"));
  await page.close();
});

for (const [who, init] of [["a worker", undefined], ["the page", withoutDrawingWorkers]])
  test(`a lost drawing context comes back with the pictures painted anew (drawn by ${who})`, async () => {
    const page = await site.page(init);
    assert.equal(await page.evaluate(() => window.duskblade.loseContext()), true);
    await waitSteps(page, 3);
    const shot = await page.evaluate(() => window.duskblade.snapshot());
    const data = Buffer.from(shot.data, "base64");
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4 * 97) colours.add(data.readUInt32LE(i));
    assert.ok(colours.size > 50, `drawn again, not ${colours.size} colours`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
