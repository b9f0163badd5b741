// The save slot in the browser's storage. Two keys take turns: each save goes
// to the key that does not hold the newest save, stamped with a generation and
// its length, so a write that is cut short (a tab closed, the storage full)
// never touches the last good save. Reading offers the saves newest first; the
// game itself checks each one before it takes it.

const MAX_SAVE_CHARS = 4 * 1024 * 1024;

function parse(value) {
  if (typeof value !== "string") return null;
  const m = /^(\d+)\n(\d+)\n/.exec(value);
  if (!m) return null;
  const text = value.slice(m[0].length);
  if (text.length !== Number(m[2])) return null;  // cut short
  return { generation: Number(m[1]), text };
}

export class SlotStore {
  constructor(storage, name = "duskblade.zur") {
    this.storage = storage;
    this.keys = [`${name}.a`, `${name}.b`];
  }

  entries() {
    const found = [];
    for (const key of this.keys) {
      let value = null;
      try { value = this.storage.getItem(key); } catch { /* storage refused: as empty */ }
      const entry = parse(value);
      if (entry) found.push({ key, ...entry });
    }
    return found.sort((a, b) => b.generation - a.generation);
  }

  // The stored save texts, newest first.
  saves() { return this.entries().map((e) => e.text); }

  // Stores a save; false (with the older saves kept) when the storage refuses it.
  write(text) {
    if (text.length > MAX_SAVE_CHARS) return false;
    const newest = this.entries()[0];
    const key = newest && newest.key === this.keys[0] ? this.keys[1] : this.keys[0];
    const generation = newest ? newest.generation + 1 : 1;
    try {
      this.storage.setItem(key, `${generation}\n${text.length}\n${text}`);
      return true;
    } catch {
      return false;
    }
  }
}
