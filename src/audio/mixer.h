// Mixes the synthesized sounds the way the runtime's sound records say, in
// floating point into interleaved stereo. Whether a sound is playing is the
// runtime's business; the mixer only makes audio. A browser build follows the
// same rules in Web Audio:
//
// - Every start record adds a voice and a stop record ends its play; a looped
//   voice wraps around; a stop fades out over 5 ms so that it does not click.
// - Starts of one sound in the same batch (one step) are one voice, louder by
//   the square root of their number, at most kMergeGainMax.
// - A single play that the same source (the same place, or no place) starts
//   again within kRestartSeconds of its last start joins the voice that
//   sounds, so a button held down or a creature restarting its attack every
//   step clicks once, not at every step. Only the mix changes: the runtime's
//   record of sounds keeps every play.
// - At most kVoicesPerSound voices of one sound: a further start takes the
//   place of the oldest, which fades out.
// - A placed sound is panned by its source's place across the view (up to
//   kPanWidth of the way to one side, equal power) and, off the view, made
//   quieter and duller with its distance past the view's edge.
// - Music and effects each have a volume; every voice is mixed at kHeadroom,
//   and a limiter (instant attack, kReleaseSeconds release) keeps the sum
//   under kCeiling, so a busy fight never clips.
// Not thread-safe: a front end that mixes on an audio thread locks around it.
#pragma once

#include <cstdint>
#include <vector>

#include "audio/synth.h"
#include "runtime/sounds.h"

namespace audio {

// Measured on the whole-game recording's mix (README): about -16 LUFS
// integrated, true peaks under -1 dBTP, and the music in play within 8 dB
// of the effects (the music's own level is the synthesizer's).
inline constexpr double kHeadroom = 0.95;
inline constexpr double kCeiling = 0.68;  // -3.3 dB of full scale: room for peaks between samples
inline constexpr double kReleaseSeconds = 0.15;
inline constexpr int kVoicesPerSound = 4;
inline constexpr double kRestartSeconds = 0.06;
inline constexpr double kSameSource = 50;  // room units: two places this close are one source
inline constexpr double kMergeGainMax = 2;
inline constexpr double kPanWidth = 0.7;

// Where the listener is: the view's rectangle in room units.
struct Listener {
    double x = 0, y = 0, width = 1000, height = 700;
};

// How a voice is heard: its gain on each side and how much it is softened
// (the share of each sample that a one-pole low-pass lets through; 1 none).
struct Placement {
    double left = 1, right = 1, pass = 1;
};
Placement place_sound(const rt::SoundSource& source, const Listener& listener);

class Mixer {
public:
    // The bank may be given later (sounds made in the background), and a sound
    // of it may be empty until it is made, or hold only a part of a track:
    // its plays go on silently meanwhile and are heard from where they have
    // got to once it is there.
    void set_bank(const std::vector<Pcm>* bank) { bank_ = bank; }
    // Volumes of music and of effects, 0 to 1.
    void set_volumes(double music, double effects);
    void apply(const std::vector<rt::SoundEvent>& events, const Listener& listener = {});
    // Writes the next `frames` stereo frames (left, right) into out.
    void mix(float* out, int frames);
    void set_muted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_; }
    void stop_all() { voices_.clear(); }

    struct Voice {
        std::vector<std::uint32_t> plays;  // the plays it sounds; empty once all are stopped
        rt::SoundId sound;
        bool loop;
        std::int64_t position;  // samples since the play started
        int fade = 0;           // samples left of a fade-out; 0 none, -1 done
        double gain = 1;        // merged starts
        Placement place;
        float low = 0;  // the low-pass's state
        rt::SoundSource source{};
        std::int64_t last_start = 0;  // position at its latest start, joined ones included
    };
    const std::vector<Voice>& voices() const { return voices_; }

private:
    void start(const rt::SoundEvent& e, double gain, const Listener& listener);
    // A start of a sound that its source started a moment ago joins that voice.
    bool join_recent(const rt::SoundEvent& e);
    const std::vector<Pcm>* bank_ = nullptr;
    std::vector<Voice> voices_;
    std::vector<float> acc_;
    double music_ = 1, effects_ = 1;
    double limiter_ = 1;  // the limiter's gain now
    bool muted_ = false;
};

}  // namespace audio
