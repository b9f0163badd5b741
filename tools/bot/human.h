// The bot with a person's limits, to judge whether a fight is fair: it acts
// only on what the screen shows (instances inside the view, their pictures,
// where they are and how they move; no health numbers, no timers), reacts no
// sooner than kReactSteps after a thing first shows, and presses at most five
// times a second. It plays by a few plain rules (guard what comes, strike
// what stands, finish what is stunned, walk on), never looks ahead and never
// replays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bot/game.h"

namespace bot {

inline constexpr int kReactSteps = 8;  // 267 ms
inline constexpr int kPressGap = 6;    // steps between two presses: five a second

struct HumanRun {
    bool won = false;      // the hero left the last of the rooms alive
    std::string ended_in;  // the room the run ended in
    double hp = 0;         // the hero's health at the end
    long steps = 0;
};

// Plays on from the room the game is in, through the rooms listed, until the
// game leaves the last of them, the hero dies, or limit steps have passed.
// The seed shakes the reaction times and the choice of strikes.
HumanRun play_human(Game& game, std::uint64_t seed, const std::vector<std::string>& rooms, long limit);

// Each playing room that a recording enters, with the hero's health and
// magic as it brings them there (first visits only).
struct Entrance {
    std::string room;
    double hp = 0, jado = 0;
};
std::vector<Entrance> entrances(const std::vector<std::string>& recording, const std::filesystem::path& save_dir);

}  // namespace bot
