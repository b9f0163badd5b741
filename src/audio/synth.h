// A small synthesizer: every sound of the sound table made into mono PCM at
// start-up from its recipe and kind. Effects are short voices with envelopes and
// pitch sweeps; music tracks are simple tunes exactly one table length long,
// so that a looped track stays in step with the runtime's loop.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "runtime/registry.h"
#include "runtime/sounds.h"
#include "runtime/types.h"

namespace audio {

inline constexpr int kSampleRate = 44100;
inline constexpr int kSamplesPerStep = kSampleRate / rt::kStepsPerSecond;

struct Pcm {
    std::vector<std::int16_t> samples;  // mono
    bool loopable = false;              // music: its length is one table length exactly
    // A part of a longer sound: samples[0] is its sample `first`, and the
    // part runs on round the end of a loop; `length` is the whole sound's
    // (0: the samples are the whole sound).
    std::int64_t first = 0, length = 0;
    std::int64_t total() const { return length ? length : static_cast<std::int64_t>(samples.size()); }
    // The sample at p of the whole sound (0 <= p < total()), if the part holds it.
    const std::int16_t* at(std::int64_t p) const {
        const std::int64_t i = length ? (p - first + length) % length : p;
        return i >= 0 && i < static_cast<std::int64_t>(samples.size()) ? &samples[static_cast<size_t>(i)] : nullptr;
    }
};

enum class Wave { sine, square, saw, triangle, noise };

// One voice of an effect: a wave from f0 to f1 (exponential sweep) under an
// attack/decay envelope, with optional vibrato and a low-pass for noise.
struct Voice {
    Wave w = Wave::sine;
    double f0 = 440, f1 = 440;
    double start = 0, length = 0.2;  // seconds
    double attack = 0.005;
    double gain = 0.5;
    double vibrato = 0;  // depth as a fraction of the pitch
    double lowpass = 1;  // 0..1 smoothing factor for noise
};

// An effect's recipe: its voices, given its name and its length in seconds
// (at most 0.9). Each sound's recipe is a row of a table; a sound without a
// row is a short blip pitched by its name.
using Recipe = std::function<std::vector<Voice>(std::string_view name, double length)>;
struct RecipeRow {
    const char* sound;
    Recipe voices;
};

// Music is a tune, unless its name is given another style.
enum class MusicStyle { tune, drone, rain, climb };
MusicStyle music_style(std::string_view name);
// Hands the sounds that the music styles name to the registry's link pass:
// each must be a music sound.
void refer_music_styles(rt::Registry& registry);

// Makes one sound of the table.
Pcm synthesize(rt::SoundId sound, int sample_rate = kSampleRate);
// A music track that can be made a part at a time, in parts of
// kMusicPartSeconds: its samples do not depend on where a part starts.
inline constexpr int kMusicPartSeconds = 2;
bool made_in_parts(rt::SoundId sound);
// The first sample of the part that holds sample `position` of such a track
// (counted on round its loop).
std::int64_t part_start(rt::SoundId sound, std::int64_t position, int sample_rate = kSampleRate);
// That part and the one after it (round the loop): the same samples as the
// whole track has there.
Pcm synthesize_parts(rt::SoundId sound, std::int64_t position, int sample_rate = kSampleRate);
// Makes every sound of the table, indexed by SoundId.
std::vector<Pcm> synthesize_all(int sample_rate = kSampleRate);

}  // namespace audio
