// The on-screen controls' settings as the page keeps them in the browser's
// storage: the buttons' size and opacity in percent and the hand. Anything
// missing, damaged or out of range reads as its default.
const KEY = "duskblade-controls";
export const RANGES = { size: [80, 150], opacity: [20, 100] };
export const DEFAULTS = Object.freeze({ size: 100, opacity: 100, leftHanded: false });

const whole = (v, [lo, hi], fallback) => (Number.isInteger(v) && v >= lo && v <= hi ? v : fallback);

export function boundedControls(c) {
  return {
    size: whole(c?.size, RANGES.size, DEFAULTS.size),
    opacity: whole(c?.opacity, RANGES.opacity, DEFAULTS.opacity),
    leftHanded: c?.leftHanded === true,
  };
}

export function readControls(storage) {
  try {
    return boundedControls(JSON.parse(storage?.getItem(KEY) || "{}"));
  } catch {
    return { ...DEFAULTS };
  }
}

// False when the storage refused them (full, or turned off).
export function writeControls(storage, controls) {
  try {
    storage.setItem(KEY, JSON.stringify(boundedControls(controls)));
    return true;
  } catch {
    return false;
  }
}
