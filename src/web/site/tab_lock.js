// One tab plays at a time, so that two tabs never write over each other's
// saves. The tab that plays holds a Web Lock for as long as it is open. A
// second tab shows a notice and waits: it plays once the first tab closes, or
// at once when the player asks it to, taking the lock over; the first tab
// then stops, saves no more, and shows the same notice. A browser without
// Web Locks plays in every tab, as before.

const LOCK = "duskblade-play";
export const ELSEWHERE = "the game is open in another tab";

function notice(onPlayHere) {
  const div = document.createElement("div");
  div.id = "elsewhere";
  Object.assign(div.style, {
    position: "fixed", inset: "0", display: "flex", flexDirection: "column", alignItems: "center",
    justifyContent: "center", gap: "1em", background: "#000", color: "#ddd", font: "600 1.4em sans-serif",
  });
  const text = document.createElement("span");
  text.textContent = ELSEWHERE;
  const button = document.createElement("button");
  button.textContent = "Play here";
  Object.assign(button.style, { font: "inherit", padding: ".4em 1.2em" });
  button.addEventListener("click", () => onPlayHere(), { once: true });
  div.append(text, button);
  document.body.append(div);
  return div;
}

// Resolves once this tab may play. onLost is called, once, when another tab
// takes the game over later.
export function playHere(onLost) {
  const locks = typeof navigator !== "undefined" && navigator.locks;
  if (!locks) return Promise.resolve();
  return new Promise((resolve) => {
    let state = "waiting", shown = null;
    // Held until the tab closes, or until another tab takes it over.
    const hold = () => new Promise(() => {});
    const granted = () => {
      if (state === "lost") location.reload();  // asked again: afresh, from the newest save
      if (state === "waiting") {
        state = "playing";
        if (shown) shown.remove();
        resolve();
      }
      return hold();
    };
    const lost = (e) => {
      if (state !== "playing" || !e || e.name !== "AbortError") return;
      state = "lost";
      onLost();
      shown = notice(() => locks.request(LOCK, { steal: true }, granted).catch(lost));
    };
    locks.request(LOCK, { ifAvailable: true }, (lock) => {
      if (lock) return granted();
      // Another tab plays: wait for it to close, or for the player to ask.
      shown = notice(() => locks.request(LOCK, { steal: true }, granted).catch(lost));
      locks.request(LOCK, granted).catch(lost);
      return undefined;
    }).catch(lost);
  });
}
