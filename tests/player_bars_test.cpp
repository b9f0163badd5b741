// The health bar that `khono` draws: clamped value, background and blended
// fill, placed from the view's corner in room units.
#include <gtest/gtest.h>

#include <vector>

#include "app/session.h"
#include "test_support.h"

namespace {

std::vector<rt::DrawCommand> rects(const rt::World& world) { return filled_rects(world.draw_list()); }

TEST(HealthBar, FillFollowsHealthWithinTheBar) {
    const struct {
        double hp;
        bool filled;
        double right;  // of the fill, from the view's left
        rt::Rgb colour;
    } cases[] = {
        {100, true, 259, {0, 128, 0}},
        {50, true, 66 + 193 * 0.5, {64, 128, 0}},
        {-3, false, 0, {}},  // below 0 shows as empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hp);
        Arena arena;
        rt::World& world = arena.world;
        world.destroy_all("saia1o");  // so that a negative value does not end the room
        world.destroy_all("jadoo");   // only the health bar is drawn
        world.global("hp") = c.hp;
        world.step();
        const auto bars = rects(world);
        ASSERT_EQ(bars.size(), c.filled ? 2u : 1u);
        const double vx = world.view().x, vy = world.view().y;
        EXPECT_EQ(bars[0].tint, (rt::Rgb{255, 0, 0}));
        EXPECT_DOUBLE_EQ(bars[0].x - vx, 66);
        EXPECT_DOUBLE_EQ(bars[0].y - vy, 61);
        EXPECT_DOUBLE_EQ(bars[0].x2 - vx, 259);
        EXPECT_DOUBLE_EQ(bars[0].y2 - vy, 67);
        if (c.filled) {
            EXPECT_EQ(bars[1].tint, c.colour);
            EXPECT_DOUBLE_EQ(bars[1].x - vx, 66);
            EXPECT_DOUBLE_EQ(bars[1].x2 - vx, c.right);
            EXPECT_DOUBLE_EQ(bars[1].y2 - vy, 67);
        }
    }
}

TEST(HealthBar, ShowsFullWhilePickupHoldsHealthAboveTheCap) {
    Arena arena;
    rt::World& world = arena.world;
    world.destroy_all("jadoo");
    world.global("hp") = 95;
    rt::Instance* hero = world.first("saia1o");
    world.create("sabzrob1o", hero->x, hero->y);
    world.step();
    EXPECT_DOUBLE_EQ(world.global("hp"), 105);
    const auto bars = rects(world);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_DOUBLE_EQ(bars[1].x2 - world.view().x, 259);
    world.step();
    EXPECT_DOUBLE_EQ(world.global("hp"), 100);
}

}  // namespace
