// Starts the game's downloads once the page has painted its title and loading
// bar, so that they never hold the first paint up. The page loads this module
// on its own too (async, no imports), so that it runs as soon as it arrives,
// before main.js and its imports have; main.js takes the same downloads.

// Resolves once the first paint has come, or after a second (a tab opened
// hidden paints nothing).
function afterFirstPaint() {
  return new Promise((resolve) => {
    const done = () => setTimeout(resolve, 0);
    setTimeout(done, 1000);
    try {
      const paints = new PerformanceObserver((list) => {
        if (!list.getEntriesByName("first-contentful-paint").length) return;
        paints.disconnect();
        done();
      });
      paints.observe({ type: "paint", buffered: true });
    } catch {
      requestAnimationFrame(done);
    }
  });
}

// The module's response and its script, downloading side by side.
export const gameDownloads = afterFirstPaint().then(() => ({
  download: fetch(new URL("duskblade_web.wasm", import.meta.url)),
  factory: import("./duskblade_web.mjs"),
}));
