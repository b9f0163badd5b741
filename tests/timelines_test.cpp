// The timelines whose moments the tests and scenarios count by number: each
// has its number of moments from step 0, and each left-facing twin is its
// right-facing table read mirrored, not a copy.
#include <gtest/gtest.h>

#include "test_support.h"

namespace {

TEST(Timelines, HaveTheirMomentsFromStepZeroAndTwinsReadTheirBase) {
    const struct {
        const char* name;
        size_t moments;
        const char* left_twin;  // nullptr: none
    } cases[] = {
        // the skills
        {"chaosfiret", 1, nullptr},
        {"chaospartt", 2, nullptr},
        {"raadjadot", 15, "raadjadoct"},
        {"chaoszamint", 29, nullptr},
        {"kob5t", 82, nullptr},
        {"charrrrrrt", 62, nullptr},
        {"tragee", 82, nullptr},
        // the hero's strikes
        {"m1t", 9, "m1ct"},
        {"m2t", 9, "m2ct"},
        {"mos1t", 12, "mos1ct"},
        {"mos2t", 21, "mos2ct"},
        {"dayert", 6, "dayerct"},
        // the large creatures' finishers
        {"cyfinishert", 37, nullptr},
        {"sagfint", 33, nullptr},
        {"anfint", 14, nullptr},
        {"gorgfint", 45, nullptr},
        {"ank2fint", 84, nullptr},
    };
    Arena arena;
    const rt::Registry& registry = arena.session.registry();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto id = registry.find_timeline(c.name);
        ASSERT_TRUE(id);
        const rt::TimelineDef& def = registry.timeline_def(*id);
        EXPECT_EQ(def.moments.size(), c.moments);
        EXPECT_EQ(def.moments.front().at, 0);
        if (!c.left_twin) continue;
        const auto left = registry.find_timeline(c.left_twin);
        ASSERT_TRUE(left);
        EXPECT_EQ(registry.timeline_entry(*left).sign, -1);
        EXPECT_EQ(registry.timeline_entry(*left).base, registry.timeline_entry(*id).base);
    }
}

}  // namespace
