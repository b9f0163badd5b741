// The bot that plays the game from touches only, to make the recordings that
// the tests replay. It reads the state to decide, but acts only through the
// fingers of a Game. On the screens it taps what leads on; in a playing room it
// tries each move it could make now on a copy of the state, a second and a half
// ahead, and plays the one that leaves the hero best off. When the hero dies
// anyway, or a room does not end, it goes back a little and plays again with
// its judgement shaken, further back each time the same place fails.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bot/game.h"

namespace bot {

struct Plan {
    std::string level_button = "level1o";  // what the stage screen's first visit taps
    std::string die_in;                    // the hero seeks his death in this room, once
    std::string end_room = "roomexit";     // the recording ends soon after this room is entered
    int max_failures = 400;                // give up after this many replays
};

struct Outcome {
    bool ok = false;
    std::string message;
    int failures = 0;
};

Outcome play(Game& game, const Plan& plan);

// What a replay of a recording passes through: each room with the step at
// which it was entered and the step with the most foes in view (a telling
// moment for a picture).
struct RoomVisit {
    std::string room;
    long entered = 0;
    long busiest = 0;
};
// The prefix (a scenario script) runs first and is not counted.
std::vector<RoomVisit> visits(const std::string& room, const std::vector<std::string>& prefix,
                              const std::vector<std::string>& recording, const std::filesystem::path& save_dir);

}  // namespace bot
