// Where the screens' and the demonstrator's effects land. The scenario record
// names an effect's kind, size, layer and colour but not its place, so a
// firework made at the caption instead of at its marker, or a puff at the
// wrong offset, shows only here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session.h"
#include "test_support.h"

namespace {

struct Place {
    rt::EffectKind kind;
    double x, y;
};

void expect_places(const std::vector<rt::Effect>& made, const std::vector<Place>& wanted) {
    ASSERT_EQ(made.size(), wanted.size());
    for (size_t i = 0; i < wanted.size(); ++i) {
        SCOPED_TRACE("effect " + std::to_string(i));
        EXPECT_EQ(made[i].kind, wanted[i].kind);
        EXPECT_DOUBLE_EQ(made[i].x, wanted[i].x);
        EXPECT_DOUBLE_EQ(made[i].y, wanted[i].y);
    }
}

// Steps until something is made, at most `limit` steps.
std::vector<rt::Effect> step_until_effects(rt::World& world, int limit) {
    for (int i = 0; i < limit; ++i) {
        world.step();
        auto made = world.take_new_effects();
        if (!made.empty()) return made;
    }
    return {};
}

// Each caption's firework: the rising and the sliding caption's at the
// marker they met, the falling caption's at its own place.
TEST(EffectPlaces, CaptionFireworksAtMarkerOrAtTheCaption) {
    const struct {
        const char* caption;
        const char* marker;
        bool at_marker;
    } cases[] = {
        {"khodao", "test2o", true},
        {"tarvo", "trigger1o", false},
        {"thisgameo", "trigger1o", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        Arena arena;
        rt::World& world = arena.world;
        world.create(c.caption, 2000, 500);
        world.create(c.marker, 2010, 530);
        const rt::Instance marker = *world.first(c.marker);
        world.take_new_effects();
        const auto made = step_until_effects(world, 1);
        ASSERT_EQ(world.count(c.marker), 0);
        const rt::Instance& caption = *world.first(c.caption);
        const double x = c.at_marker ? marker.x : caption.x, y = c.at_marker ? marker.y : caption.y;
        expect_places(made, {{rt::EffectKind::firework, x, y}});
    }
}

// The splash's flourish: two clouds beside the sliding caption, wherever it
// has got to.
TEST(EffectPlaces, SplashCloudsBesideTheSlidingCaption) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("roomsplash"));
    rt::World& world = session.world();
    // Moved out of every marker's way, so that the clouds are the first
    // effects the splash makes.
    world.each("thisgameo", [](rt::Instance& caption) { caption.y = 3000; });
    world.each("tarvo", [](rt::Instance& caption) { caption.x = 3000; });
    world.each("khodao", [](rt::Instance& caption) { caption.x = 3000; });
    // Held still once it has set off, so that its place is known when the
    // clouds come.
    for (int i = 0; i < 200 && !world.first("thisgameo")->visible; ++i) world.step();
    world.first("thisgameo")->stop();
    world.take_new_effects();
    const auto made = step_until_effects(world, 200);
    const rt::Instance& caption = *world.first("thisgameo");
    ASSERT_TRUE(caption.visible);
    expect_places(made, {{rt::EffectKind::cloud, caption.x + 100, caption.y},
                         {rt::EffectKind::cloud, caption.x + 150, caption.y}});
}

// The level-up burst around the emblem, and the demonstrator's dust ahead of
// its landing ground strike.
TEST(EffectPlaces, BoardBurstAndDemonstratorDustAtTheirOffsets) {
    {
        TempDir saves;
        app::Session session(saves.path().string());
        ASSERT_TRUE(session.start("roomboard2"));
        rt::World& world = session.world();
        world.start_timeline_on("jachaoso", "lv2t");
        world.take_new_effects();
        const auto made = step_until_effects(world, 400);
        const rt::Instance& e = *world.first("jachaoso");
        expect_places(made, {{rt::EffectKind::cloud, e.x, e.y},
                             {rt::EffectKind::firework, e.x, e.y},
                             {rt::EffectKind::firework, e.x, e.y - 20},
                             {rt::EffectKind::cloud, e.x, e.y - 20},
                             {rt::EffectKind::cloud, e.x, e.y + 20}});
    }
    {
        Arena arena;
        rt::World& world = arena.world;
        world.create("sahelpo", 2500, 900);
        world.take_new_effects();
        const auto dust = step_until_effects(world, 400);
        const rt::Instance& figure = *world.first("sahelpo");
        expect_places(dust, {{rt::EffectKind::cloud, figure.x + 350, figure.y + 42}});
        const auto smoke = step_until_effects(world, 20);
        const Place up = {rt::EffectKind::smokeup, figure.x + 350, figure.y + 42};
        expect_places(smoke, {up, up, up, up});
    }
}

}  // namespace
