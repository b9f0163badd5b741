// The second spider's darts: each hangs where the volley left it and flies,
// 25 steps on, straight at the place where the hero stands at that step.
#include <gtest/gtest.h>

#include "app/session.h"
#include "runtime/world.h"
#include "test_support.h"

namespace {

TEST(SpiderDarts, AimAtTheHeroWhereHeStandsWhenTheyAreThrown) {
    Arena arena;
    rt::World& world = arena.world;
    rt::Instance* body = world.create("ank2o", 2200, 700);
    body->alarm[3] = 1;
    world.step();
    ASSERT_EQ(world.count("tiranko"), 5);
    rt::Instance& hero = *world.first("saia1o");
    const double start_x = hero.x, start_y = hero.y;
    // The hero moves while the darts hang; they aim where he is at the throw.
    for (int i = 0; i < 24; ++i) {
        world.step();
        hero.jump_to(1400 + 10 * i, 900);
    }
    std::vector<std::pair<double, double>> hung;
    world.each("tiranko", [&](rt::Instance& dart) {
        EXPECT_EQ(dart.speed, 0);
        hung.emplace_back(dart.x, dart.y);
    });
    const double aim_x = hero.x, aim_y = hero.y;
    world.step();
    size_t i = 0;
    world.each("tiranko", [&](rt::Instance& dart) {
        const auto [x, y] = hung[i++];
        EXPECT_EQ(dart.speed, 30);
        EXPECT_NEAR(dart.direction, rt::direction_to(x, y, aim_x, aim_y), 1e-9);
        EXPECT_GT(std::abs(dart.direction - rt::direction_to(x, y, start_x, start_y)), 1);
    });
    EXPECT_EQ(i, 5u);
}

// With no hero in the room when it is thrown, a dart stays where it hangs.
TEST(SpiderDarts, StayWithoutAHero) {
    Arena arena;
    rt::World& world = arena.world;
    world.create("tiranko", 2000, 700);
    world.destroy_all("saia1o");
    for (int i = 0; i < 30; ++i) world.step();
    ASSERT_EQ(world.count("tiranko"), 1);
    EXPECT_EQ(world.first("tiranko")->speed, 0);
}

}  // namespace
