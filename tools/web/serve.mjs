// A small static server for the built site, on the loopback address only. A
// browser that takes brotli or gzip gets the .br or .gz copy that the build
// put beside a file; the page, the service worker and the manifest are checked
// anew on every visit, the rest is kept a day (the service worker keeps the
// game itself under a version of its own).
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { existsSync, statSync } from "node:fs";
import { extname, join, normalize, sep } from "node:path";
import { pathToFileURL } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".css": "text/css", ".wasm": "application/wasm", ".png": "image/png",
  ".webmanifest": "application/manifest+json", ".json": "application/json",
};
const FRESH = new Set(["index.html", "sw.js", "manifest.webmanifest"]);
const ENCODINGS = [["br", ".br"], ["gzip", ".gz"]];

// The encodings that an Accept-Encoding header takes (those with q > 0).
export function accepted(header) {
  const out = new Set();
  for (const part of String(header || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) out.add(name);
  }
  return out;
}

async function fileOf(path) {
  try {
    const s = await stat(path);
    return s.isFile() ? s : null;
  } catch {
    return null;
  }
}

// Serves `folder` on 127.0.0.1 at `port` (0 for a free one).
export async function serve(folder, port = 0) {
  const root = normalize(folder);
  const server = createServer(async (req, res) => {
    if (req.method !== "GET" && req.method !== "HEAD") return res.writeHead(405).end();
    let path;
    try {
      path = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
    } catch {
      return res.writeHead(400).end();
    }
    const file = normalize(join(root, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(root + sep)) return res.writeHead(403).end();
    const plain = await fileOf(file);
    if (!plain) return res.writeHead(404).end();
    const name = file.slice(root.length + 1);
    const headers = {
      "content-type": TYPES[extname(file)] || "application/octet-stream",
      "cache-control": FRESH.has(name) ? "no-cache" : "public, max-age=86400",
      "vary": "Accept-Encoding",
      "x-content-type-options": "nosniff",
    };
    let body = file, size = plain.size, tag = `${plain.size}-${plain.mtimeMs}`;
    const takes = accepted(req.headers["accept-encoding"]);
    for (const [encoding, suffix] of ENCODINGS) {
      const copy = takes.has(encoding) && !name.endsWith(suffix) ? await fileOf(file + suffix) : null;
      if (!copy) continue;
      body = file + suffix, size = copy.size, tag += `-${encoding}`;
      headers["content-encoding"] = encoding;
      break;
    }
    headers.etag = `"${tag}"`;
    if (req.headers["if-none-match"] === headers.etag) return res.writeHead(304, headers).end();
    headers["content-length"] = String(size);
    res.writeHead(200, headers);
    if (req.method === "HEAD") return res.end();
    res.end(await readFile(body));
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((r) => { server.closeAllConnections?.(); server.close(r); }),
  };
}

// As a program:  node serve.mjs DIR PORT
if (import.meta.url === pathToFileURL(process.argv[1] || "").href) {
  const [dir, port] = process.argv.slice(2);
  const number = Number(port);
  if (!dir || !existsSync(dir) || !statSync(dir).isDirectory() || !Number.isInteger(number) || number < 0 ||
      number > 65535) {
    console.error("serve-web: usage: tools/serve-web DIR PORT (a folder, and a port from 0 to 65535)");
    process.exit(2);
  }
  serve(dir, number).then(({ url }) => console.log(`serving ${dir} at ${url}`), (e) => {
    console.error(`serve-web: cannot listen on 127.0.0.1:${number} (${e.message})`);
    process.exit(2);
  });
}
