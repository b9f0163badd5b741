// A left-facing timeline is its right-facing twin read with x flipped: every
// effect that the twin makes lands mirrored about its owner. A dropped x sign
// on one effect of a twin shows here, for every twin of the game at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/session.h"
#include "test_support.h"

namespace {

// An effect as the run made it, with its place taken from the owner's start.
struct Made {
    rt::Effect effect;
    double dx, dy;
};

constexpr int kLongestRun = 600;

// Runs the timeline on the hero of the arena, facing as the timeline's sign
// says, until the timeline ends: the effects in order, placed from where he
// stood. Whatever a twin makes beside the hero or beside itself, it runs as
// him or starts where he stands, so he is the owner that both mirror about.
std::vector<Made> effects_of(rt::TimelineId timeline) {
    Arena arena;
    rt::World& world = arena.world;
    rt::Instance* self = world.first("saia1o");
    const double x0 = self->x, y0 = self->y;
    self->facing = world.registry().timeline_entry(timeline).sign;
    world.start_timeline(*self, timeline);
    world.take_new_effects();
    std::vector<Made> made;
    for (int i = 0; i < kLongestRun && self->alive && self->timeline == timeline; ++i) {
        world.step();
        for (const rt::Effect& e : world.take_new_effects()) made.push_back({e, e.x - x0, e.y - y0});
    }
    return made;
}

TEST(EffectMirror, EveryTwinMakesItsEffectsMirroredAboutTheOwner) {
    Arena arena;
    const rt::Registry& registry = arena.session.registry();
    int twins = 0, with_effects = 0;
    for (rt::TimelineId id = 0; id < registry.timeline_count(); ++id) {
        const auto twin = registry.mirror_of(id);
        if (!twin || registry.timeline_entry(id).sign < 0) continue;
        SCOPED_TRACE(registry.timeline_name(id) + " and " + registry.timeline_name(*twin));
        ++twins;
        const std::vector<Made> right = effects_of(id);
        const std::vector<Made> left = effects_of(*twin);
        ASSERT_EQ(left.size(), right.size());
        with_effects += !right.empty();
        for (size_t i = 0; i < right.size(); ++i) {
            SCOPED_TRACE("effect " + std::to_string(i));
            EXPECT_EQ(left[i].effect.kind, right[i].effect.kind);
            EXPECT_EQ(left[i].effect.size, right[i].effect.size);
            EXPECT_EQ(left[i].effect.layer, right[i].effect.layer);
            EXPECT_EQ(left[i].effect.colour, right[i].effect.colour);
            EXPECT_DOUBLE_EQ(left[i].dx, -right[i].dx);
            EXPECT_DOUBLE_EQ(left[i].dy, right[i].dy);
        }
    }
    // The strikes, the fairy's flight and the thunder; the thunder and the
    // second slash make effects away from the owner.
    EXPECT_GE(twins, 7);
    EXPECT_GE(with_effects, 2);
}

}  // namespace
