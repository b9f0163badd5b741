// Attacks that wind up out of sight are marked at the screen's edge on their
// side: an archer while he draws, a dart, an arrow on its way in; not one in
// view, not one asleep, not one far off, not an arrow flying away.
#include <gtest/gtest.h>

#include "app/session.h"
#include "render/game_view.h"
#include "test_support.h"

namespace {

TEST(RenderEdgeMarks, OnlyAttacksWindingUpOutOfSightAreMarkedOnTheirSide) {
    const struct {
        const char* what;
        const char* object;
        double x, vx;
        bool alerted;
        int marks;
        bool right;
    } cases[] = {
        {"an archer drawing off to the right", "kamonio", 2300, 0, true, 1, true},
        {"an archer asleep off to the right", "kamonio", 2300, 0, false, 0, true},
        {"an archer drawing in view", "kamonio", 1200, 0, true, 0, true},
        {"an archer drawing far off", "kamonio", 3900, 0, true, 0, true},
        {"a dart hanging off to the left", "tiranko", 200, 0, false, 1, false},
        {"an arrow coming from the right", "tiro", 2000, -30, false, 1, true},
        {"an arrow flying off to the left", "tiro", 200, -30, false, 0, false},
    };
    for (const auto& c : cases) {
        TempDir saves;
        app::Session session(saves.path().string());
        ASSERT_TRUE(session.start("arena"));
        rt::World& world = session.world();
        world.step();
        rt::Instance& inst = *world.create(c.object, c.x, 860);
        if (c.alerted) world.start_timeline(inst, *world.registry().find_timeline("tkamonfire"), true);
        world.step();
        world.first(c.object)->vx = c.vx;  // the missiles' own flight aside
        const auto marks = render::edge_marks(world);
        ASSERT_EQ(static_cast<int>(marks.size()), c.marks) << c.what;
        if (c.marks == 0) continue;
        EXPECT_EQ(marks[0].right, c.right) << c.what;
        EXPECT_GT(marks[0].gy, 0) << c.what;
        EXPECT_LT(marks[0].gy, 700) << c.what;
    }
}

}  // namespace
