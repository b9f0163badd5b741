// The game in the page: loads the module, restores the save slot from the
// browser's storage, steps the game at its own steps a second as the desktop
// does, and moves input in and pictures and sound out. Pauses, releasing every
// touch, while the page is hidden or a phone is held upright.
import { GameAudio } from "./audio.js";
import { Renderer, WorkerRenderer, pixelSize } from "./gl.js";
import { readControls, writeControls } from "./controls.js";
import { keyOf } from "./keys.js";
import { safeAddress } from "./address.js";
import { SlotStore } from "./storage.js";
import { playHere } from "./tab_lock.js";
import { gameDownloads } from "./downloads.js";

// After a longer gap (a busy tab, a sleeping phone) the game goes on from where
// it was instead of racing through the missed steps.
const STALL_MS = 250;
const MAX_STEPS_PER_FRAME = 2;
const QUIT = 1, KEEP_AWAKE = 2, HURT = 32, HIT_PAUSE = 64, NOTICE = 128, SAVED = 256;
const LINKS = [[4, "messaging"], [8, "photos"], [16, "weblog"]];
const FINGER = 0, MOUSE = 1;
// Pictures painted finer than this cost more memory and start-up time than a
// phone's screen shows.
const MAX_SCALE = 1.5;
const VIEW_WIDTH = 1000;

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
    // The very string that is opened is checked, whole.
    const safe = safeAddress(value) && mod.ccall("web_safe_address", "number", ["string"], [value]) === 1;
    if (value !== undefined && !safe) console.error(`duskblade: link '${name}' must be an http or https address`);
    links[name] = safe ? value : mod.UTF8ToString(mod._web_default_link(i));
  });
  const volume = (name) => (config[name] === undefined ? -1 : Number(config[name]));
  if (!mod._web_volumes(volume("music_volume"), volume("effects_volume")) &&
      (config.music_volume !== undefined || config.effects_volume !== undefined))
    console.error("duskblade: music_volume and effects_volume must be whole numbers 0 to 100");
  if (config.shake !== undefined && config.shake !== "on" && config.shake !== "off")
    console.error("duskblade: shake must be on or off");
  mod._web_shake(config.shake === "off" ? 0 : 1);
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

// Puts a save text from the browser's storage in place, through the module's
// heap (a save of megabytes does not fit where a call's strings go). 1 when
// the game took it.
function putSave(mod, text) {
  const bytes = new TextEncoder().encode(text);
  const at = mod._malloc(bytes.length + 1);
  if (!at) return 0;
  try {
    mod.HEAPU8.set(bytes, at);
    mod.HEAPU8[at + bytes.length] = 0;
    return mod._web_save_put(at, bytes.length);
  } finally {
    mod._free(at);
  }
}

// Moments of the start-up, in ms since the page's load began.
const timings = {};

// The module is compiled as it downloads, and the page's loading bar shows how
// much has come: of the size that the build wrote into the page (the bytes
// that arrive may be compressed copies, so the response's length would not do).
const progress = document.getElementById("progress");
function showProgress(share) {
  if (!progress) return;
  progress.classList.add("known");
  progress.style.width = `${Math.round(Math.min(1, share) * 100)}%`;
  progress.parentElement.setAttribute("aria-valuenow", String(Math.round(Math.min(1, share) * 100)));
}
// The module compiled as it downloads, from the download that the page began.
function compileModule(download) {
  const expected = Number(progress?.dataset.bytes) || 0;
  return download.then((response) => {
    if (!response.ok) throw new Error(`the game's module did not download (${response.status})`);
    const total = expected || Number(response.headers.get("content-length")) || 0;
    if (!response.body || !total) return WebAssembly.compileStreaming(response);
    const reader = response.body.getReader();
    let got = 0;
    const counted = new ReadableStream({
      async pull(controller) {
        const { done, value } = await reader.read();
        if (done) return controller.close();
        got += value.byteLength;
        showProgress(got / total);
        controller.enqueue(value);
      },
    });
    return WebAssembly.compileStreaming(new Response(counted, { headers: { "content-type": "application/wasm" } }));
  });
}

