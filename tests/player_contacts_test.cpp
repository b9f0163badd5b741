// Where the hero's block sparks land: most boxes spark ahead-right of him
// whatever his facing; the `enemyasar3o` spark follows his facing.
#include <gtest/gtest.h>

#include "app/session.h"
#include "test_support.h"

namespace {

TEST(BlockSpark, FollowsFacingOnlyForTheThirdEnemyBox) {
    const struct {
        const char* box;
        int facing;
        double dx;
    } cases[] = {
        {"enemyasaro", 1, 40},
        {"enemyasaro", -1, 40},
        {"enemyasar3o", 1, 40},
        {"enemyasar3o", -1, -40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + std::to_string(c.facing));
        // A fresh arena for each case keeps one case's box, spark and health out of the next.
        Arena arena;
        rt::World& world = arena.world;
        rt::Instance& hero = *world.first("saia1o");
        hero.facing = c.facing;
        // The guard image is set directly, so no guard button has to be pressed first.
        world.set_sprite(hero, "defas");
        world.create(c.box, hero.x, hero.y);
        // The result is dropped on purpose: effects left from the set-up would otherwise count in
        // the size check after the step.
        world.take_new_effects();
        world.step();
        const auto effects = world.take_new_effects();
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0].kind, rt::EffectKind::firework);
        // At facing -1, `enemyasaro` still expects hero.x + 40, while `enemyasar3o` expects hero.x
        // - 40.
        EXPECT_DOUBLE_EQ(effects[0].x, hero.x + c.dx);
        EXPECT_DOUBLE_EQ(effects[0].y, hero.y - 60);
        // A blocked box is used up and costs no health.
        EXPECT_EQ(world.count(c.box), 0);
        EXPECT_DOUBLE_EQ(world.global("hp"), 100);
    }
}

}  // namespace
