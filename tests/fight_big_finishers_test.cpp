// The finishers of the large creatures: each takes hold of its stunned
// creature and ends it as remains, drops no orb, gives the hero and his
// buttons back, and leaves no zoom marker behind; and the moments that the
// sequences fix, step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "app/session.h"
#include "props/orbs.h"
#include "runtime/world.h"
#include "test_support.h"

namespace {

int orbs_in(rt::World& world) {
    int n = 0;
    for (const props::Orb& orb : props::orb_table()) n += world.count(orb.object);
    return n;
}

struct Case {
    const char* sequence;
    const char* stunned;  // what the circle box touches
    double x, y;
    std::vector<const char*> props;  // spawned at (x, y) with it: the head over its holder
    const char* gone;                // the creature that the sequence ends
    const char* remains;             // what it leaves in its place ("" nothing)
    int boxes;                       // medium boxes the sequence lays
};

const Case kCases[] = {
    {"cyfinishert", "cydayero", 1150, 850, {}, "cydayero", "cydead", 0},
    {"sagfint", "sagdayero", 1150, 920, {}, "sagdayero", "sagleho", 0},
    {"anfint", "jaandayo", 1150, 710, {"ansaro"}, "ansaro", "", 0},
    {"gorgfint", "gorgdayo", 1180, 900, {}, "gorgdayo", "gorgmargo", 17},
    {"ank2fint", "ank2dayo", 1200, 820, {}, "ank2dayo", "rodeo", 134},
};

// Starts the case's finisher with a circle box on the stunned form, as the
// circle strike does, and runs the game step by step until the actor is gone.
// `each` sees the world after every step of the sequence, with its offset.
void run_finisher(Arena& arena, const Case& c, const std::function<void(rt::World&, int)>& each = {}) {
    rt::World& world = arena.world;
    for (const char* prop : c.props) world.create(prop, c.x, c.y + 30);
    world.create(c.stunned, c.x, c.y);
    world.create("dayerasaro", c.x, c.y);
    world.step();
    ASSERT_EQ(world.count("safinishero"), 1) << c.sequence;
    ASSERT_EQ(world.registry().timeline_name(world.first("safinishero")->timeline), c.sequence);
    for (int at = 0; world.exists("safinishero"); ++at) {
        ASSERT_LT(at, 400) << c.sequence << " never ends";
        world.step();
        if (each) each(world, at);
    }
}

// None of the five gives orbs, and each ends its creature for good: a hero
// low on health gains nothing, whatever the boxes did to the creature.
TEST(BigFinishers, EndTheCreatureAsRemainsWithoutOrbs) {
    for (const Case& c : kCases) {
        Arena arena;
        rt::World& world = arena.world;
        world.global("hp") = 20;
        int most_orbs = 0;
        run_finisher(arena, c, [&](rt::World& w, int) { most_orbs = std::max(most_orbs, orbs_in(w)); });
        // The kicked head is still on its way out of the room.
        for (int i = 0; i < 100; ++i) world.step();
        EXPECT_EQ(most_orbs, 0) << c.sequence;
        EXPECT_EQ(orbs_in(world), 0) << c.sequence;
        EXPECT_EQ(world.global("hp"), 20) << c.sequence;
        EXPECT_EQ(world.count(c.gone), 0) << c.sequence;
        if (*c.remains) {
            EXPECT_GE(world.count(c.remains), 1) << c.sequence;
        }
        int boxes = 0;
        for (const rt::Moment& m : world.registry().timeline_def(*world.registry().find_timeline(c.sequence)).moments)
            for (const rt::Action& a : m.actions) {
                const auto* create = a.as<rt::op::Create>();
                boxes += create && create->object.name == "chaosasar2o";
            }
        EXPECT_EQ(boxes, c.boxes) << c.sequence;
        // The frame's closing has given everything back.
        EXPECT_TRUE(world.first("saia1o")->visible) << c.sequence;
        for (const char* button : {"morba1o", "mos1o", "dayereo", "zabdaro"})
            EXPECT_TRUE(world.first(button)->visible) << c.sequence << " " << button;
        EXPECT_EQ(world.count("stopsaiao"), 0) << c.sequence;
        EXPECT_EQ(world.view().follow, "sador1o") << c.sequence;
        for (const char* marker : {"zominsario", "zoomoutsario"}) EXPECT_EQ(world.count(marker), 0) << c.sequence;
        EXPECT_NEAR(world.first("zoomo")->get("zoom_factor"), 1, 1e-9) << c.sequence;
    }
}

// The offsets at which each sequence's numbered moments fall, read from its table.
std::vector<int> offsets(rt::World& world, const char* sequence) {
    const rt::TimelineDef& def = world.registry().timeline_def(*world.registry().find_timeline(sequence));
    std::vector<int> at;
    for (const rt::Moment& m : def.moments) at.push_back(m.at);
    return at;
}

// In `sagfint` the actor turns to throw the dog over his shoulder, from
// moment 16 to 29, and faces right again from 30.
TEST(BigFinishers, TheDogThrowTurnsTheActorAround) {
    Arena arena;
    const std::vector<int> at = offsets(arena.world, "sagfint");
    run_finisher(arena, kCases[1], [&](rt::World& w, int step) {
        const rt::Instance* actor = w.first("safinishero");
        if (!actor) return;
        const int expected = step >= at[16] && step < at[30] ? -1 : 1;
        EXPECT_EQ(actor->facing, expected) << "offset " << step;
    });
}

// In `anfint` the view follows the flying head for the span of one moment.
TEST(BigFinishers, TheViewFollowsTheKickedHeadForOneMoment) {
    Arena arena;
    const std::vector<int> at = offsets(arena.world, "anfint");
    int following = 0, first = -1;
    run_finisher(arena, kCases[2], [&](rt::World& w, int step) {
        if (w.view().follow != "ansaro") return;
        if (first < 0) first = step;
        ++following;
    });
    EXPECT_EQ(first, at[11]);
    EXPECT_EQ(following, at[12] - at[11]);
}

// In `cyfinishert` the body falls from moment 16 until the ground holds it,
// lying at -95 degrees from then on; the shake's markers are all gone at 34.
TEST(BigFinishers, TheCyclopsBodyLandsAndTheShakeEnds) {
    Arena arena;
    rt::World& world = arena.world;
    rt::Instance* ground = world.create("groundo", 1150, 1080);
    ground->xscale = 30;
    const std::vector<int> at = offsets(world, "cyfinishert");
    double landed_y = 0;
    run_finisher(arena, kCases[0], [&](rt::World& w, int step) {
        const rt::Instance* body = w.first("cydead");
        if (step == at[16]) {
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(body->rotation, -10);
        }
        if (step == at[24]) landed_y = body->y;
        if (step > at[24] && body) {
            EXPECT_EQ(body->rotation, -95) << "offset " << step;
            EXPECT_EQ(body->y, landed_y) << "offset " << step;
        }
        if (step >= at[34]) {
            EXPECT_EQ(w.count("zominsario") + w.count("zoomoutsario"), 0) << "offset " << step;
        }
    });
    EXPECT_GT(landed_y, 850);
}

// The spin of `ank2fint`: the actor turns clockwise in falls of 40 to 170
// degrees down to at most -400 and starts again at 0 or -80; the spider is
// set to the opposite angle in the same moments.
TEST(BigFinishers, TheSpiderSpinTurnsBothWaysWithinItsRules) {
    Arena arena;
    const rt::TimelineDef& def = arena.world.registry().timeline_def(*arena.world.registry().find_timeline("ank2fint"));
    std::vector<double> actor;
    for (int k = 29; k <= 72; ++k) {
        const rt::Moment& m = def.moments[static_cast<size_t>(k)];
        int own_boxes = 0;
        for (const rt::Action& a : m.actions) {
            if (const auto* rotation = a.as<rt::op::Rotation>()) actor.push_back(rotation->degrees);
            if (const auto* create = a.as<rt::op::Create>(); create && create->object.name == "chaosasar2o")
                ++own_boxes;
        }
        EXPECT_EQ(own_boxes, k == 38 || k == 41 ? 0 : 3) << "moment " << k;
    }
    ASSERT_EQ(actor.size(), 42u);
    for (size_t i = 1; i < actor.size(); ++i) {
        const double fall = actor[i - 1] - actor[i];
        const bool again = actor[i] == 0 || actor[i] == -80;
        EXPECT_TRUE((fall >= 40 && fall <= 170) || again) << "turn " << i;
        EXPECT_GE(actor[i], -400);
    }
    // Run it and read the spider's angle against the actor's in each spin moment.
    const std::vector<int> at = offsets(arena.world, "ank2fint");
    run_finisher(arena, kCases[4], [&](rt::World& w, int step) {
        const rt::Instance* a = w.first("safinishero");
        const rt::Instance* s = w.first("ank2dayo");
        if (!a || !s || step < at[29] || step > at[72] || step == at[38] || step == at[41]) return;
        EXPECT_EQ(s->rotation, -a->rotation) << "offset " << step;
    });
}

}  // namespace