// The hook through which the module's script has the page instantiate it.
const instantiateFrom = (module) => (imports, done) => {
  WebAssembly.instantiate(module, imports).then((instance) => done(instance, module))
    .catch((e) => fail(e.message || String(e)));
  return {};
};

// A module worker from `file`, told `hello` (when given), that answers with a
// message that `ready` judges: resolves with the worker when it is ready, or
// after `patience` ms as it is; with null when it is not, cannot start or fails.
function startWorker(file, ready, hello, patience = Infinity) {
  if (typeof Worker === "undefined") return Promise.resolve(null);
  return new Promise((resolve) => {
    let worker, late = 0, given = false;
    const give = (w) => {
      if (given) return;
      given = true;
      clearTimeout(late);
      if (!w) worker?.terminate();
      resolve(w);
    };
    try {
      worker = new Worker(new URL(file, import.meta.url), { type: "module" });
    } catch {
      return give(null);
    }
    if (patience < Infinity) late = setTimeout(() => give(worker), patience);
    worker.onmessage = ({ data }) => give(ready(data) ? worker : null);
    worker.onerror = () => give(null);
    if (hello) worker.postMessage(hello);
  });
}

// The browser compiles each of the module's functions when it is first
// called, on the thread that calls it, and every instance of one compiled
// module shares that code. So the worker that later paints pictures ahead
// first runs the start-up once with the same module (web_warm_up): the
// page's own start-up then finds its code compiled and holds the page up
// far less. A worker slow to answer does not hold the game up for long.
const warmedPainter = (module) => startWorker("paint_worker.js", (data) => data.warm, { module }, 3000);

// A worker that draws the canvas, once it has said that it can (WebGL on an
// OffscreenCanvas); null where the page must draw it itself.
const drawingWorker = () => (canvas.transferControlToOffscreen
  ? startWorker("render_worker.js", (data) => data.canDraw) : Promise.resolve(null));

// Lets the browser paint and take input before the next piece of start-up.
const nextTask = () => new Promise((resolve) => setTimeout(resolve, 0));

