/*
 * Turns start and stop records into voices and sums those voices into 16-bit samples. apply()
 * edits the voice list; mix() then moves each voice on by the block's length, even one whose sound
 * is not in the bank yet, and drops the voices that have ended.
 */
#include "render/mixer.h"

#include <algorithm>

namespace render {

namespace {
constexpr int kFadeSamples = 220;  // 5 ms, so a stop does not click
}

void Mixer::apply(const std::vector<rt::SoundEvent>& events) {
    for (const rt::SoundEvent& e : events) {
        if (e.type == rt::SoundEvent::Type::start) {
            voices_.push_back({e.play_id, e.sound, e.loop, 0, 0});
        } else {
            // A voice already fading keeps its countdown, so a second stop does not restart it.
            for (Voice& v : voices_)
                if (v.play_id == e.play_id && v.fade == 0) v.fade = kFadeSamples;
        }
    }
}

void Mixer::mix(std::int16_t* out, int frames) {
    acc_.assign(static_cast<size_t>(frames), 0);
    for (Voice& v : voices_) {
        const Pcm* pcm = bank_ && v.sound >= 0 && static_cast<size_t>(v.sound) < bank_->size()
                             ? &(*bank_)[static_cast<size_t>(v.sound)]
                             : nullptr;
        const std::int64_t len = pcm ? static_cast<std::int64_t>(pcm->samples.size()) : 0;
        for (int i = 0; i < frames; ++i) {
            std::int64_t p = v.position + i;
            if (len > 0 && v.loop) p %= len;
            if (len == 0 || p >= len) continue;
            int s = pcm->samples[static_cast<size_t>(p)];
            if (v.fade > 0) {
                const int left = v.fade - i;
                if (left <= 0) break;
                // A straight ramp: with 110 of 220 samples left, 1000 becomes 500.
                s = s * left / kFadeSamples;
            }
            acc_[static_cast<size_t>(i)] += s;
        }
        v.position += frames;
        if (v.fade > 0) v.fade = v.fade > frames ? v.fade - frames : -1;  // -1: faded out
    }
    // A voice ends when its fade is done, or a single play runs past its end.
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.fade < 0) return true;
        // A play whose sound is missing is kept, since its length is not known.
        if (v.loop || !bank_ || v.sound < 0 || static_cast<size_t>(v.sound) >= bank_->size()) return false;
        return v.position >= static_cast<std::int64_t>((*bank_)[static_cast<size_t>(v.sound)].samples.size());
    });
    // Muting blanks only the output; positions and fades have already moved on.
    for (int i = 0; i < frames; ++i)
        out[i] = muted_ ? std::int16_t{0}
                        : static_cast<std::int16_t>(std::clamp(acc_[static_cast<size_t>(i)], -32767, 32767));
}

}  // namespace render
