// Mixes the synthesized sounds the way the runtime's sound records say: every
// start record adds a voice (overlapping plays of one sound are separate
// voices), a looped voice wraps around, a stop record ends that play. Whether a
// sound is playing is the runtime's business; the mixer only makes audio.
// Not thread-safe: a front end that mixes on an audio thread locks around it.
#pragma once

#include <cstdint>
#include <vector>

#include "render/synth.h"
#include "runtime/sounds.h"

namespace render {

class Mixer {
public:
    // The bank may be given later (sounds made in the background); plays that
    // start before it is there stay silent until it arrives.
    void set_bank(const std::vector<Pcm>* bank) { bank_ = bank; }
    void apply(const std::vector<rt::SoundEvent>& events);
    // Adds the next `frames` mono samples into out (which it clears first).
    void mix(std::int16_t* out, int frames);
    void set_muted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }
    void stop_all() { voices_.clear(); }

    struct Voice {
        std::uint32_t play_id;
        rt::SoundId sound;
        bool loop;
        std::int64_t position;  // samples since the play started
        int fade = 0;           // samples left of a fade-out after a stop; 0 none
    };
    const std::vector<Voice>& voices() const { return voices_; }

private:
    const std::vector<Pcm>* bank_ = nullptr;
    std::vector<Voice> voices_;
    std::vector<std::int32_t> acc_;
    bool muted_ = false;
};

}  // namespace render
