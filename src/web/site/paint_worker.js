// Paints the game's pictures away from the page's thread: a second instance of
// the game module, set up at the page's scale, paints the group of pictures
// that each message names and posts their pixels and places back.
import createDuskblade from "./duskblade_web.mjs";

const ready = createDuskblade();
let scale = 0;

onmessage = async ({ data }) => {
  const mod = await ready;
  if (data.scale !== scale) {
    mod._web_worker_prepare(data.scale);
    scale = data.scale;
  }
  const count = mod._web_worker_paint(data.group);
  const pieces = [], transfer = [];
  for (let i = 0; i < count; ++i) {
    const at = mod._web_worker_piece(i) >> 3;
    const [id, w, h, width, height, ax, ay, edge] = mod.HEAPF64.subarray(at, at + 8);
    const ptr = mod._web_worker_piece_pixels(i);
    const pixels = ptr && w * h ? mod.HEAPU8.slice(ptr, ptr + w * h * 4).buffer : new ArrayBuffer(0);
    pieces.push({ id, w, h, width, height, ax, ay, edge, pixels });
    transfer.push(pixels);
  }
  postMessage({ scale: data.scale, group: data.group, pieces }, transfer);
};
