// Encodes raw RGBA rows as a PNG file with node's zlib.
//   node png.mjs WIDTH HEIGHT IN.rgba OUT.png
import { readFileSync, writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, "latin1");
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

const [width, height, input, output] = process.argv.slice(2);
const w = Number(width), h = Number(height), rgba = readFileSync(input);
if (!(w > 0 && h > 0) || rgba.length !== w * h * 4) {
  console.error(`png.mjs: ${input} is not ${width}x${height} RGBA`);
  process.exit(2);
}
const rows = Buffer.alloc(h * (w * 4 + 1));
for (let y = 0; y < h; ++y) rgba.copy(rows, y * (w * 4 + 1) + 1, y * w * 4, (y + 1) * w * 4);
const header = Buffer.alloc(13);
header.writeUInt32BE(w, 0);
header.writeUInt32BE(h, 4);
header.set([8, 6, 0, 0, 0], 8);  // 8-bit RGBA, no interlace
writeFileSync(output, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
  chunk("IDAT", deflateSync(rows, { level: 9 })), chunk("IEND", Buffer.alloc(0))]));
