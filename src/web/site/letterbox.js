// Where the game view sits in the page, and where a pointer falls in it: the
// largest 10:7 rectangle, centred, as in the desktop window. A touch that
// starts outside the view is ignored; a moving or lifted one is clamped to it.

export const VIEW_WIDTH = 1000;
export const VIEW_HEIGHT = 700;

export function letterbox(w, h) {
  const aspect = VIEW_WIDTH / VIEW_HEIGHT;
  let fw = w, fh = Math.round(w / aspect);
  if (fh > h) { fh = h; fw = Math.round(h * aspect); }
  return { x: Math.trunc((w - fw) / 2), y: Math.trunc((h - fh) / 2), w: Math.max(1, fw), h: Math.max(1, fh) };
}

// The place across the view (0..1 each) of a point of the page, or null for a
// point outside it when clamp is false.
export function placeIn(box, px, py, clamp) {
  let fx = (px - box.x) / box.w, fy = (py - box.y) / box.h;
  if (!clamp && (fx < 0 || fx > 1 || fy < 0 || fy > 1)) return null;
  fx = Math.min(1, Math.max(0, fx));
  fy = Math.min(1, Math.max(0, fy));
  return { fx, fy };
}

// Keys by KeyboardEvent.code, as the names that the game's key table uses.
const KEY_NAMES = {
  KeyA: "A", KeyD: "D", ArrowLeft: "Left", ArrowRight: "Right", KeyJ: "J", KeyK: "K", KeyL: "L",
  KeyI: "I", Space: "Space", Digit1: "1", Digit2: "2", Digit3: "3", Digit4: "4", Digit5: "5",
  Digit6: "6", Escape: "Escape", ArrowUp: "Up", ArrowDown: "Down", Tab: "Tab", Enter: "Return",
  NumpadEnter: "Return",
};
const KEY_CODES = Object.keys(KEY_NAMES);

// The key's name and a small number that stands for it, or null.
export function keyOf(code) {
  const name = KEY_NAMES[code];
  return name ? { name, id: KEY_CODES.indexOf(code) } : null;
}