async function main() {
  const { download, factory } = await gameDownloads;
  const drawer = drawingWorker();
  // Another tab that plays keeps this one waiting; one that takes the game
  // over later stops this one, which then saves no more.
  let elsewhere = false, onElsewhere = () => {};
  await playHere(() => {
    elsewhere = true;
    onElsewhere();
  });
  timings.asked = performance.now();
  const module = await compileModule(download);
  timings.compiled = performance.now();
  const warmed = await warmedPainter(module);
  timings.warmed = performance.now();
  const { default: createDuskblade } = await factory;
  const mod = await createDuskblade({ instantiateWasm: instantiateFrom(module) });
  timings.module = performance.now();
  await nextTask();
  // The time of one step, at the game's own steps per second.
  const stepMs = 1000 / mod._web_steps_per_second();
  const store = openStore();
  for (const text of store ? store.saves() : [])
    if (putSave(mod, text) === 1) break;
  await nextTask();
  if (mod.ccall("web_start", "number", ["string"], [""]) !== 0) return fail("no first room");
  timings.started = performance.now();
  const worker = await drawer;
  await nextTask();
  // With smooth motion every display frame is drawn, between the last two
  // steps; without it a frame is drawn only when a step has run.
  const { links, smooth } = readSettings(mod);
  // The canvas is drawn by a worker where the browser can hand it over.
  const makeRenderer = () => (worker ? new WorkerRenderer(canvas, worker, fail, () => {
    scale = 0;
    dirty = true;
  }) : new Renderer(canvas));
  let renderer = makeRenderer();
  timings.drawnBy = worker ? "worker" : "page";
  const audio = new GameAudio(mod);
  audio.makeSounds();

  let paused = false, dirty = true, last = performance.now(), backlog = 0, holdFrames = 0;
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
  const updatePause = () => pause(elsewhere || userPaused || settingsOpen || document.hidden || portrait.matches);
  onElsewhere = updatePause;

  function step() {
    const flags = mod._web_step();
    // Only a step that wrote the slot has a save to keep.
    const saved = flags & SAVED ? mod._web_save_taken() : 0;
    if (saved && store && !elsewhere && !store.write(mod.UTF8ToString(saved))) {
      console.error(`duskblade: the browser's storage refused the save (${store.lastError}); the last one is kept`);
      mod._web_save_refused(store.lastError === "full" ? 1 : 0);  // the notice the desktop shows
    }
    for (const [flag, name] of LINKS)
      if (flags & flag) window.open(links[name], "_blank", "noopener,noreferrer");
    if (flags & KEEP_AWAKE && !keepAwake) {
      keepAwake = true;
      requestWakeLock();
    }
    if (flags & NOTICE) console.error(`duskblade: ${mod.UTF8ToString(mod._web_notice())}`);
    if (flags & QUIT) mod.ccall("web_start", "number", ["string"], [""]);  // a page cannot close: start again
    if (flags & HURT && navigator.vibrate) navigator.vibrate(mod._web_rumble_ms());
    if (flags & HIT_PAUSE) holdFrames = mod._web_hit_pause_frames();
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
    tileNext = tileCount = 0;
    uploadPictures();
    timings.painted = performance.now() - began;
    scale = s;
    paintingAhead = true;
    nextGroup = 0;
  }
  // The tiles that the module has handed and the page not yet uploaded: the
  // next one and how many.
  let tileNext = 0, tileCount = 0, tilesHeld = false;
  // Textures for new pages, and the pictures painted since into them, for at
  // most `budget` ms: a frame waits for all, while pictures painted ahead go
  // up a few at a time between frames. Once every one is up, the module lets
  // go of their pixels. True when none is left.
  function uploadPictures(budget = Infinity) {
    for (let i = renderer.pages.length; i < mod._web_page_count(); ++i)
      renderer.addPage(mod._web_page_width(i), mod._web_page_height(i));
    const began = performance.now();
    for (;;) {
      if (tileNext === tileCount) {
        tileNext = 0;
        tileCount = mod._web_new_tiles();
        if (!tileCount) break;
      } else if (performance.now() - began > budget) {
        return false;
      }
      const at = mod._web_tile(tileNext) >> 2, [page, x, y, w, h] = mod.HEAP32.subarray(at, at + 5);
      renderer.putPicture(page, x, y, w, h,
        new Uint8Array(mod.HEAPU8.buffer, mod._web_tile_pixels(tileNext), w * h * 4));
      ++tileNext;
      tilesHeld = true;
    }
    if (tilesHeld) mod._web_release_tiles();
    tilesHeld = false;
    return true;
  }
  // After the first frame the pictures that no frame has shown yet are
  // painted ahead, so that they are ready when needed: by a worker (a second
  // instance of the module), a group at a time, taken in between frames; or,
  // without workers, in what is left of each frame's time.
  let paintingAhead = false;
  const FRAME_BUDGET_MS = 10;
  // How long a task between frames may upload pictures painted ahead.
  const UPLOAD_BUDGET_MS = 4;
  let painter = null, painterFailed = false, inFlight = false, nextGroup = 0;
  function startPainter() {
    if (painterFailed || !warmed) return false;
    painter = warmed;
    painter.onmessage = ({ data }) => {
      if (data.warm) return;  // a warm-up that answered late
      const began = performance.now();
      if (data.scale === scale) {  // not painted for a scale that has gone
        for (const p of data.pieces) {
          const ptr = mod._web_piece_slot(p.id, p.w, p.h, p.width, p.height, p.ax, p.ay, p.edge);
          if (ptr) mod.HEAPU8.set(new Uint8Array(p.pixels), ptr);
        }
        if (mod._web_take_group(data.group)) timings.takenFromWorker = (timings.takenFromWorker || 0) + 1;
      }
      uploadAhead(began);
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
  // Uploads what the worker painted, a few ms a task, then asks for more.
  function uploadAhead(began = performance.now()) {
    const done = uploadPictures(UPLOAD_BUDGET_MS);
    timings.longestTakeIn = Math.max(timings.longestTakeIn || 0, performance.now() - began);
    if (!done) return setTimeout(uploadAhead, 0);
    inFlight = false;
    requestGroup();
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

  // The view's place on the canvas, from the module, which lays out the view
  // and the controls for the canvas's size and the screen's safe area.
  const fit = () => {
    const { w, h } = pixelSize(canvas);
    return renderer.resize(w, h);
  };
  fit();
  const safeArea = document.getElementById("safe-area");
  function fitScreen() {
    const dpr = renderer.width / Math.max(1, canvas.clientWidth);
    const inset = safeArea ? getComputedStyle(safeArea) : null;
    const px = (side) => (inset ? parseFloat(inset[side]) || 0 : 0) * dpr;
    mod._web_screen(renderer.width, renderer.height, dpr,
      px("paddingLeft"), px("paddingTop"), px("paddingRight"), px("paddingBottom"));
  }
  function viewBox() {
    const at = mod._web_view_box() >> 3;
    const [x, y, w, h] = mod.HEAPF64.subarray(at, at + 4);
    return { x, y, w, h };
  }
  fitScreen();

  function draw() {
    const box = viewBox();
    const want = scaleFor(box.w);
    if (want !== wantedScale) {
      wantedScale = want;
      resizedAt = performance.now();
    }
    if (!scale || (want !== scale && performance.now() - resizedAt > 250)) paintPictures(want);
    const began = performance.now();
    const batches = mod._web_frame(userPaused ? 1 : 0, smooth ? backlog / stepMs : 1);
    uploadPictures();
    if (batches < 0) return null;  // pictures still to paint: the last frame stays a little longer
    const b = new Int32Array(mod.HEAP32.buffer, mod._web_frame_batches(), batches * 4);
    const vertexCount = batches ? b[b.length - 2] + b[b.length - 1] : 0;
    const composed = performance.now();
    renderer.draw(new Float32Array(mod.HEAPF32.buffer, mod._web_frame_vertices(), vertexCount * 8), b, box,
      mod._web_frame_clipped());
    dirty = false;
    if (trace.length < traceLength)
      trace.push({ ms: performance.now(), steps: mod._web_steps(), between: smooth ? backlog / stepMs : 1,
        heroX: mod._web_hero_x() });
    return { compose: composed - began, gl: performance.now() - composed };
  }

  function frame(now) {
    requestAnimationFrame(frame);
    const began = performance.now();
    let elapsed = now - last;
    last = now;
    if (elapsed > STALL_MS || elapsed < 0) elapsed = stepMs;
    // A hit pause holds the steps for a few frames; the clock goes on.
    if (holdFrames > 0) {
      --holdFrames;
      elapsed = 0;
    }
    if (!paused) backlog += elapsed;
    for (let n = 0; backlog >= stepMs && n < MAX_STEPS_PER_FRAME && holdFrames === 0; ++n) {
      step();
      backlog -= stepMs;
    }
    backlog = Math.min(backlog, stepMs);
    if (fit()) {
      fitScreen();
      dirty = true;
    }
    if (smooth && !paused) dirty = true;
    if (mod._web_feel_frames() > 0) dirty = true;
    let drawn = null;
    if (dirty) {
      const stepped = performance.now();
      const parts = draw();
      if (!parts) return;
      if (!firstFrameAt) {
        firstFrameAt = performance.now();
        document.getElementById("loading")?.classList.add("done");
        // The copies for playing offline are fetched once the game shows.
        if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").catch(() => {});
      }
      drawn = { step: stepped - began, ...parts };
    }
    const ahead = paintAhead(began);
    if (drawn) {
      frameMs.push({ total: performance.now() - began, ...drawn, ahead });
      if (frameMs.length > 300) frameMs.shift();
    }
  }

  // ---- the settings page: the buttons' size, opacity and hand, applied as
  // they change and kept in the browser's storage; the game waits meanwhile.
  let settingsOpen = false;
  const prefs = (() => {
    try {
      return window.localStorage;
    } catch {
      return null;  // storage turned off: the settings last as long as the page
    }
  })();
  let controls = readControls(prefs);
  const applyControls = () => {
    mod._web_controls(controls.size, controls.opacity, controls.leftHanded ? 1 : 0);
    dirty = true;
  };
  applyControls();
  const dialog = document.getElementById("settings");
  const field = (id) => document.getElementById(id);
  function showControls() {
    field("size").value = controls.size;
    field("opacity").value = controls.opacity;
    field("left-handed").checked = controls.leftHanded;
    field("size-value").textContent = `${controls.size} %`;
    field("opacity-value").textContent = `${controls.opacity} %`;
  }
  function openSettings() {
    if (!dialog || settingsOpen) return;
    settingsOpen = true;
    showControls();
    updatePause();
    dialog.showModal();
  }
  dialog?.addEventListener("input", () => {
    controls = { size: Number(field("size").value), opacity: Number(field("opacity").value),
      leftHanded: field("left-handed").checked };
    showControls();
    applyControls();
    if (prefs && !writeControls(prefs, controls)) console.error("duskblade: the browser's storage refused the settings");
  });
  dialog?.addEventListener("close", () => {
    settingsOpen = false;
    updatePause();
  });

  // ---- input: fingers and the mouse's left button as touch sources, at
  // their places in the canvas's pixels
  function pixelsOf(e) {
    const r = canvas.getBoundingClientRect(), k = renderer.width / Math.max(1, r.width);
    return { x: (e.clientX - r.left) * k, y: (e.clientY - r.top) * k };
  }
  const togglePause = () => {
    userPaused = !userPaused;
    dirty = true;
    updatePause();
  };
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
    if (e.pointerType === "mouse" && e.button !== 0) return;
    const p = pixelsOf(e);
    // The pause button works while paused too; the game's touches only while it runs.
    const own = mod._web_page_button(p.x, p.y);
    if (own === 1) return togglePause();
    if (own === 2) return openSettings();
    if (paused) return;
    if (!mod._web_touch(e.pointerType === "mouse" ? MOUSE : FINGER, e.pointerId, 0, p.x, p.y)) return;
    pointers.add(e.pointerId);
    canvas.setPointerCapture?.(e.pointerId);
  });
  canvas.addEventListener("pointermove", (e) => {
    if (!pointers.has(e.pointerId)) return;
    const p = pixelsOf(e);
    mod._web_touch(e.pointerType === "mouse" ? MOUSE : FINGER, e.pointerId, 1, p.x, p.y);
  });
  const up = (e) => {
    if (!pointers.delete(e.pointerId)) return;
    mod._web_touch(e.pointerType === "mouse" ? MOUSE : FINGER, e.pointerId, 2, 0, 0);
  };
  canvas.addEventListener("pointerup", up);
  canvas.addEventListener("pointercancel", up);
  canvas.addEventListener("contextmenu", (e) => e.preventDefault());
  // No pinch or double-tap zoom on the game itself (touch-action stops the rest).
  canvas.addEventListener("dblclick", (e) => e.preventDefault());
  for (const type of ["gesturestart", "gesturechange"]) document.addEventListener(type, (e) => e.preventDefault());
  // A phone may take the GPU's memory back while the page is away; once the
  // context returns, everything is set up and painted anew.
  canvas.addEventListener("webglcontextlost", (e) => e.preventDefault());
  canvas.addEventListener("webglcontextrestored", () => {
    renderer = makeRenderer();
    scale = 0;
    dirty = true;
  });
  const onKey = (down) => (e) => {
    if (e.repeat) return;
    if (down && e.code === "KeyM") return audio.toggleMute();
    if (down && e.code === "KeyP") return togglePause();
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
    // Where the hero is drawn in a frame t of the way between the last two steps.
    heroBetween(t) {
      mod._web_frame(0, t);
      return mod._web_hero_x();
    },
    run(line) {
      const code = mod.ccall("web_run_line", "number", ["string"], [line]);
      dirty = true;
      return { code, output: mod.UTF8ToString(mod._web_output()) };
    },
    showEveryEffect: () => mod._web_show_every_effect(),
    notice: () => mod.UTF8ToString(mod._web_notice_shown()),
    // The mean cost in ms of the page's step and the module's step alone over
    // n steps, and of composing a frame and drawing it over n frames of the
    // world as it is now (for the benchmark of the overhead around the step).
    async stepCost(n = 300) {
      const mean = (f) => {
        const t0 = performance.now();
        for (let i = 0; i < n; ++i) f();
        return (performance.now() - t0) / n;
      };
      const parts = [0, 0, 0];
      const composeMs = mean(() => {
        mod._web_frame(0);
        const at = mod._web_frame_parts() >> 3;
        for (let i = 0; i < 3; ++i) parts[i] += mod.HEAPF64[at + i] / n;
      });
      const box = viewBox();
      const batches = mod._web_frame(0);
      const b = new Int32Array(mod.HEAP32.buffer, mod._web_frame_batches(), batches * 4);
      const vertexCount = batches ? b[b.length - 2] + b[b.length - 1] : 0;
      // What a frame's drawing costs the page's thread (the GL calls, or the
      // message to the drawing worker), and the GL calls wherever they run.
      // One frame at a time, as frames come, so that the worker's buffers come back between them.
      let drawMs = 0;
      for (let i = 0; i < n; ++i) {
        const t0 = performance.now();
        renderer.draw(new Float32Array(mod.HEAPF32.buffer, mod._web_frame_vertices(), vertexCount * 8), b, box,
          mod._web_frame_clipped());
        drawMs += (performance.now() - t0) / n;
        await renderer.settled();
      }
      const glMs = await renderer.drawCost(n);
      return { compose: composeMs, composeParts: { list: parts[0], controls: parts[1], quads: parts[2] },
        draw: drawMs, gl: glMs, drawnBy: timings.drawnBy, vertices: vertexCount, page: mean(step),
        module: mean(() => mod._web_step()) };
    },
    links: () => ({ ...links }),
    audio: () => ({ state: audio.context ? audio.context.state : "none", bankReady: audio.bankReady,
      peak: audio.peak, callbackMs: audio.callbackMs.slice() }),
    // Where a button (by its sprite, or "pause") is on the page, in CSS
    // pixels: {x, y, w, h}, or null when it is not on the screen.
    buttonPlace(sprite) {
      const ptr = mod.ccall("web_button_place", "number", ["string"], [sprite]);
      if (!ptr) return null;
      const r = canvas.getBoundingClientRect(), k = r.width / renderer.width;
      const [x, y, w, h] = mod.HEAPF64.subarray(ptr >> 3, (ptr >> 3) + 4);
      return { x: r.left + x * k, y: r.top + y * k, w: w * k, h: h * k };
    },
    buttonCentre(sprite) {
      const p = this.buttonPlace(sprite);
      return p && { x: p.x + p.w / 2, y: p.y + p.h / 2 };
    },
    openSettings: () => openSettings(),
    // The drawing context lost and back; resolves once it is back.
    loseContext: () => renderer.loseContext(),
    viewPlace() {
      const r = canvas.getBoundingClientRect(), k = r.width / renderer.width, box = viewBox();
      return { x: r.left + box.x * k, y: r.top + box.y * k, w: box.w * k, h: box.h * k };
    },
    // The canvas as drawn now, RGBA from the top row, base64.
    async snapshot() {
      if (fit()) fitScreen();
      while (!draw());  // every picture of the frame painted
      const { width, height, data } = await renderer.readPixels();
      let text = "";
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
      return { width, height, data: btoa(text) };
    },
  };
  step();  // the first frame shows the first room, not an empty list
  requestAnimationFrame(frame);
}

main().catch((e) => fail(e.message || String(e)));
