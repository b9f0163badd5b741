// Makes the game's sounds away from the page's thread: a second instance of
// the game module synthesizes each sound of the table and posts its samples.
import createDuskblade from "./duskblade_web.mjs";

onmessage = async (event) => {
  const rate = event.data.rate;
  const mod = await createDuskblade();
  const count = mod._web_sound_count();
  for (let id = 0; id < count; ++id) {
    const ptr = mod._web_synth(id, rate);
    const size = mod._web_synth_size();
    const samples = ptr ? mod.HEAP16.slice(ptr >> 1, (ptr >> 1) + size) : new Int16Array(0);
    postMessage({ id, count, samples, loopable: mod._web_synth_loopable() === 1 }, [samples.buffer]);
  }
};
