// The lunge loops of the creatures that strike with unseen boxes: a box must
// go soon after it is laid, while the blow that laid it is still shown, or a
// hero who stepped back and steps in again walks into a blow he cannot see.
// And each loop must bring its creature back where it began, or a looping
// creature drifts across the room.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "test_support.h"

namespace {

constexpr const char* kBox = "enemyasaro";

bool lays_box(const rt::Moment& m) {
    for (const rt::Action& a : m.actions) {
        if (const auto* c = a.as<rt::op::Create>(); c && c->object.name == kBox) return true;
        if (const auto* c = a.as<rt::op::CreateAt>(); c && c->object.name == kBox) return true;
    }
    return false;
}

bool clears_boxes(const rt::Moment& m) {
    for (const rt::Action& a : m.actions)
        if (const auto* d = a.as<rt::op::DestroyAll>(); d && d->object.name == kBox) return true;
    return false;
}

// The horizontal way the creature goes over one pass of the loop: each motion
// holds from its moment to the next motion or stop, the last to the loop's end.
double loop_travel(const rt::TimelineDef& def) {
    const int end = def.moments.back().at;
    double travel = 0, vx = 0;
    int since = 0;
    for (const rt::Moment& m : def.moments) {
        for (const rt::Action& a : m.actions) {
            const auto* motion = a.as<rt::op::Motion>();
            const bool stops = a.as<rt::op::StopMotion>() != nullptr;
            if (!motion && !stops) continue;
            travel += vx * (m.at - since);
            since = m.at;
            vx = motion ? motion->speed * std::cos(motion->direction * std::numbers::pi / 180) : 0;
        }
    }
    return travel + vx * (end - since);
}

TEST(LungeBoxes, GoWithinAFewStepsOfTheBlowAndTheCreatureKeepsItsGround) {
    // The most steps from a moment that lays boxes to the first moment after
    // it that clears them: 9 (0.3 s), the span of the blow the creature
    // shows. The wolf's bites stay through its quick retreat, whose speed
    // keeps its two unwarned snaps out of a following hero's way.
    const struct {
        const char* name;
        int most_steps;
    } lunges[] = {
        {"hamle2t", 9},      // snake
        {"hamlet", 9},       // attacking fly
        {"sarhamt", 9},      // soldier
        {"hamlesagt", 9},    // dog
        {"gorghamlet", 26},  // wolf
    };
    Arena arena;
    const rt::Registry& registry = arena.session.registry();
    for (const auto& [name, most_steps] : lunges) {
        SCOPED_TRACE(name);
        const auto id = registry.find_timeline(name);
        ASSERT_TRUE(id);
        const rt::TimelineDef& def = registry.timeline_def(*id);
        int laid = 0;
        for (size_t i = 0; i < def.moments.size(); ++i) {
            if (!lays_box(def.moments[i])) continue;
            ++laid;
            size_t clear = i + 1;
            while (clear < def.moments.size() && !clears_boxes(def.moments[clear])) ++clear;
            ASSERT_LT(clear, def.moments.size())
                << "boxes of the moment at step " << def.moments[i].at << " stay into the next pass of the loop";
            EXPECT_LE(def.moments[clear].at - def.moments[i].at, most_steps)
                << "boxes laid at step " << def.moments[i].at << " go only at step " << def.moments[clear].at;
        }
        EXPECT_GT(laid, 0);
        EXPECT_NEAR(loop_travel(def), 0, 1e-9);
    }
}

}  // namespace
