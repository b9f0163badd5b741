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
