// Where the tests find the builds: the native program (DUSKBLADE_NATIVE, else
// the release or the debug build) and the WebAssembly build folders.
import { existsSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const scenarios = join(root, "tests", "scenarios");
export const wasmRunner = join(root, "build", "wasm", "duskblade.js");
export const site = join(root, "build", "web");

export function nativeProgram() {
  const candidates = [process.env.DUSKBLADE_NATIVE, join(root, "build", "release", "duskblade"),
    join(root, "build", "debug", "duskblade")];
  const found = candidates.find((p) => p && existsSync(p));
  if (!found) throw new Error("no native duskblade: build it or set DUSKBLADE_NATIVE");
  return found;
}
