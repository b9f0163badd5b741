// The page's plain modules under node: the save slot's two keys in a stand-in
// for the browser's storage, the buttons' settings, and the keys' names.
import { test } from "node:test";
import assert from "node:assert/strict";
import { DEFAULTS, readControls, writeControls } from "../../src/web/site/controls.js";
import { keyOf } from "../../src/web/site/keys.js";
import { SlotStore } from "../../src/web/site/storage.js";

class FakeStorage {
  constructor() { this.items = new Map(); this.refuse = false; }
  getItem(k) { return this.items.has(k) ? this.items.get(k) : null; }
  setItem(k, v) {
    if (this.refuse) throw new Error("QuotaExceededError");
    this.items.set(k, String(v));
  }
}

test("saves take turns between two keys and read newest first", () => {
  const storage = new FakeStorage();
  const store = new SlotStore(storage);
  assert.deepEqual(store.saves(), []);
  for (const text of ["one", "two", "three"]) assert.ok(store.write(text));
  assert.equal(storage.items.size, 2);
  assert.deepEqual(store.saves(), ["three", "two"]);
});

test("a save cut short or refused never costs the last good one", () => {
  const cases = [
    ["cut in half", (s, key) => s.items.set(key, s.items.get(key).slice(0, 8))],
    ["emptied", (s, key) => s.items.set(key, "")],
    ["garbage", (s, key) => s.items.set(key, "\u0000\u0001")],
  ];
  for (const [what, damage] of cases) {
    const storage = new FakeStorage();
    const store = new SlotStore(storage);
    store.write("good");
    store.write("newer");
    damage(storage, store.entries()[0].key);
    assert.deepEqual(store.saves(), ["good"], what);
    // The next save goes over the damaged key, not over the good one.
    store.write("next");
    assert.deepEqual(store.saves(), ["next", "good"], what);
  }
  const storage = new FakeStorage();
  const store = new SlotStore(storage);
  store.write("good");
  storage.refuse = true;
  assert.equal(store.write("too big for the quota"), false);
  assert.deepEqual(store.saves(), ["good"]);
});

test("keys name the buttons that the desktop's keys press", () => {
  assert.equal(keyOf("ArrowRight").name, "Right");
  assert.equal(keyOf("Digit6").name, "6");
  assert.notEqual(keyOf("KeyA").id, keyOf("KeyD").id);
  assert.equal(keyOf("KeyZ"), null);
});

test("the newer of the two keys is the one whose turn follows, whatever stamps an older page left", () => {
  // Stamps that a count kept as a Number could not step past.
  const stamps = ["9".repeat(400), String(2n ** 53n + 1n), "1000000000000000000000", "0", "7"];
  for (const stamp of stamps) {
    const storage = new FakeStorage();
    storage.items.set("duskblade.zur.a", `${stamp}\n4\ngood`);
    const store = new SlotStore(storage);
    assert.deepEqual(store.saves(), ["good"], stamp);
    for (const text of ["one", "two", "three", "four"]) {
      assert.ok(store.write(text), stamp);
      assert.equal(store.saves()[0], text, `${stamp}: the save just written is the newest`);
    }
    assert.deepEqual(store.saves(), ["four", "three"], stamp);
    for (const value of storage.items.values()) assert.match(value, /^[0-2]\n/, "a turn is one digit");
  }
});

test("a full storage says so, and the last good save stays", () => {
  const storage = new FakeStorage();
  const store = new SlotStore(storage);
  store.write("good");
  storage.setItem = () => { throw Object.assign(new Error("full"), { name: "QuotaExceededError" }); };
  assert.equal(store.write("next"), false);
  assert.equal(store.lastError, "full");
  assert.equal(store.write("x".repeat(4 * 1024 * 1024 + 1)), false);
  assert.equal(store.lastError, "too-large");
  assert.deepEqual(store.saves(), ["good"]);
});

test("a link address is checked as the page opens it, whole", async () => {
  const { safeAddress } = await import("../../src/web/site/address.js");
  const cases = [
    ["https://example.org/channel", true],
    ["http://log.example/?a=1#top", true],
    ["https://b.example/mail@me", true],
    ["https://a@b.example/", false],
    ["https://a:pass@b.example/", false],
    ["https://@b.example/", false],
    ["https://example.org/\u0000javascript:alert(1)", false],
    ["https://example.org/\u0007", false],
    ["https://example.org/a b", false],
    ["javascript:alert(1)", false],
    ["data:text/html,hi", false],
    ["http://localhost:8000/", false],
    ["http://app.localhost/", false],
    ["http://127.0.0.1/", false],
    ["http://127.1/", false],
    ["http://2130706433/", false],
    ["http://0x7f.1/", false],
    ["http://0.0.0.0/", false],
    ["http://[::1]/", false],
    ["http://[::ffff:127.0.0.1]/", false],
    [42, false],
  ];
  for (const [address, safe] of cases) assert.equal(safeAddress(address), safe, JSON.stringify(address));
});

test("the buttons' settings read back as written, and damaged or wild ones as the defaults", () => {
  const storage = new FakeStorage();
  assert.deepEqual(readControls(storage), DEFAULTS);
  assert.ok(writeControls(storage, { size: 150, opacity: 20, leftHanded: true }));
  assert.deepEqual(readControls(storage), { size: 150, opacity: 20, leftHanded: true });
  const cases = [
    ["not JSON", "{size: 1"],
    ["out of range", JSON.stringify({ size: 300, opacity: 5, leftHanded: "yes" })],
    ["not whole", JSON.stringify({ size: 99.5, opacity: 50.5 })],
    ["a number", "7"],
  ];
  for (const [what, text] of cases) {
    storage.items.set("duskblade-controls", text);
    assert.deepEqual(readControls(storage), DEFAULTS, what);
  }
  storage.refuse = true;
  assert.equal(writeControls(storage, DEFAULTS), false, "a full storage says so");
  assert.deepEqual(readControls(null), DEFAULTS, "no storage at all");
});
