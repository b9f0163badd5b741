// The sound table and the sound player. A play lasts the length that the table
// gives, counted in steps, so whether a sound is playing is decided here and
// never by an audio device. The front end reads the play records to make audio.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt {

using SoundId = int;
inline constexpr SoundId kNoSound = -1;

enum class SoundKind { effect, music };

struct SoundDef {
    const char* name;
    int length_steps;  // how long one play lasts, in steps
    SoundKind kind;
};

// The shared rows (data/sounds.cpp).
const std::vector<SoundDef>& shared_sound_rows();

// Filled and sealed like the sprite table (see runtime/sprites.h).
void add_sound_rows(const char* owner, std::span<const SoundDef> rows);
void seal_sound_table();

// Every sound, in the order the rows were added.
const std::vector<SoundDef>& sound_table();
SoundId find_sound(std::string_view name);  // kNoSound when unknown
const SoundDef& sound_def(SoundId id);

struct SoundPlay {
    std::uint32_t play_id;  // unique per play, for the mixer to follow
    SoundId sound;
    int remaining;  // steps left of the current pass
    bool loop;
};

// Where a sound comes from, for a mixer that pans and softens it: the room
// position of the instance that played it. Unplaced sounds (music, the GUI's
// buttons, the screens) are heard in the middle at full strength.
struct SoundSource {
    bool placed = false;
    double x = 0, y = 0;
};

// What happened to sounds during the last steps, for the mixer.
struct SoundEvent {
    enum class Type { start, stop } type;
    std::uint32_t play_id;
    SoundId sound;
    bool loop;
    SoundSource source{};
};

class SoundPlayer {
public:
    void play(SoundId sound, bool loop = false, SoundSource source = {});
    // Takes over a play from a loaded state, as a fresh start for the mixer.
    void resume(const SoundPlay& play);
    void stop(SoundId sound);  // stops every play of the sound
    void stop_all();
    bool is_playing(SoundId sound) const;
    // Advances every play by one step; a finished single play ends.
    void advance();

    const std::vector<SoundPlay>& plays() const { return plays_; }
    std::vector<SoundPlay>& plays() { return plays_; }

    // Sounds started since the last call, in order (for scripts).
    std::vector<SoundId> take_started();
    // Start and stop records since the last call (for the mixer).
    std::vector<SoundEvent> take_events();

private:
    // Past kMaxSoundPlays at once the oldest play ends for a new one.
    void make_room();
    std::vector<SoundPlay> plays_;
    std::vector<SoundId> started_;
    std::vector<SoundEvent> events_;
    std::uint32_t next_id_ = 1;
};

}  // namespace rt
