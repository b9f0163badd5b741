// The scenario runner compiled to WebAssembly runs every scenario script under
// node and must give what the native program gives: the same exit code, the
// same printed lines and messages, and the same --dump, byte for byte.
import { test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { nativeProgram, scenarios, wasmRunner } from "./paths.mjs";

function run(command, args, script) {
  const dir = mkdtempSync(join(tmpdir(), "duskblade-"));
  try {
    const dump = join(dir, "dump.json");
    const r = spawnSync(command, [...args, "--headless", "--script", script, "--dump", dump,
      "--save-dir", join(dir, "saves")], { encoding: "utf8" });
    let text = "";
    try { text = readFileSync(dump, "utf8"); } catch { /* no dump: compared as empty */ }
    return { code: r.status, stdout: r.stdout, stderr: r.stderr, dump: text };
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
}

const native = nativeProgram();
const scripts = readdirSync(scenarios).filter((f) => f.endsWith(".txt")).sort();

test("there are scenario scripts to compare", () => assert.ok(scripts.length > 0));

for (const name of scripts) {
  test(`wasm runs ${name} as the native build does`, () => {
    const script = join(scenarios, name);
    const a = run(native, [], script);
    const b = run(process.execPath, [wasmRunner], script);
    assert.equal(b.code, a.code, b.stderr);
    assert.equal(b.stdout, a.stdout);
    assert.equal(b.stderr, a.stderr);
    assert.ok(a.dump.length > 0, "the native build wrote a dump");
    assert.ok(b.dump === a.dump, "the dumps differ");
  });
}

// Scripts that fail, or cannot be read, end the same way in both builds.
const broken = [
  ["a failing expect", "room arena\nexpect hp = 5\n"],
  ["an unknown object", "room arena\nspawn mar0 1 1\n"],
];
for (const [what, text] of broken) {
  test(`wasm ends a script with ${what} as the native build does`, () => {
    const dir = mkdtempSync(join(tmpdir(), "duskblade-"));
    try {
      const script = join(dir, "s.txt");
      writeFileSync(script, text);
      const a = run(native, [], script);
      const b = run(process.execPath, [wasmRunner], script);
      assert.notEqual(a.code, 0);
      assert.deepEqual(b, a);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  });
}
