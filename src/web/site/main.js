// The game in the page: loads the module, restores the save slot from the
// browser's storage, steps the game 30 times a second as the desktop does, and
// moves input in and pictures and sound out. Pauses, releasing every touch,
// while the page is hidden or a phone is held upright.
import createDuskblade from "./duskblade_web.mjs";
import { GameAudio } from "./audio.js";
import { Renderer } from "./gl.js";
import { keyOf, letterbox, placeIn, VIEW_WIDTH } from "./letterbox.js";
import { SlotStore } from "./storage.js";

const STEP_MS = 1000 / 30;
// After a longer gap (a busy tab, a sleeping phone) the game goes on from where
// it was instead of racing through the missed steps.
const STALL_MS = 250;
const MAX_STEPS_PER_FRAME = 2;
const QUIT = 1, KEEP_AWAKE = 2, NOTICE = 32;
const LINKS = [[4, "messaging"], [8, "photos"], [16, "weblog"]];
const FINGER = 0, MOUSE = 1;
// Pictures painted finer than this cost more memory and start-up time than a
// phone's screen shows.
const MAX_SCALE = 1.5;

const canvas = document.getElementById("game");
const portrait = window.matchMedia("(orientation: portrait) and (pointer: coarse)");

function fail(message) {
  console.error(`duskblade: ${message}`);
  const div = document.createElement("div");
  div.id = "failed";
  div.textContent = `The game cannot start: ${message}`;
  document.body.append(div);
}

// The page's settings: the link addresses, the volumes and smooth motion. A
// missing or unsafe address keeps its built-in one, a volume outside 0 to 100
// its built-in level, smooth_motion other than true or false stays on, each
// with a one-line message.
function readSettings(mod) {
  let config = {};
  try {
    config = JSON.parse(document.getElementById("duskblade-settings")?.textContent || "{}");
  } catch (e) {
    console.error(`duskblade: the page's settings are not JSON (${e.message}); using the built-in ones`);
  }
  const links = {};
  LINKS.forEach(([, name], i) => {
    const value = config[name];
    const safe = typeof value === "string" && mod.ccall("web_safe_address", "number", ["string"], [value]) === 1;
    if (value !== undefined && !safe) console.error(`duskblade: link '${name}' must be an http or https address`);
    links[name] = safe ? value : mod.UTF8ToString(mod._web_default_link(i));
  });
  const volume = (name) => (config[name] === undefined ? -1 : Number(config[name]));
  if (!mod._web_volumes(volume("music_volume"), volume("effects_volume")) &&
      (config.music_volume !== undefined || config.effects_volume !== undefined))
    console.error("duskblade: music_volume and effects_volume must be whole numbers 0 to 100");
  if (config.smooth_motion !== undefined && typeof config.smooth_motion !== "boolean")
    console.error("duskblade: smooth_motion must be true or false");
  return { links, smooth: config.smooth_motion !== false };
}

function openStore() {
  try {
    return new SlotStore(window.localStorage);
  } catch {
    return null;  // storage turned off: the game plays without keeping its save
  }
}

// Moments of the start-up, in ms since the page's load began.
const timings = {};

