// The kept recordings of tests/recordings replayed as a player's session
// would be: the whole game from the splash to the exit screen, and a shorter
// game that dies and goes on from the save. Both are plain input (`touch`,
// `lift` and `step` lines, as --record writes them); these tests watch every
// step of the replay for the rooms it passes through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/dump.h"
#include "app/script.h"
#include "app/session.h"
#include "input/touch_change.h"
#include "test_support.h"

namespace {

struct Replay {
    std::vector<std::string> rooms;  // every room entered, in order (the first one too)
    std::string dump;                // the whole state at the end
    double hp = 0;
    bool hero = false;  // the hero stands in the last room
    std::string error;
};

std::vector<std::string> lines_of(const std::string& name) {
    std::ifstream file(std::filesystem::path(DUSKBLADE_RECORDINGS) / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// Replays a recording one step at a time, noting each room change. It
// starts on the splash, or in room.
Replay replay(const std::vector<std::string>& lines, const std::string& room = {}) {
    Replay r;
    TempDir saves;
    app::Session session(saves.path().string());
    session.start(room);
    rt::World& world = session.world();
    std::ostringstream out, err;
    app::ScriptRunner runner(world, out, err);
    r.rooms.push_back(world.room().name);
    int number = 0;
    for (const std::string& line : lines) {
        ++number;
        std::istringstream tokens(line);
        std::string command;
        long count = 1;
        tokens >> command;
        if (command != "step") {
            // A recording holds input only: nothing that sets the state or looks at it.
            std::string error;
            const auto change = input::parse_line(line, error);
            if (!change) {
                r.error = "line " + std::to_string(number) + " is not input: " + line + " (" + error + ")";
                return r;
            }
            input::apply(world, *change);
            continue;
        }
        tokens >> count;
        for (long i = 0; i < count; ++i) {
            runner.run_line("step", number);
            if (world.room().name != r.rooms.back()) r.rooms.push_back(world.room().name);
        }
    }
    r.dump = app::dump_json(world);
    r.hp = world.global("hp");
    r.hero = world.first("saia1o") != nullptr;
    return r;
}

// The playing rooms of the list, in order: those where the hero stands.
std::vector<std::string> playing_rooms() {
    app::Session session;
    std::vector<std::string> rooms;
    for (const rt::RoomDef& room : session.registry().rooms()) {
        if (!room.in_list) continue;
        for (const rt::Placement& p : room.placements)
            if (p.object == "saia1o") {
                rooms.push_back(room.name);
                break;
            }
    }
    return rooms;
}

std::vector<std::string> only_playing(const std::vector<std::string>& rooms) {
    const std::vector<std::string> playing = playing_rooms();
    std::vector<std::string> out;
    for (const std::string& room : rooms)
        if (std::find(playing.begin(), playing.end(), room) != playing.end()) out.push_back(room);
    return out;
}

std::string joined(const std::vector<std::string>& rooms) {
    std::string out;
    for (const std::string& room : rooms) out += room + ' ';
    return out;
}

// From the splash to the exit screen without a death: every playing room of
// the three levels entered once and in the list's order, and the same state
// at the end of two replays.
TEST(Recording, TheWholeGameReachesTheExitScreenThroughEveryPlayingRoomInOrder) {
    const auto lines = lines_of("whole_game.txt");
    ASSERT_FALSE(lines.empty());
    const Replay first = replay(lines);
    ASSERT_TRUE(first.error.empty()) << first.error;
    EXPECT_EQ(first.rooms.back(), "roomexit") << joined(first.rooms);
    EXPECT_EQ(std::count(first.rooms.begin(), first.rooms.end(), "roomgameover"), 0) << joined(first.rooms);
    EXPECT_GE(first.hp, 0);
    EXPECT_EQ(joined(only_playing(first.rooms)), joined(playing_rooms()));
    for (const char* level_start : {"room2", "room8", "room15"})
        EXPECT_NE(std::find(first.rooms.begin(), first.rooms.end(), level_start), first.rooms.end()) << level_start;

    const Replay second = replay(lines);
    EXPECT_EQ(first.dump, second.dump);
}

// Death and the way back: the hero falls, the game-over screen leads to the
// menu, the save brings back the room he last left, and he plays on alive
// into the room after the one he died in.
TEST(Recording, ADeathGoesOnFromTheSave) {
    const auto lines = lines_of("death_and_continue.txt");
    ASSERT_FALSE(lines.empty());
    const Replay r = replay(lines);
    ASSERT_TRUE(r.error.empty()) << r.error;
    const auto over = std::find(r.rooms.begin(), r.rooms.end(), "roomgameover");
    ASSERT_NE(over, r.rooms.end()) << joined(r.rooms);
    ASSERT_GE(over - r.rooms.begin(), 2);
    const std::string died_in = *(over - 1), saved = *(over - 2);
    // Back through the menu and the stage screen to the saved room, then on.
    const std::vector<std::string> after(over, r.rooms.end());
    ASSERT_GE(after.size(), 6u) << joined(r.rooms);
    EXPECT_EQ(after[1], "roommeno");
    EXPECT_EQ(after[2], "roomload");
    EXPECT_EQ(after[3], saved);
    EXPECT_EQ(after[4], died_in);
    EXPECT_NE(after.back(), died_in);
    EXPECT_EQ(std::count(after.begin(), after.end(), "roomgameover"), 1) << joined(r.rooms);
    EXPECT_TRUE(r.hero);
    EXPECT_GE(r.hp, 0);
}

// The runs of the bot with human limits (tools/bot --human): each plays the
// rooms its name lists, human_ROOM_ROOM.txt, from the first one's entrance
// and into the room after the last, without a death, as a careful person
// who reacts in a quarter of a second and presses five times a second would.
TEST(Recording, EveryHumanRunPlaysItsRoomsInOrderAndLeavesTheLastAlive) {
    int runs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(DUSKBLADE_RECORDINGS)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("human_", 0) != 0 || entry.path().extension() != ".txt") continue;
        ++runs;
        std::vector<std::string> rooms;
        std::istringstream parts(entry.path().stem().string().substr(6));
        for (std::string room; std::getline(parts, room, '_');) rooms.push_back(room);
        ASSERT_FALSE(rooms.empty()) << name;
        const auto lines = lines_of(name);
        const Replay r = replay(lines, rooms.front());
        ASSERT_TRUE(r.error.empty()) << name << ": " << r.error;
        ASSERT_EQ(r.rooms.size(), rooms.size() + 1) << name << ": " << joined(r.rooms);
        for (size_t i = 0; i < rooms.size(); ++i) EXPECT_EQ(r.rooms[i], rooms[i]) << name;
        EXPECT_NE(r.rooms.back(), "roomgameover") << name;
        EXPECT_TRUE(r.hero) << name;
        EXPECT_GE(r.hp, 50) << name << ": a fair run leaves at least half the health";
        EXPECT_EQ(r.dump, replay(lines, rooms.front()).dump) << name;
    }
    EXPECT_GE(runs, 1);
}

}  // namespace

