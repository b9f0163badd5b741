// Drawing in the page with WebGL: the atlas pages become textures, each picture
// is put into its page once it is painted, and a frame is the module's quads
// (two triangles a draw, in screen units) drawn in batches by page and blend,
// scaled into the letterboxed view, which clips the room; the rest of the
// canvas stays black but for the controls that the layout put there.
// Colours are premultiplied, as the pages are.
//
// Where the browser can, the canvas is handed to a worker that draws
// (WorkerRenderer and render_worker.js): the page's thread then only sends
// each frame's quads, and neither the GL calls nor a software compositor's
// read-back of every frame hold it up.

const VERTEX = `
attribute vec2 a_pos;
attribute vec2 a_uv;
attribute vec4 a_colour;
uniform vec4 u_map;
varying vec2 v_uv;
varying vec4 v_colour;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = vec4(a_pos * u_map.xy + u_map.zw, 0.0, 1.0);
}`;
const FRAGMENT = `
precision mediump float;
varying vec2 v_uv;
varying vec4 v_colour;
uniform sampler2D u_page;
void main() { gl_FragColor = texture2D(u_page, v_uv) * v_colour; }`;

const FLOATS_PER_VERTEX = 8;
const SCREEN_WIDTH = 1000;

function shader(gl, type, source) {
  const s = gl.createShader(type);
  gl.shaderSource(s, source);
  gl.compileShader(s);
  if (!gl.getShaderParameter(s, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(s));
  return s;
}

export class Renderer {
  constructor(canvas) {
    const gl = canvas.getContext("webgl", { alpha: false, antialias: false, premultipliedAlpha: true });
    if (!gl) throw new Error("this browser has no WebGL");
    this.canvas = canvas;
    this.gl = gl;
    const program = gl.createProgram();
    gl.attachShader(program, shader(gl, gl.VERTEX_SHADER, VERTEX));
    gl.attachShader(program, shader(gl, gl.FRAGMENT_SHADER, FRAGMENT));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
    gl.useProgram(program);
    this.map = gl.getUniformLocation(program, "u_map");
    gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
    const stride = FLOATS_PER_VERTEX * 4;
    for (const [name, size, offset] of [["a_pos", 2, 0], ["a_uv", 2, 8], ["a_colour", 4, 16]]) {
      const at = gl.getAttribLocation(program, name);
      gl.enableVertexAttribArray(at);
      gl.vertexAttribPointer(at, size, gl.FLOAT, false, stride, offset);
    }
    gl.enable(gl.BLEND);
    this.pages = [];
    this.maxTextureSize = gl.getParameter(gl.MAX_TEXTURE_SIZE);
  }

  get width() { return this.canvas.width; }
  get height() { return this.canvas.height; }

  // Gives the canvas w by h pixels; true when that changed them.
  resize(w, h) {
    if (this.canvas.width === w && this.canvas.height === h) return false;
    this.canvas.width = w;
    this.canvas.height = h;
    return true;
  }

  // Lets go of every texture: the pages of new pictures follow.
  reset() {
    for (const t of this.pages) this.gl.deleteTexture(t);
    this.pages = [];
  }

  // A texture for the next page, clear until pictures are put into it.
  addPage(width, height) {
    const gl = this.gl;
    const t = gl.createTexture();
    gl.bindTexture(gl.TEXTURE_2D, t);
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, null);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
    this.pages.push(t);
  }

  // Puts a picture's premultiplied RGBA bytes at (x, y) of a page.
  putPicture(page, x, y, width, height, pixels) {
    const gl = this.gl;
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.bindTexture(gl.TEXTURE_2D, this.pages[page]);
    gl.texSubImage2D(gl.TEXTURE_2D, 0, x, y, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
  }

  // Draws a frame: vertices (Float32Array) and batches (Int32Array of page,
  // blend, first vertex, count) into the box, in canvas pixels: the first
  // `clipped` batches inside the box only, the rest (the controls at the
  // screen's sides) wherever they fall.
  draw(vertices, batches, box, clipped = batches.length / 4) {
    this.last = [vertices, batches, box, clipped];
    const gl = this.gl, cw = this.canvas.width, ch = this.canvas.height;
    gl.viewport(0, 0, cw, ch);
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    // Screen units into clip space through the letterbox.
    const k = box.w / SCREEN_WIDTH;
    gl.uniform4f(this.map, (2 * k) / cw, (-2 * k) / ch, (2 * box.x) / cw - 1, 1 - (2 * box.y) / ch);
    gl.bufferData(gl.ARRAY_BUFFER, vertices, gl.STREAM_DRAW);
    gl.enable(gl.SCISSOR_TEST);
    gl.scissor(box.x, ch - box.y - box.h, box.w, box.h);
    for (let i = 0; i < batches.length; i += 4) {
      if (i === clipped * 4) gl.disable(gl.SCISSOR_TEST);
      const texture = this.pages[batches[i]];
      if (!texture) continue;
      gl.bindTexture(gl.TEXTURE_2D, texture);
      if (batches[i + 1] === 1) gl.blendFunc(gl.ONE, gl.ONE);  // additive light
      else gl.blendFunc(gl.ONE, gl.ONE_MINUS_SRC_ALPHA);
      gl.drawArrays(gl.TRIANGLES, batches[i + 2], batches[i + 3]);
    }
    gl.disable(gl.SCISSOR_TEST);
  }

  // Loses the GL context and gets it back, as a phone may take the GPU's
  // memory back (for tests); resolves once the context has returned.
  loseContext() {
    const canvas = this.canvas, lose = this.gl.getExtension("WEBGL_lose_context");
    if (!lose) return Promise.resolve(false);
    return new Promise((resolve) => {
      // Restoring waits for the lost event's end, and whoever restores for the restored one's.
      canvas.addEventListener("webglcontextlost", () => setTimeout(() => lose.restoreContext(), 0), { once: true });
      canvas.addEventListener("webglcontextrestored", () => setTimeout(() => resolve(true), 0), { once: true });
      lose.loseContext();
    });
  }

  // The mean time in ms of the GL calls that draw the last frame, over n
  // draws (for the page's benchmark); the GPU's share is waited for after.
  drawCost(n) {
    if (!this.last) return 0;
    const began = performance.now();
    for (let i = 0; i < n; ++i) this.draw(...this.last);
    const ms = (performance.now() - began) / n;
    this.readPixels();
    return ms;
  }

  // Resolves once every call so far has been carried out (at once here).
  settled() { return Promise.resolve(); }

  // The last frame's pixels as RGBA rows from the top (for tests): drawn
  // again, as a canvas keeps a frame only until the browser has shown it.
  readPixels() {
    if (this.last) this.draw(...this.last);
    const gl = this.gl, w = this.canvas.width, h = this.canvas.height;
    const flipped = new Uint8Array(w * h * 4), out = new Uint8Array(w * h * 4);
    gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, flipped);
    for (let y = 0; y < h; ++y) out.set(flipped.subarray((h - 1 - y) * w * 4, (h - y) * w * 4), y * w * 4);
    return { width: w, height: h, data: out };
  }
}