async function main() {
  const mod = await createDuskblade();
  timings.module = performance.now();
  const store = openStore();
  for (const text of store ? store.saves() : [])
    if (mod.ccall("web_save_put", "number", ["string"], [text]) === 1) break;
  if (mod.ccall("web_start", "number", ["string"], [""]) !== 0) return fail("no first room");
  timings.started = performance.now();
  // With smooth motion every display frame is drawn, between the last two
  // steps; without it a frame is drawn only when a step has run.
  const { links, smooth } = readSettings(mod);
  let renderer = new Renderer(canvas);
  const audio = new GameAudio(mod);
  audio.makeSounds();

  let paused = false, dirty = true, last = performance.now(), backlog = 0;
  let firstTouch = true, wakeLock = null, keepAwake = false, firstFrameAt = 0;
  const frameMs = [];  // the script time of recent frames
  const trace = [];  // each frame drawn while tracing: when, after which step, where the hero was
  let traceLength = 0;
  const pointers = new Set();

  function pause(p) {
    if (p === paused) return;
    paused = p;
    if (p) {
      mod._web_release_all();
      pointers.clear();
    }
    audio.pause(p);
    last = performance.now();
  }
  // P pauses and unpauses as on the desktop, with the paused sign shown.
  let userPaused = false;
  const updatePause = () => pause(userPaused || document.hidden || portrait.matches);

  function step() {
    const flags = mod._web_step();
    const saved = mod._web_save_taken();
    if (saved && store && !store.write(mod.UTF8ToString(saved)))
      console.error("duskblade: the browser's storage refused the save; the last one is kept");
    for (const [flag, name] of LINKS)
      if (flags & flag) window.open(links[name], "_blank", "noopener,noreferrer");
    if (flags & KEEP_AWAKE && !keepAwake) {
      keepAwake = true;
      requestWakeLock();
    }
    if (flags & NOTICE) console.error(`duskblade: ${mod.UTF8ToString(mod._web_notice())}`);
    if (flags & QUIT) mod.ccall("web_start", "number", ["string"], [""]);  // a page cannot close: start again
    dirty = true;
  }

  function requestWakeLock() {
    if (!keepAwake || wakeLock || !navigator.wakeLock || document.hidden) return;
    navigator.wakeLock.request("screen").then((lock) => {
      wakeLock = lock;
      lock.addEventListener("release", () => { wakeLock = null; });
    }, () => {});
  }

  // The pictures are painted at a scale in quarter steps of the view's size on
  // the screen, so that a resize repaints them only once it has settled.
  let scale = 0, wantedScale = 0, resizedAt = 0;
  function scaleFor(boxWidth) {
    return Math.min(MAX_SCALE, Math.max(0.5, Math.round((boxWidth / VIEW_WIDTH) * 4) / 4));
  }
  // New pictures set up at scale s, painted as frames show them and ahead.
  function paintPictures(s) {
    const began = performance.now();
    mod._web_paint_pictures(s);
    renderer.reset();
    uploadPictures();
    timings.painted = performance.now() - began;
    scale = s;
    paintingAhead = true;
    nextGroup = 0;
  }
  // Textures for new pages, and the pictures painted since into them; the
  // module then lets go of their pixels.
  function uploadPictures() {
    for (let i = renderer.pages.length; i < mod._web_page_count(); ++i)
      renderer.addPage(mod._web_page_width(i), mod._web_page_height(i));
    const n = mod._web_new_tiles();
    for (let i = 0; i < n; ++i) {
      const at = mod._web_tile(i) >> 2, [page, x, y, w, h] = mod.HEAP32.subarray(at, at + 5);
      renderer.putPicture(page, x, y, w, h, new Uint8Array(mod.HEAPU8.buffer, mod._web_tile_pixels(i), w * h * 4));
    }
    if (n) mod._web_release_tiles();
  }
  // After the first frame the pictures that no frame has shown yet are
  // painted ahead, so that they are ready when needed: by a worker (a second
  // instance of the module), a group at a time, taken in between frames; or,
  // without workers, in what is left of each frame's time.
  let paintingAhead = false;
  const FRAME_BUDGET_MS = 10;
  let painter = null, painterFailed = false, inFlight = false, nextGroup = 0;
  function startPainter() {
    if (painterFailed || typeof Worker === "undefined") return false;
    try {
      painter = new Worker(new URL("paint_worker.js", import.meta.url), { type: "module" });
    } catch {
      painterFailed = true;
      return false;
    }
    painter.onmessage = ({ data }) => {
      const began = performance.now();
      inFlight = false;
      if (data.scale === scale) {  // not painted for a scale that has gone
        for (const p of data.pieces) {
          const ptr = mod._web_piece_slot(p.id, p.w, p.h, p.width, p.height, p.ax, p.ay, p.edge);
          if (ptr) mod.HEAPU8.set(new Uint8Array(p.pixels), ptr);
        }
        if (mod._web_take_group(data.group)) {
          uploadPictures();
          timings.takenFromWorker = (timings.takenFromWorker || 0) + 1;
        }
      }
      requestGroup();
      timings.longestTakeIn = Math.max(timings.longestTakeIn || 0, performance.now() - began);
    };
    painter.onerror = (e) => {
      console.error(`duskblade: pictures are painted on the page's thread (${e.message})`);
      painter.terminate();
      painter = null;
      painterFailed = true;
      inFlight = false;
    };
    return true;
  }
  function requestGroup() {
    if (!painter || inFlight) return;
    const count = mod._web_group_count();
    while (nextGroup < count && mod._web_group_painted(nextGroup)) ++nextGroup;
    if (nextGroup >= count) {  // every picture painted: the worker's memory goes
      paintingAhead = false;
      timings.paintedAhead = performance.now();
      painter.terminate();
      painter = null;
      return;
    }
    inFlight = true;
    painter.postMessage({ scale, group: nextGroup });
  }
  // Returns the time it took on the page's thread.
  function paintAhead(began) {
    if (!paintingAhead || !firstFrameAt) return 0;
    if (painter || startPainter()) {
      requestGroup();
      return 0;
    }
    const start = performance.now(), spare = FRAME_BUDGET_MS - (start - began);
    if (spare < 2) return 0;
    paintingAhead = mod._web_paint_ahead(spare) === 1;
    uploadPictures();
    if (!paintingAhead) timings.paintedAhead = performance.now();
    return performance.now() - start;
  }

  function draw() {
    const box = letterbox(renderer.canvas.width, renderer.canvas.height);
    const want = scaleFor(box.w);
    if (want !== wantedScale) {
      wantedScale = want;
      resizedAt = performance.now();
    }
    if (!scale || (want !== scale && performance.now() - resizedAt > 250)) paintPictures(want);
    const began = performance.now();
    const batches = mod._web_frame(userPaused ? 1 : 0, smooth ? backlog / STEP_MS : 1);
    uploadPictures();
    const b = new Int32Array(mod.HEAP32.buffer, mod._web_frame_batches(), batches * 4);
    const vertexCount = batches ? b[b.length - 2] + b[b.length - 1] : 0;
    const composed = performance.now();
    renderer.draw(new Float32Array(mod.HEAPF32.buffer, mod._web_frame_vertices(), vertexCount * 8), b, box);
    dirty = false;
    if (trace.length < traceLength)
      trace.push({ ms: performance.now(), steps: mod._web_steps(), between: smooth ? backlog / STEP_MS : 1,
        heroX: mod._web_hero_x() });
    return { compose: composed - began, gl: performance.now() - composed };
  }

  function frame(now) {
    requestAnimationFrame(frame);
    const began = performance.now();
    let elapsed = now - last;
    last = now;
    if (elapsed > STALL_MS || elapsed < 0) elapsed = STEP_MS;
    if (!paused) backlog += elapsed;
    for (let n = 0; backlog >= STEP_MS && n < MAX_STEPS_PER_FRAME; ++n) {
      step();
      backlog -= STEP_MS;
    }
    backlog = Math.min(backlog, STEP_MS);
    if (renderer.fit() || (smooth && !paused)) dirty = true;
    let drawn = null;
    if (dirty) {
      const stepped = performance.now();
      const parts = draw();
      if (!firstFrameAt) firstFrameAt = performance.now();
      drawn = { step: stepped - began, ...parts };
    }
    const ahead = paintAhead(began);
    if (drawn) {
      frameMs.push({ total: performance.now() - began, ...drawn, ahead });
      if (frameMs.length > 300) frameMs.shift();
    }
  }

  // ---- input: fingers and the mouse's left button as touch sources
  function placeOf(e, clamp) {
    const r = canvas.getBoundingClientRect();
    return placeIn(letterbox(r.width, r.height), e.clientX - r.left, e.clientY - r.top, clamp);
  }
  function onFirstTouch(e) {
    audio.start();
    if (!firstTouch || e.pointerType !== "touch") return;
    firstTouch = false;
    const root = document.documentElement;
    if (root.requestFullscreen && !document.fullscreenElement)
      root.requestFullscreen({ navigationUI: "hide" })
        .then(() => screen.orientation?.lock?.("landscape"))
        .catch(() => {});
  }
  canvas.addEventListener("pointerdown", (e) => {
    e.preventDefault();
    onFirstTouch(e);
    if (paused || (e.pointerType === "mouse" && e.button !== 0)) return;
    const p = placeOf(e, false);
    if (!p) return;
    pointers.add(e.pointerId);
    canvas.setPointerCapture?.(e.pointerId);
    mod._web_touch(e.pointerType === "mouse" ? MOUSE : FINGER, e.pointerId, 0, p.fx, p.fy);
  });
  canvas.addEventListener("pointermove", (e) => {
    if (!pointers.has(e.pointerId)) return;
    const p = placeOf(e, true);
    mod._web_touch(e.pointerType === "mouse" ? MOUSE : FINGER, e.pointerId, 1, p.fx, p.fy);
  });
  const up = (e) => {
    if (!pointers.delete(e.pointerId)) return;
    mod._web_touch(e.pointerType === "mouse" ? MOUSE : FINGER, e.pointerId, 2, 0, 0);
  };
  canvas.addEventListener("pointerup", up);
  canvas.addEventListener("pointercancel", up);
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  // A phone may take the GPU's memory back while the page is away; once the
  // context returns, everything is set up and painted anew.
  canvas.addEventListener("webglcontextlost", (e) => e.preventDefault());
  canvas.addEventListener("webglcontextrestored", () => {
    renderer = new Renderer(canvas);
    scale = 0;
    dirty = true;
  });
  const onKey = (down) => (e) => {
    if (e.repeat) return;
    if (down && e.code === "KeyM") return audio.toggleMute();
    if (down && e.code === "KeyP") {
      userPaused = !userPaused;
      dirty = true;
      return updatePause();
    }
    const key = keyOf(e.code);
    if (!key) return;
    e.preventDefault();
    if (down) audio.start();
    if (!paused || !down)
      mod.ccall("web_key", null, ["string", "number", "number", "number"], [key.name, key.id, down ? 1 : 0, e.shiftKey ? 1 : 0]);
    dirty = true;
  };
  window.addEventListener("keydown", onKey(true));
  window.addEventListener("keyup", onKey(false));
  document.addEventListener("visibilitychange", () => {
    updatePause();
    requestWakeLock();
  });
  window.addEventListener("pagehide", () => pause(true));
  window.addEventListener("pageshow", updatePause);
  portrait.addEventListener("change", updatePause);
  updatePause();

  // Handles for tests and for trying things out from the console.
  window.duskblade = {
    steps: () => mod._web_steps(),
    // A new run from the first room, as the desktop program begins one.
    restart() {
      mod.ccall("web_start", "number", ["string"], [""]);
      dirty = true;
    },
    paused: () => paused,
    firstFrameMs: () => firstFrameAt,
    timings: () => ({ ...timings, firstFrame: firstFrameAt }),
    frameMs: () => frameMs.slice(),
    clearFrameMs: () => { frameMs.length = 0; },
    // Notes the next n frames drawn (frameTrace() gives them): frame pacing.
    traceFrames(n) {
      trace.length = 0;
      traceLength = n;
    },
    frameTrace: () => trace.slice(),
    run(line) {
      const code = mod.ccall("web_run_line", "number", ["string"], [line]);
      dirty = true;
      return { code, output: mod.UTF8ToString(mod._web_output()) };
    },
    showEveryEffect: () => mod._web_show_every_effect(),
    links: () => ({ ...links }),
    audio: () => ({ state: audio.context ? audio.context.state : "none", bankReady: audio.bankReady,
      peak: audio.peak, callbackMs: audio.callbackMs.slice() }),
    // The page position (CSS pixels) of a point of the GUI.
    pageOf(gx, gy) {
      const view = this.run("print view").output.trim().split(/\s+/).slice(-4).map(Number);
      const r = canvas.getBoundingClientRect(), box = letterbox(r.width, r.height);
      return { x: r.left + box.x + (gx / view[2]) * box.w, y: r.top + box.y + (gy / view[3]) * box.h };
    },
    buttonCentre(sprite) {
      const ptr = mod.ccall("web_button_centre", "number", ["string"], [sprite]);
      if (!ptr) return null;
      return this.pageOf(mod.HEAPF64[ptr >> 3], mod.HEAPF64[(ptr >> 3) + 1]);
    },
    // The canvas as drawn now, RGBA from the top row, base64.
    snapshot() {
      renderer.fit();
      draw();
      const { width, height, data } = renderer.readPixels();
      let text = "";
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
      return { width, height, data: btoa(text) };
    },
  };
  step();  // the first frame shows the first room, not an empty list
  requestAnimationFrame(frame);
}

if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
main().catch((e) => fail(e.message || String(e)));
