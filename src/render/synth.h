// A small synthesizer: every sound of the sound table made into mono PCM at
// start-up from its name and kind. Effects are short voices with envelopes and
// pitch sweeps; music tracks are simple tunes exactly one table length long,
// so that a looped track stays in step with the runtime's loop.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/sounds.h"

namespace render {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSamplesPerStep = kSampleRate / 30;

struct Pcm {
    std::vector<std::int16_t> samples;  // mono
    bool loopable = false;              // music: its length is one table length exactly
};

// Makes one sound of the table.
Pcm synthesize(rt::SoundId sound, int sample_rate = kSampleRate);
// Makes every sound of the table, indexed by SoundId.
std::vector<Pcm> synthesize_all(int sample_rate = kSampleRate);

}  // namespace render