// The canvas's size in pixels for its size on the page.
export function pixelSize(canvas) {
  const dpr = window.devicePixelRatio || 1;
  return { w: Math.max(1, Math.round(canvas.clientWidth * dpr)), h: Math.max(1, Math.round(canvas.clientHeight * dpr)) };
}

// A Renderer in render_worker.js (a worker that said it can draw), with the
// same calls: each one is a message, and what a frame needs from the module's
// memory goes along as a copy. readPixels and drawCost answer with a promise.
// onRestored is called when the worker's canvas lost its context and got it
// back: every texture is gone.
export class WorkerRenderer {
  constructor(canvas, worker, onFailed, onRestored) {
    const offscreen = canvas.transferControlToOffscreen();
    this.worker = worker;
    this.worker.onerror = (e) => onFailed(e.message || "the drawing worker failed");
    this.replies = new Map();
    this.asked = 0;
    this.worker.onmessage = ({ data }) => {
      if (data.failed) return onFailed(data.failed);
      if (data.spare) return this.spare.push(data.spare);
      if (data.restored) {
        this.pages = [];
        return onRestored();
      }
      this.replies.get(data.id)?.(data.value);
      this.replies.delete(data.id);
    };
    this.width = offscreen.width;
    this.height = offscreen.height;
    this.pages = [];  // only their number counts here
    this.spare = [];  // vertex buffers back from the worker
    this.worker.postMessage({ call: "start", canvas: offscreen }, [offscreen]);
  }

  ask(call, ...args) {
    const id = ++this.asked;
    return new Promise((resolve) => {
      this.replies.set(id, resolve);
      this.worker.postMessage({ call, args, id });
    });
  }

  resize(w, h) {
    if (this.width === w && this.height === h) return false;
    this.width = w;
    this.height = h;
    this.worker.postMessage({ call: "resize", args: [w, h] });
    return true;
  }

  reset() {
    this.pages = [];
    this.worker.postMessage({ call: "reset", args: [] });
  }

  addPage(width, height) {
    this.pages.push(null);
    this.worker.postMessage({ call: "addPage", args: [width, height] });
  }

  putPicture(page, x, y, width, height, pixels) {
    const copy = pixels.slice();
    this.worker.postMessage({ call: "putPicture", args: [page, x, y, width, height, copy] }, [copy.buffer]);
  }

  // A frame's vertices go in a buffer that the worker gave back after an
  // earlier frame, when one is big enough: no new memory every frame.
  draw(vertices, batches, box, clipped = batches.length / 4) {
    let buffer = this.spare.pop();
    if (!buffer || buffer.byteLength < vertices.byteLength)
      buffer = new ArrayBuffer(Math.max(1 << 16, 2 ** Math.ceil(Math.log2(Math.max(1, vertices.byteLength)))));
    const v = new Float32Array(buffer, 0, vertices.length);
    v.set(vertices);
    const b = batches.slice();
    this.worker.postMessage({ call: "draw", args: [v, b, box, clipped] }, [buffer, b.buffer]);
  }

  readPixels() { return this.ask("readPixels"); }
  settled() { return this.ask("settled"); }
  loseContext() { return this.ask("loseContext"); }
  drawCost(n) { return this.ask("drawCost", n); }
}
