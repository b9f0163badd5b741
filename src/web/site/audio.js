// Sound in the page: the game's own mixer (in the module) fills Web Audio's
// buffers, so the mix follows the same rules as on the desktop. The sounds are
// made in a worker while the title shows; the audio context starts on the
// first touch, as browsers require, and is suspended while the game pauses.

export const SAMPLE_RATE = 44100;
const BUFFER_FRAMES = 2048;

export class GameAudio {
  constructor(mod) {
    this.mod = mod;
    this.context = null;
    this.muted = false;
  }

  // Starts making the sounds; the bank goes to the mixer once it is whole.
  makeSounds() {
    const worker = new Worker(new URL("synth_worker.js", import.meta.url), { type: "module" });
    let received = 0;
    worker.onmessage = ({ data }) => {
      const ptr = this.mod._web_bank_slot(data.id, data.samples.length, data.loopable ? 1 : 0);
      if (ptr) this.mod.HEAP16.set(data.samples, ptr >> 1);
      if (++received === data.count) {
        this.mod._web_bank_ready();
        worker.terminate();
      }
    };
    worker.onerror = (e) => console.error(`duskblade: no sound (${e.message})`);
    worker.postMessage({ rate: SAMPLE_RATE });
  }

  // On the first touch or key: the context may only start on a user's gesture.
  start() {
    if (this.context) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      this.context = new Context({ sampleRate: SAMPLE_RATE, latencyHint: "interactive" });
    } catch {
      this.context = new Context();
    }
    const node = this.context.createScriptProcessor(BUFFER_FRAMES, 0, 1);
    // A context that runs at another rate plays the mix stretched to it.
    const ratio = SAMPLE_RATE / this.context.sampleRate;
    node.onaudioprocess = (e) => {
      const out = e.outputBuffer.getChannelData(0);
      const frames = Math.ceil(out.length * ratio);
      const ptr = this.mod._web_mix(frames);
      if (!ptr) return out.fill(0);
      const mix = this.mod.HEAP16.subarray(ptr >> 1, (ptr >> 1) + frames);
      for (let i = 0; i < out.length; ++i) out[i] = mix[Math.min(frames - 1, Math.floor(i * ratio))] / 32768;
    };
    node.connect(this.context.destination);
    this.node = node;
    this.context.resume();
  }

  pause(paused) {
    if (!this.context) return;
    if (paused) this.context.suspend(); else this.context.resume();
  }

  toggleMute() {
    this.muted = !this.muted;
    this.mod._web_mute(this.muted ? 1 : 0);
  }
}
