// The room list as the game defines it: the shape of its three levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "game/game.h"
#include "runtime/world.h"
#include "test_support.h"

namespace {

// The playing rooms of the list (those where the hero stands), in order.
std::vector<const rt::RoomDef*> playing_rooms(const rt::Registry& registry) {
    std::vector<const rt::RoomDef*> rooms;
    for (const rt::RoomDef& room : registry.rooms())
        if (room.in_list && std::any_of(room.placements.begin(), room.placements.end(),
                                        [](const rt::Placement& p) { return p.object == "saia1o"; }))
            rooms.push_back(&room);
    return rooms;
}

int count_of(const rt::RoomDef& room, const std::string& object) {
    return static_cast<int>(std::count_if(room.placements.begin(), room.placements.end(),
                                          [&](const rt::Placement& p) { return p.object == object; }));
}

// The playing rooms are room2, room3, ... in the order of the list; level 1
// runs from room2, level 2 from room8 and level 3 from room15, at least five
// rooms each in levels 2 and 3. Every room of a level shares the level's sky
// and music, and no two levels share either. Every playing room has what
// play needs: the hero's group, the HUD, the zoom controller, the back
// button, and the wall behind him.
TEST(FlowRooms, ThePlayingRoomsFormThreeLevelsInOrder) {
    app::Session session;
    const auto rooms = playing_rooms(session.registry());
    ASSERT_GE(rooms.size(), 6u + 5u + 5u);
    const char* music[] = {"levmuz1o", "levmuz2o", "levmuz3o"};
    std::vector<std::set<std::string>> palettes(3), tracks(3);
    int level = 0;
    for (size_t i = 0; i < rooms.size(); ++i) {
        const rt::RoomDef& room = *rooms[i];
        SCOPED_TRACE(room.name);
        EXPECT_EQ(room.name, "room" + std::to_string(i + 2));
        if (room.name == "room8" || room.name == "room15") ++level;
        palettes[static_cast<size_t>(level)].insert(room.palette);
        for (int k = 0; k < 3; ++k)
            if (count_of(room, music[k]) > 0) tracks[static_cast<size_t>(level)].insert(music[k]);
        for (const char* object : {"saia1o", "sachapo", "sarasto", "sador1o", "khono", "khabo", "zoomo", "leftwallo"}) {
            // A room that opens with the pan dor1o gets its health bar from
            // the hero when the scene ends.
            if (std::string_view(object) == "khono" && count_of(room, "dor1o") == 1) continue;
            EXPECT_EQ(count_of(room, object), 1) << object;
        }
    }
    ASSERT_EQ(level, 2);
    EXPECT_GE(rooms.size() - 6 - 7, 5u);
    std::set<std::string> all_palettes, all_tracks;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("level " + std::to_string(k + 1));
        EXPECT_EQ(palettes[static_cast<size_t>(k)].size(), 1u);
        EXPECT_EQ(tracks[static_cast<size_t>(k)].size(), 1u);
        all_palettes.insert(palettes[static_cast<size_t>(k)].begin(), palettes[static_cast<size_t>(k)].end());
        all_tracks.insert(tracks[static_cast<size_t>(k)].begin(), tracks[static_cast<size_t>(k)].end());
    }
    EXPECT_EQ(all_palettes.size(), 3u);
    EXPECT_EQ(all_tracks.size(), 3u);
}

// A level's music runs on from room to room and gives way to the next
// level's: entering a room of the same level keeps the one loop, entering the
// next level stops it and starts its own.
TEST(FlowRooms, EachLevelLoopsItsOwnMusicThroughItsRooms) {
    TempDir saves;
    app::Session session(saves.path().string());
    rt::World& world = session.world();
    struct Case {
        const char* room;
        const char* playing;
        const char* silent;
    };
    const Case cases[] = {
        {"room2", "muz1blood", "muz2dedede"},
        {"room3", "muz1blood", "musicend"},
        {"room8", "muz2dedede", "muz1blood"},
        {"room15", "musicend", "muz2dedede"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        ASSERT_TRUE(world.enter_room(c.room));
        world.step();
        EXPECT_TRUE(world.playing(c.playing));
        EXPECT_FALSE(world.playing(c.silent));
        int loops = 0;
        for (const rt::SoundPlay& p : world.sounds().plays())
            if (rt::sound_def(p.sound).name == std::string(c.playing)) ++loops;
        EXPECT_EQ(loops, 1);
    }
}

}  // namespace
