// The site's own server: it sends the .br or .gz copy to a browser that takes
// it (and the plain file to one that does not), says how long to keep each
// file, answers a repeat with 304, and stays inside its folder on 127.0.0.1.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { request } from "node:http";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { accepted, serve } from "../../tools/web/serve.mjs";
import { site } from "./paths.mjs";

let server;
before(async () => { server = await serve(site); });
after(async () => { await server.close(); });

// A GET of path with these headers: status, headers and the body's bytes.
function get(path, headers = {}) {
  return new Promise((resolve, reject) => {
    const req = request(new URL(path, server.url), { headers }, (res) => {
      const parts = [];
      res.on("data", (c) => parts.push(c));
      res.on("end", () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(parts) }));
    });
    req.on("error", reject);
    req.end();
  });
}

test("each browser gets the copy it takes, and every copy is the file", async () => {
  const plain = readFileSync(join(site, "duskblade_web.wasm"));
  const cases = [
    ["gzip, deflate, br", "br", brotliDecompressSync],
    ["gzip", "gzip", gunzipSync],
    ["br;q=0, gzip;q=0.8", "gzip", gunzipSync],
    ["", undefined, (b) => b],
  ];
  for (const [takes, sent, decode] of cases) {
    const r = await get("/duskblade_web.wasm", { "accept-encoding": takes });
    assert.equal(r.status, 200, takes);
    assert.equal(r.headers["content-encoding"], sent, takes);
    assert.equal(r.headers["content-type"], "application/wasm");
    assert.equal(r.headers.vary, "Accept-Encoding");
    assert.ok(decode(r.body).equals(plain), `the ${sent || "plain"} body is the module`);
  }
});

test("the page and its worker are checked on every visit, the rest kept a day; a repeat gets 304", async () => {
  for (const [path, cache] of [["/", "no-cache"], ["/sw.js", "no-cache"], ["/main.js", "public, max-age=86400"]]) {
    const r = await get(path, { "accept-encoding": "br" });
    assert.equal(r.headers["cache-control"], cache, path);
    const again = await get(path, { "accept-encoding": "br", "if-none-match": r.headers.etag });
    assert.equal(again.status, 304, path);
  }
  assert.match((await get("/")).headers["content-type"], /^text\/html/);
});

test("nothing outside the folder, nothing missing", async () => {
  assert.equal((await get("/../package.json")).status, 404);  // the URL's own parsing keeps it inside
  assert.equal((await get("/..%2f..%2fetc/passwd")).status, 403);  // a slash the URL does not see
  assert.equal((await get("/no-such-file.js")).status, 404);
  assert.ok(server.url.startsWith("http://127.0.0.1:"));
});

test("Accept-Encoding is read as browsers write it", () => {
  assert.deepEqual([...accepted("gzip, deflate, br")], ["gzip", "deflate", "br"]);
  assert.deepEqual([...accepted("br;q=0, gzip;q=1.0")], ["gzip"]);
  assert.deepEqual([...accepted(undefined)], []);
});
