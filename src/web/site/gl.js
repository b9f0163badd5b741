// Drawing in the page with WebGL: the atlas pages become textures, each picture
// is put into its page once it is painted, and a frame is the module's quads
// (two triangles a draw, in screen units) drawn in batches by page and blend,
// scaled into the letterboxed view, which clips the room; the rest of the
// canvas stays black but for the controls that the layout put there.
// Colours are premultiplied, as the pages are.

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

  // Matches the canvas's pixels to its size on the page; true when it changed.
  fit() {
    const dpr = window.devicePixelRatio || 1;
    const w = Math.max(1, Math.round(this.canvas.clientWidth * dpr));
    const h = Math.max(1, Math.round(this.canvas.clientHeight * dpr));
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

  // The canvas's pixels as RGBA rows from the top (for tests).
  readPixels() {
    const gl = this.gl, w = this.canvas.width, h = this.canvas.height;
    const flipped = new Uint8Array(w * h * 4), out = new Uint8Array(w * h * 4);
    gl.readPixels(0, 0, w, h, gl.RGBA, gl.UNSIGNED_BYTE, flipped);
    for (let y = 0; y < h; ++y) out.set(flipped.subarray((h - 1 - y) * w * 4, (h - y) * w * 4), y * w * 4);
    return { width: w, height: h, data: out };
  }
}
