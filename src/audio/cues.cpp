/*
 * Sound names become ids once, at construction, and after each step a changed room name turns
 * matching rows into start events.
 */
#include "audio/cues.h"

#include <cstdio>
#include <cstdlib>

namespace audio {

namespace {

struct CueRow {
    const char* room;
    const char* sound;
};
constexpr CueRow kCues[] = {
    {"roomgameover", "fellseda"},
};

}  // namespace

RoomCues::RoomCues() {
    for (const CueRow& row : kCues) {
        const rt::SoundId sound = rt::find_sound(row.sound);
        // A misspelt sound ends the program here instead of leaving its room silent.
        if (sound == rt::kNoSound) {
            std::fprintf(stderr, "duskblade: the cue of %s names an unknown sound '%s'\n", row.room, row.sound);
            std::exit(1);
        }
        cues_.push_back({row.room, sound});
    }
}

void RoomCues::after_step(std::string_view room, std::vector<rt::SoundEvent>& events) {
    if (room == last_room_) return;
    // Kept as an owned copy, since the caller's view may not outlive this call.
    last_room_ = std::string(room);
    for (const Cue& cue : cues_)
        if (cue.room == room) events.push_back({rt::SoundEvent::Type::start, next_play_--, cue.sound, false});
}

}  // namespace audio
