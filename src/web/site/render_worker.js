// Draws the game's canvas away from the page's thread. It first tells the
// page whether it can (WebGL on an OffscreenCanvas); the page then hands the
// canvas over and sends the Renderer's calls as messages (see WorkerRenderer
// in gl.js); readPixels, drawCost, loseContext and settled
// answer with their id.
import { Renderer } from "./gl.js";

let canvas = null, renderer = null;

function begin() {
  try {
    renderer = new Renderer(canvas);
  } catch (e) {
    postMessage({ failed: e.message || String(e) });
  }
}

onmessage = ({ data }) => {
  if (data.call === "start") {
    canvas = data.canvas;
    // A lost context comes back empty: the page sends every picture again.
    canvas.addEventListener("webglcontextlost", (e) => e.preventDefault());
    canvas.addEventListener("webglcontextrestored", () => {
      begin();
      postMessage({ restored: true });
    });
    return begin();
  }
  if (!renderer) return;
  if (data.call === "settled") return postMessage({ id: data.id });
  // The frame before this one's vertices go back to the page to be filled again.
  const before = data.call === "draw" ? renderer.last?.[0].buffer : null;
  const value = renderer[data.call](...(data.args || []));
  if (before && before.byteLength) postMessage({ spare: before }, [before]);
  if (data.id)
    Promise.resolve(value).then((v) => postMessage({ id: data.id, value: v }, v?.data ? [v.data.buffer] : []));
};

let canDraw = false;
try {
  canDraw = typeof OffscreenCanvas !== "undefined" && !!new OffscreenCanvas(1, 1).getContext("webgl");
} catch {
  canDraw = false;
}
postMessage({ canDraw });
