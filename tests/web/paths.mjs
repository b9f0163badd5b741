// Where the tests find the builds: the native program (DUSKBLADE_NATIVE, else
// the newer of the release and the debug build) and the WebAssembly build folders.
import { existsSync, statSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const scenarios = join(root, "tests", "scenarios");
export const wasmRunner = join(root, "build", "wasm", "duskblade.js");
export const site = join(root, "build", "web");

export function nativeProgram() {
  if (process.env.DUSKBLADE_NATIVE) return process.env.DUSKBLADE_NATIVE;
  const found = ["release", "debug"].map((b) => join(root, "build", b, "duskblade")).filter((p) => existsSync(p))
    .sort((a, b) => statSync(b).mtimeMs - statSync(a).mtimeMs);
  if (!found.length) throw new Error("no native duskblade: build it or set DUSKBLADE_NATIVE");
  return found[0];
}
