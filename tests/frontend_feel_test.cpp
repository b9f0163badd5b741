// The feel the front ends read after each step: a hurt when the hero loses
// health, a landed strike once when a creature is first drawn lit up, and
// the shake's offset dying away. None of it changes the game's state.
#include <gtest/gtest.h>

#include <cmath>

#include "app/dump.h"
#include "app/feel.h"
#include "app/session.h"
#include "test_support.h"

namespace {

TEST(FrontendFeel, AHurtAndALandedStrikeAreEachReadOnceAndChangeNothing) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("arena"));
    rt::World& world = session.world();
    app::FeelWatch watch;
    world.step();
    EXPECT_FALSE(watch.after_step(world).hurt);  // the first look only learns the health
    const rt::Instance& hero = *world.first("saia1o");

    // An enemy box on the unguarded hero hurts; the next quiet step does not.
    world.create("enemyasaro", hero.x, hero.y);
    world.step();
    app::Feel f = watch.after_step(world);
    EXPECT_TRUE(f.hurt);
    EXPECT_FALSE(f.struck);
    world.step();
    EXPECT_FALSE(watch.after_step(world).hurt);

    // A light box on a snake lands: a strike once, not again while it is lit.
    world.create("maro", 2000, 920);
    world.step();
    watch.after_step(world);
    world.create("chaosasaro", 2000, 920);
    world.step();
    f = watch.after_step(world);
    EXPECT_TRUE(f.struck);
    EXPECT_FALSE(f.hurt);
    world.step();
    EXPECT_FALSE(watch.after_step(world).struck);

    // Reading the feel leaves the state as it is.
    const std::string before = app::dump_json(world);
    watch.after_step(world);
    EXPECT_EQ(app::dump_json(world), before);
}

TEST(FrontendFeel, TheShakeJoltsAndDiesAway) {
    EXPECT_EQ(app::shake_offset(0).x, 0);
    EXPECT_EQ(app::shake_offset(0).y, 0);
    double last = 1e9;
    for (int left = app::kShakeFrames; left > 0; left -= 4) {
        const app::Offset o = app::shake_offset(left);
        const double size = std::hypot(o.x, o.y);
        EXPECT_GT(size, 0) << left;
        EXPECT_LE(size, app::kShakePixels * 1.2) << left;
        EXPECT_LT(size, last) << left;
        last = size;
    }
    // Successive frames go different ways.
    EXPECT_NE(app::shake_offset(app::kShakeFrames).x > 0, app::shake_offset(app::kShakeFrames - 1).x > 0);
}

}  // namespace
