// Sounds of the front end's own for the rooms it shows: the game over tolls
// when it comes. They go to the mixer beside the game's sound records and
// never into them, so that scripts, dumps and recordings know nothing of them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/sounds.h"

namespace audio {

class RoomCues {
public:
    RoomCues();
    // Adds to events the start of the cue of a room entered since the last call.
    void after_step(std::string_view room, std::vector<rt::SoundEvent>& events);

private:
    struct Cue {
        std::string room;
        rt::SoundId sound;
    };
    std::vector<Cue> cues_;
    std::string last_room_;
    // Plays of their own, counting down from the top so that they never meet
    // the game's, which count up from 1.
    std::uint32_t next_play_ = 0xFFFFFFFFu;
};

}  // namespace audio
