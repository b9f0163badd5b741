// Paints the game's pictures away from the page's thread: a second instance
// of the game module, made from the module that the page compiled, first runs
// the start-up once (web_warm_up, so that the page finds that code compiled),
// then is set up at the page's scale and paints the group of pictures that
// each message names, posting their pixels and places back.
import createDuskblade from "./duskblade_web.mjs";

let ready = null, scale = 0;

onmessage = async ({ data }) => {
  if (data.module) {
    ready = createDuskblade({
      instantiateWasm(imports, done) {
        WebAssembly.instantiate(data.module, imports).then((instance) => done(instance, data.module));
        return {};
      },
    });
    (await ready)._web_warm_up();
    postMessage({ warm: true });
    return;
  }
  const mod = await (ready ||= createDuskblade());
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
