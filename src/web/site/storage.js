// The save slot in the browser's storage. Two keys take turns: each save goes
// to the key that does not hold the newest save, stamped with a turn number
// and its length, so a write that is cut short (a tab closed, the storage
// full) never touches the last good save. The turn is 0, 1 or 2 and steps on
// by one, wrapping, with every save: of the two keys the newer is the one
// whose turn follows the other's, so no count can grow past what a number
// holds or come out equal. Reading offers the saves newest first; the game
// itself checks each one before it takes it.

const MAX_SAVE_CHARS = 4 * 1024 * 1024;
const TURNS = 3;

// A stamp's turn: its digits taken modulo 3 (the sum of the digits, so that
// a stamp of any length, as older pages wrote them, still reads).
function turnOf(digits) {
  let sum = 0;
  for (const d of digits) sum += d.charCodeAt(0) - 48;
  return sum % TURNS;
}

function parse(value) {
  if (typeof value !== "string") return null;
  const m = /^(\d{1,1000})\n(\d{1,9})\n/.exec(value);
  if (!m) return null;
  const text = value.slice(m[0].length);
  if (text.length !== Number(m[2])) return null;  // cut short
  return { turn: turnOf(m[1]), text };
}

// Whether turn a follows turn b.
const follows = (a, b) => (a - b + TURNS) % TURNS === 1;

export class SlotStore {
  constructor(storage, name = "duskblade.zur") {
    this.storage = storage;
    this.keys = [`${name}.a`, `${name}.b`];
    // Why the last write failed: "full" (the storage's quota), "too-large"
    // (past what a save may be) or "refused" (storage turned off or broken).
    this.lastError = "";
  }

  entries() {
    const found = [];
    for (const key of this.keys) {
      let value = null;
      try { value = this.storage.getItem(key); } catch { /* storage refused: as empty */ }
      const entry = parse(value);
      if (entry) found.push({ key, ...entry });
    }
    if (found.length === 2 && follows(found[1].turn, found[0].turn)) found.reverse();
    return found;
  }

  // The stored save texts, newest first.
  saves() { return this.entries().map((e) => e.text); }

  // Stores a save; false (with the older saves kept, and the reason in
  // lastError) when it cannot.
  write(text) {
    this.lastError = "";
    if (text.length > MAX_SAVE_CHARS) {
      this.lastError = "too-large";
      return false;
    }
    const newest = this.entries()[0];
    const key = newest && newest.key === this.keys[0] ? this.keys[1] : this.keys[0];
    const turn = newest ? (newest.turn + 1) % TURNS : 0;
    try {
      this.storage.setItem(key, `${turn}\n${text.length}\n${text}`);
      return true;
    } catch (e) {
      this.lastError = e && (e.name === "QuotaExceededError" || e.code === 22) ? "full" : "refused";
      return false;
    }
  }
}
