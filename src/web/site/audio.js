// Sound in the page: the game's own mixer (in the module) fills Web Audio's
// stereo buffers, so the mix follows the same rules as on the desktop
// (headroom and limiter, merged and capped voices, panned by the source). The sounds are
// made in a worker while the title shows; the audio context starts on the
// first touch, as browsers require, and is suspended while the game pauses.

const BUFFER_FRAMES = 2048;

export class GameAudio {
  constructor(mod) {
    this.mod = mod;
    this.context = null;
    this.muted = false;
    this.rate = mod._web_sample_rate();
    this.bankReady = false;
    this.peak = 0;  // the loudest sample played so far, for tests
    this.callbackMs = [];  // the time of recent buffer fills, for the benchmark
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
        this.bankReady = true;
        worker.terminate();
      }
    };
    worker.onerror = (e) => console.error(`duskblade: no sound (${e.message})`);
    worker.postMessage({ rate: this.rate });
  }

  // On the first touch or key: the context may only start on a user's gesture.
  start() {
    if (this.context) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      this.context = new Context({ sampleRate: this.rate, latencyHint: "interactive" });
    } catch {
      this.context = new Context();
    }
    const node = this.context.createScriptProcessor(BUFFER_FRAMES, 0, 2);
    // A context that runs at another rate plays the mix stretched to it.
    const ratio = this.rate / this.context.sampleRate;
    node.onaudioprocess = (e) => {
      const began = performance.now();
      const left = e.outputBuffer.getChannelData(0), right = e.outputBuffer.getChannelData(1);
      const frames = Math.ceil(left.length * ratio);
      const ptr = this.mod._web_mix(frames);
      if (!ptr) {
        left.fill(0);
        right.fill(0);
        return;
      }
      const mix = this.mod.HEAPF32.subarray(ptr >> 2, (ptr >> 2) + frames * 2);
      for (let i = 0; i < left.length; ++i) {
        const at = Math.min(frames - 1, Math.floor(i * ratio)) * 2;
        left[i] = mix[at];
        right[i] = mix[at + 1];
      }
      for (let i = 0; i < frames * 2; ++i) this.peak = Math.max(this.peak, Math.abs(mix[i]));
      this.callbackMs.push(performance.now() - began);
      if (this.callbackMs.length > 100) this.callbackMs.shift();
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
