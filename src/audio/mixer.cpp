#include "audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {

namespace {
constexpr int kFadeSamples = kSampleRate / 200;  // 5 ms
// Past the view's edge by half a view, a sound is at a quarter of its strength.
constexpr double kFalloff = 6;
constexpr double kMostSoftened = 0.85;
}  // namespace

Placement place_sound(const rt::SoundSource& source, const Listener& l) {
    Placement p;
    if (!source.placed || l.width <= 0 || l.height <= 0) return p;
    const double half_w = l.width / 2, half_h = l.height / 2;
    const double dx = (source.x - (l.x + half_w)) / half_w, dy = (source.y - (l.y + half_h)) / half_h;
    const double pan = std::clamp(dx, -1.0, 1.0) * kPanWidth;
    // Equal power, with the middle at full strength on both sides.
    const double a = (pan + 1) * std::numbers::pi / 4;
    p.left = std::cos(a) * std::sqrt(2.0), p.right = std::sin(a) * std::sqrt(2.0);
    // How far past the view's edge, in half views.
    const double out = std::hypot(std::max(0.0, std::fabs(dx) - 1), std::max(0.0, std::fabs(dy) - 1));
    const double gain = 1 / (1 + kFalloff * out);
    p.left *= gain, p.right *= gain;
    p.pass = 1 - kMostSoftened * std::min(1.0, out);
    return p;
}

void Mixer::set_volumes(double music, double effects) {
    music_ = std::clamp(music, 0.0, 1.0);
    effects_ = std::clamp(effects, 0.0, 1.0);
}

void Mixer::start(const rt::SoundEvent& e, double gain, const Listener& listener) {
    // The oldest voices of the sound make room.
    int n = 0;
    for (auto it = voices_.rbegin(); it != voices_.rend(); ++it)
        if (it->sound == e.sound && it->fade == 0 && ++n >= kVoicesPerSound) it->fade = kFadeSamples;
    voices_.push_back({{e.play_id}, e.sound, e.loop, 0, 0, gain, place_sound(e.source, listener), 0, e.source, 0});
}

bool Mixer::join_recent(const rt::SoundEvent& e) {
    if (e.loop) return false;
    constexpr auto kRestartSamples = static_cast<std::int64_t>(kRestartSeconds * kSampleRate);
    auto same_source = [&](const rt::SoundSource& a) {
        if (a.placed != e.source.placed) return false;
        return !a.placed || (std::fabs(a.x - e.source.x) < kSameSource && std::fabs(a.y - e.source.y) < kSameSource);
    };
    for (Voice& v : voices_) {
        if (v.sound != e.sound || v.loop || v.fade != 0 || v.plays.empty() || !same_source(v.source)) continue;
        if (v.position - v.last_start >= kRestartSamples) continue;
        v.plays.push_back(e.play_id);
        v.last_start = v.position;
        return true;
    }
    return false;
}

void Mixer::apply(const std::vector<rt::SoundEvent>& events, const Listener& listener) {
    for (size_t i = 0; i < events.size(); ++i) {
        const rt::SoundEvent& e = events[i];
        if (e.type == rt::SoundEvent::Type::stop) {
            for (Voice& v : voices_) {
                std::erase(v.plays, e.play_id);
                if (v.plays.empty() && v.fade == 0) v.fade = kFadeSamples;
            }
            continue;
        }
        // Was the same sound started earlier in this batch? Then it is that voice.
        bool merged = false;
        for (size_t j = 0; j < i && !merged; ++j) {
            const rt::SoundEvent& f = events[j];
            if (f.type != rt::SoundEvent::Type::start || f.sound != e.sound || f.loop != e.loop) continue;
            for (Voice& v : voices_)
                if (!v.plays.empty() && v.plays.front() == f.play_id && v.position == 0 && v.fade == 0) {
                    v.plays.push_back(e.play_id);
                    v.gain = std::min(kMergeGainMax, std::sqrt(static_cast<double>(v.plays.size())));
                    merged = true;
                    break;
                }
        }
        if (!merged && !join_recent(e)) start(e, 1, listener);
    }
}

void Mixer::mix(float* out, int frames) {
    acc_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    for (Voice& v : voices_) {
        const Pcm* pcm = bank_ && v.sound >= 0 && static_cast<size_t>(v.sound) < bank_->size()
                             ? &(*bank_)[static_cast<size_t>(v.sound)]
                             : nullptr;
        const std::int64_t len = pcm && !pcm->samples.empty() ? pcm->total() : 0;
        const bool music = pcm && rt::sound_def(v.sound).kind == rt::SoundKind::music;
        const double g = v.gain * kHeadroom * (music ? music_ : effects_) / 32768.0;
        const float gl = static_cast<float>(g * v.place.left), gr = static_cast<float>(g * v.place.right);
        const float pass = static_cast<float>(v.place.pass);
        for (int i = 0; i < frames && len > 0; ++i) {
            std::int64_t p = v.position + i;
            if (v.loop) p %= len;
            if (p >= len) break;
            // A part of a track not made yet is silent meanwhile.
            const std::int16_t* sample = pcm->at(p);
            float s = sample ? *sample : 0.0f;
            if (v.fade > 0) {
                const int left = v.fade - i;
                if (left <= 0) break;
                s = s * static_cast<float>(left) / kFadeSamples;
            }
            v.low += pass * (s - v.low);
            acc_[static_cast<size_t>(i) * 2] += v.low * gl;
            acc_[static_cast<size_t>(i) * 2 + 1] += v.low * gr;
        }
        v.position += frames;
        if (v.fade > 0) v.fade = v.fade > frames ? v.fade - frames : -1;
    }
    // A voice ends when its fade is done, or a single play runs past its end:
    // the end of its samples, or for a sound not made yet the end of its length.
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.fade < 0) return true;
        if (v.loop || !bank_ || v.sound < 0 || static_cast<size_t>(v.sound) >= bank_->size()) return false;
        const Pcm& made = (*bank_)[static_cast<size_t>(v.sound)];
        const std::int64_t length =
            !made.samples.empty() ? made.total() : std::int64_t{rt::sound_def(v.sound).length_steps} * kSamplesPerStep;
        return v.position >= length;
    });
    // The limiter: down at once to keep the peak under the ceiling, back up slowly.
    const double release = 1 - std::exp(-1 / (kReleaseSeconds * kSampleRate));
    for (int i = 0; i < frames; ++i) {
        const float l = acc_[static_cast<size_t>(i) * 2], r = acc_[static_cast<size_t>(i) * 2 + 1];
        const double peak = std::max(std::fabs(l), std::fabs(r));
        const double allowed = peak > kCeiling ? kCeiling / peak : 1;
        limiter_ = std::min(allowed, limiter_ + (1 - limiter_) * release);
        const float k = muted_ ? 0.0f : static_cast<float>(limiter_);
        out[i * 2] = l * k, out[i * 2 + 1] = r * k;
    }
}

}  // namespace audio
