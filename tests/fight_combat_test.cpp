// Combat details that scripts cannot see: where sparks fall, and the boxes of
// the snake's finisher moment by moment.
#include <gtest/gtest.h>

#include <map>

#include "app/session.h"
#include "runtime/world.h"
#include "test_support.h"

namespace {

// The fireball's spark falls 80 px right of it on the snake, 90 on the stunned
// snake; other boxes spark where they are.
TEST(FightCombat, SparksFallAtTheBoxOrRightOfTheFireball) {
    struct Case {
        const char* target;
        const char* box;
        double spark_dx;
        rt::EffectSize size;
    };
    const Case cases[] = {
        {"maro", "chaoso", 80, rt::EffectSize::medium},
        {"mardayereo", "chaoso", 90, rt::EffectSize::medium},
        {"maro", "chaosasaro", 0, rt::EffectSize::medium},
        {"mardayereo", "chaosasar3o", 0, rt::EffectSize::small},
    };
    for (const Case& c : cases) {
        Arena arena;
        rt::World& world = arena.world;
        world.create(c.target, 2000, 920);
        rt::Instance* box = world.create(c.box, 2010, 930);
        ASSERT_NE(box, nullptr);
        box->set_vx(0);
        box->set_vy(0);
        world.take_new_effects();
        world.step();
        bool found = false;
        for (const rt::Effect& e : world.take_new_effects())
            if (e.kind == rt::EffectKind::firework && e.colour == rt::Rgb{255, 0, 0} && e.x == 2010 + c.spark_dx &&
                e.y == 930 && e.size == c.size)
                found = true;
        EXPECT_TRUE(found) << c.target << " hit by " << c.box;
    }
}

// In finchar2t, a moment that clears the medium boxes leaves nothing to touch
// the snake in its step; the others lay their boxes, which strike at once.
TEST(FightCombat, TheFinisherClearsItsBoxesBeforeTheyStrike) {
    Arena arena;
    rt::World& world = arena.world;
    rt::Instance* snake = world.create("mardayereo", 1150, 920);
    snake->var("jemab") = 100000;
    world.create("dayerasaro", 1150, 920);
    world.step();
    rt::Instance* actor = world.first("safinishero");
    ASSERT_NE(actor, nullptr);
    const rt::TimelineDef& def = world.registry().timeline_def(*world.registry().find_timeline("finchar2t"));
    // The steps in which a moment destroys every medium box, with the number
    // of boxes that the moment lays after clearing.
    std::map<int, int> clearing;
    for (size_t m = 0; m < def.moments.size(); ++m) {
        int after = -1;
        for (const rt::Action& a : def.moments[m].actions) {
            if (const auto* gone = a.as<rt::op::DestroyAll>(); gone && gone->object.name == "chaosasar2o") after = 0;
            if (after >= 0 && a.as<rt::op::Create>()) ++after;
        }
        if (after >= 0) clearing[def.moments[m].at] = after;
    }
    ASSERT_EQ(clearing.size(), 3u);
    int hits = 0;
    for (int position = 0; world.first("safinishero"); ++position) {
        const double before = world.first("mardayereo")->get("jemab");
        world.step();
        const double lost = before - world.first("mardayereo")->get("jemab");
        hits += static_cast<int>(lost);
        if (auto it = clearing.find(position); it != clearing.end()) {
            EXPECT_EQ(lost, 0) << "moment at step " << position;
            EXPECT_EQ(world.count("chaosasar2o"), it->second) << "moment at step " << position;
        }
    }
    // Enough of the 89 boxes reach a snake at the actor's feet to finish it.
    EXPECT_GT(hits, 30);
    EXPECT_LE(hits, 89);
}

}  // namespace
