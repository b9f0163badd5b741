// What the front end paints behind a room comes from the room's definition:
// each level has its own sky, and each screen its own scenery.
#include <gtest/gtest.h>

#include <string>

#include "app/session.h"
#include "render/compose.h"
#include "test_support.h"

namespace {

struct Case {
    const char* room;
    bool landscape;
    int palette;  // 0 dusk, 1 night, 2 ember
};

TEST(RenderScene, EachLevelHasItsSkyAndEachScreenItsScenery) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start());
    // Level 1 is room2 to room7, level 2 begins at room8 and level 3 at room15.
    const Case cases[] = {
        {"room2", true, 0}, {"room7", true, 0},      {"room8", true, 1},     {"room15", true, 2},
        {"arena", true, 0}, {"roomtitle", false, 0}, {"roommeno", false, 0}, {"roomgameover", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        ASSERT_TRUE(session.world().enter_room(c.room));
        const render::Scene scene = render::scene_of(session.world());
        EXPECT_EQ(scene.landscape, c.landscape);
        EXPECT_EQ(scene.palette, c.palette);
        // The ground line lies under the hero's feet in a playing room.
        if (c.landscape) {
            EXPECT_EQ(scene.ground_y, session.world().first("saia1o")->y + 80);
        }
    }
    // Screens differ by their scenery, so a cached backdrop is never reused for another.
    std::string menu, over, exit;
    for (auto [room, out] : {std::pair{"roommeno", &menu}, {"roomgameover", &over}, {"roomexit", &exit}}) {
        ASSERT_TRUE(session.world().enter_room(room));
        *out = render::scene_of(session.world()).backdrop;
    }
    EXPECT_FALSE(menu.empty());
    EXPECT_NE(menu, over);
    EXPECT_NE(over, exit);
}

}  // namespace