namespace {

// A touch change and its script line turn into each other without loss, the
// numbers in their shortest exact form; a line that is not a touch or lift
// of a point from 0 to 4 with finite, bounded numbers is refused.
TEST(Recording, TouchChangesAndTheirLinesRoundTrip) {
    const input::TouchChange changes[] = {
        {0, true, 500, 350},
        {4, true, 0.1, 1e-7},
        {2, true, -3.5, 123456.789},
        {1, false, 0, 0},
        {3, true, 0.1 + 0.2, 2.0 / 3.0},
    };
    for (const input::TouchChange& c : changes) {
        std::string error;
        const auto back = input::parse_line(input::to_line(c), error);
        ASSERT_TRUE(back) << input::to_line(c) << ": " << error;
        EXPECT_EQ(*back, c) << input::to_line(c);
    }
    for (const char* line : {"touch 0 500 350", "lift 4", "touch 3 0.30000000000000004 -12.25"}) {
        std::string error;
        const auto change = input::parse_line(line, error);
        ASSERT_TRUE(change) << line << ": " << error;
        EXPECT_EQ(input::to_line(*change), line);
    }
    std::string error;
    EXPECT_EQ(input::parse_line("touch 2 10 20 # a comment", error), (input::TouchChange{2, true, 10, 20}));
    for (const char* bad :
         {"touch 5 1 1", "touch -1 1 1", "touch 0 1", "touch 0 1 2 3", "touch 1.5 1 1", "lift", "lift 5", "lift 0 0",
          "touch 0 nan 1", "touch 0 1 inf", "touch 0 1e10 0", "step", "touch 0 @rasts", ""}) {
        error.clear();
        EXPECT_FALSE(input::parse_line(bad, error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

}  // namespace
