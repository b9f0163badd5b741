// The strike buttons against the real strike timelines: a held button runs
// its strike through, and each left-facing strike lays its boxes as the
// mirror image of its right-facing twin.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/session.h"
#include "runtime/sprites.h"
#include "test_support.h"

namespace {

struct Strike {
    const char* button;    // the owner whose button starts it
    const char* replaces;  // the ready-set button that shares its place, if any
    const char* sprite;    // the button's image
    const char* right;
    const char* left;
};

// The second light and the heavy strike are put in place of their ready-set
// twins, as their combo windows do.
const Strike kStrikes[] = {
    {"morba1o", nullptr, "morabas", "m1t", "m1ct"},       {"moraba2o", "morba1o", "morabas", "m2t", "m2ct"},
    {"mos1o", nullptr, "mosalass", "mos1t", "mos1ct"},    {"mos2o", "mos1o", "mosalass", "mos2t", "mos2ct"},
    {"dayereo", nullptr, "dayeres", "dayert", "dayerct"},
};

// The centre of a button of the table, in GUI units.
std::pair<double, double> centre_of(const rt::Registry& registry, const char* sprite) {
    const rt::ButtonDef* b = registry.find_button_by_sprite(sprite);
    const rt::SpriteDef& def = rt::sprite_def(rt::find_sprite(sprite));
    return {b->x + def.width / 2.0, b->y + def.height / 2.0};
}

// The test room, with fingers on its buttons.
struct StrikeArena : Arena {
    rt::Instance& hero() { return *world.first("saia1o"); }
    void touch(int point, const char* sprite) {
        const auto [x, y] = centre_of(session.registry(), sprite);
        world.set_touch(point, true, x, y);
    }
    void ready(const Strike& s) {
        if (!s.replaces) return;
        world.destroy_all(s.replaces);
        world.create(s.button, 200, 200);
    }
    std::string timeline() {
        const rt::Instance& h = hero();
        return h.timeline == rt::kNoTimeline ? "none" : session.registry().timeline_name(h.timeline);
    }
};

TEST(HeldStrikeButton, RunsItsStrikeThroughInEitherFacing) {
    for (const Strike& s : kStrikes)
        for (int facing : {1, -1}) {
            SCOPED_TRACE(std::string(s.button) + (facing > 0 ? " right" : " left"));
            StrikeArena a;
            a.hero().facing = facing;
            a.ready(s);
            a.touch(0, s.sprite);
            a.world.step();  // the button raises its event and starts the strike
            a.world.step();  // the strike's first step takes the button away
            EXPECT_EQ(a.world.count(s.button), 0);
            EXPECT_EQ(a.timeline(), facing > 0 ? s.right : s.left);
            // With the finger still down the strike is not restarted: it moves on.
            for (int i = 0; i < 5; ++i) a.world.step();
            EXPECT_EQ(a.hero().timeline_at, 6);
            EXPECT_EQ(a.hero().facing, facing);
        }
}

// Box offsets from the hero, step by step, for one tap of a strike button.
std::vector<std::string> box_trace(const Strike& s, int facing) {
    StrikeArena a;
    a.hero().facing = facing;
    a.ready(s);
    a.touch(0, s.sprite);
    a.world.step();
    a.world.set_touch(0, false, 0, 0);
    std::vector<std::string> trace;
    for (int i = 0; i < 45; ++i) {
        a.world.step();
        std::string row;
        const rt::Instance& hero = a.hero();
        for (const char* box : {"chaosasaro", "chaosasar2o", "dayerasaro"})
            a.world.each(box, [&](rt::Instance& b) {
                row += std::string(box) + " " + rt::format_number((b.x - hero.x) * facing) + " " +
                       rt::format_number(b.y - hero.y) + " " + rt::format_number(b.xscale) + "; ";
            });
        trace.push_back(row);
    }
    return trace;
}

TEST(LeftFacingStrike, LaysTheMirrorImageOfItsTwinsBoxes) {
    for (const Strike& s : kStrikes) {
        SCOPED_TRACE(s.button);
        const auto right = box_trace(s, 1);
        const auto left = box_trace(s, -1);
        EXPECT_EQ(right, left);
        // The trace holds boxes at all, so the comparison means something.
        EXPECT_NE(std::count_if(right.begin(), right.end(), [](const std::string& r) { return !r.empty(); }), 0);
    }
}

// The six strike and guard buttons, and the sets in which a strike is reached:
// the ready set, the light window of the first light strike and the heavy
// window of the second.
const char* const kStrikeAndGuardButtons[] = {"morba1o", "moraba2o", "mos1o", "mos2o", "dayereo", "zabdaro"};
const std::vector<const char*> kReadySet = {"morba1o", "mos1o", "dayereo", "zabdaro"};

struct FromSet {
    const char* button;  // pressed through its image
    const char* sprite;
    std::vector<const char*> set;  // the buttons present when it is pressed
    const char* right;
    const char* left;
    bool lays_light_box_first;  // its first step lays a light box of its own
};

const FromSet kFromSets[] = {
    {"morba1o", "morabas", kReadySet, "m1t", "m1ct", true},
    {"moraba2o", "morabas", {"moraba2o"}, "m2t", "m2ct", false},
    {"mos1o", "mosalass", kReadySet, "mos1t", "mos1ct", false},
    {"mos2o", "mosalass", {"mos2o", "morba1o", "dayereo"}, "mos2t", "mos2ct", false},
    {"dayereo", "dayeres", kReadySet, "dayert", "dayerct", false},
};

// Whatever set a strike starts from, its first step clears the light and
// medium boxes already in the room (a thunder column's, say), the buttons stay
// gone while it runs, so touching their places does nothing, and its end
// leaves the ready set, one of each, with neither window button.
TEST(StrikeFromItsButtonSet, ClearsOldBoxesTakesTheButtonsAndEndsOnTheReadySet) {
    for (const FromSet& s : kFromSets)
        for (int facing : {1, -1}) {
            SCOPED_TRACE(std::string(s.button) + (facing > 0 ? " right" : " left"));
            StrikeArena a;
            a.hero().facing = facing;
            for (const char* b : kStrikeAndGuardButtons) a.world.destroy_all(b);
            for (const char* b : s.set) a.world.create(b, 200, 200);
            for (double y : {300.0, 500.0}) {
                a.world.create("chaosasaro", 3000, y);
                a.world.create("chaosasar2o", 3000, y);
            }
            a.touch(0, s.sprite);
            a.world.step();
            a.world.set_touch(0, false, 0, 0);
            a.world.step();
            EXPECT_EQ(a.timeline(), facing > 0 ? s.right : s.left);
            EXPECT_EQ(a.world.count("chaosasaro"), s.lays_light_box_first ? 1 : 0);
            EXPECT_EQ(a.world.count("chaosasar2o"), 0);
            a.world.each("chaosasaro", [](rt::Instance& box) { EXPECT_NE(box.x, 3000); });
            for (const char* b : kStrikeAndGuardButtons) EXPECT_EQ(a.world.count(b), 0) << b;

            // Every strike and guard place under a finger: the strike goes on.
            const int position = a.hero().timeline_at;
            a.touch(1, "morabas");
            a.touch(2, "mosalass");
            a.touch(3, "dayeres");
            a.touch(4, "zarbdars");
            a.world.step();
            a.world.step();
            for (int point = 1; point <= 4; ++point) a.world.set_touch(point, false, 0, 0);
            EXPECT_EQ(a.timeline(), facing > 0 ? s.right : s.left);
            EXPECT_EQ(a.hero().timeline_at, position + 2);
            EXPECT_NE(rt::sprite_name(a.hero().sprite), std::string("defas"));

            for (int i = 0; i < 60; ++i) a.world.step();
            EXPECT_EQ(a.timeline(), "none");
            for (const char* b : kReadySet) EXPECT_EQ(a.world.count(b), 1) << b;
            EXPECT_EQ(a.world.count("moraba2o"), 0);
            EXPECT_EQ(a.world.count("mos2o"), 0);
            EXPECT_EQ(a.world.count("chaosasaro") + a.world.count("chaosasar2o") + a.world.count("dayerasaro"), 0);
            EXPECT_EQ(a.hero().facing, facing);
        }
}

TEST(HeldGuardButton, TwoFingersRaiseItTwice) {
    StrikeArena a;
    int raised = 0;
    auto& guard = a.session.registry().object("zabdaro").user[1];
    guard = [&raised, original = guard](rt::World& w, rt::Instance& self) {
        ++raised;
        original(w, self);
    };
    a.touch(0, "zarbdars");
    a.touch(2, "zarbdars");
    a.world.step();
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(rt::sprite_name(a.hero().sprite), std::string("defas"));
}

}  // namespace
