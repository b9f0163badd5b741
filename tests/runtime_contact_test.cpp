// Contacts: box geometry after scale and mirror, and the grid index giving
// exactly the pairs that testing every pair gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "runtime/world.h"
#include "test_support.h"

namespace {

using rt::Instance;
using rt::World;

TEST(Boxes, ScaleMirrorAndMaskShapeTheBox) {
    Instance inst;
    inst.sprite = rt::find_sprite("saiaists");
    inst.x = 1000;
    inst.y = 900;
    const rt::SpriteDef& d = rt::sprite_def(inst.sprite);
    rt::Box box = rt::collision_box(inst);
    EXPECT_EQ(box.left, 1000 + d.box_left - d.origin_x);
    EXPECT_EQ(box.bottom, 900 + d.box_bottom - d.origin_y);
    inst.facing = -1;
    rt::Box mirrored = rt::collision_box(inst);
    EXPECT_EQ(mirrored.left, 1000 - (d.box_right - d.origin_x));
    EXPECT_EQ(mirrored.right, 1000 - (d.box_left - d.origin_x));
    inst.facing = 1;
    inst.xscale = inst.yscale = 2;
    rt::Box doubled = rt::collision_box(inst);
    EXPECT_EQ(doubled.right - doubled.left, 2 * (box.right - box.left));
    inst.xscale = inst.yscale = 1;
    inst.mask = rt::find_sprite("chaosasars");
    rt::Box masked = rt::collision_box(inst);
    const rt::SpriteDef& m = rt::sprite_def(inst.mask);
    EXPECT_EQ(masked.right - masked.left, m.box_right - m.box_left);
    // Boxes that only touch do not overlap.
    EXPECT_FALSE(rt::boxes_overlap({0, 0, 10, 10, false}, {10, 0, 20, 10, false}));
    EXPECT_TRUE(rt::boxes_overlap({0, 0, 10, 10, false}, {9.5, 9.5, 20, 20, false}));
}

// Many moving instances of three kinds in a big room: the grid must find the
// same contacts, in the same order, as the all-pairs test.
std::vector<std::string> run_crowd(bool brute_force) {
    rt::Registry registry;
    registry.add_room({"field", 6000, 3000});
    std::vector<std::string> log;
    const char* kinds[] = {"box", "creature", "hero"};
    const char* sprites[] = {"chaosasars", "mars", "saiaists"};
    for (int k = 0; k < 3; ++k) registry.object(kinds[k]).sprite = rt::find_sprite(sprites[k]);
    auto record = [&log](World&, Instance& a, Instance& b) {
        log.push_back(std::to_string(a.id) + "-" + std::to_string(b.id));
    };
    registry.on_contact("creature", "box", [&](World& w, Instance& a, Instance& b) {
        record(w, a, b);
        if (b.id % 3 == 0) w.destroy(b);
    });
    registry.on_contact("hero", "creature", [&](World& w, Instance& a, Instance& b) {
        record(w, a, b);
        a.x -= 3 * a.facing;  // the hero is pushed back, the creature shoved
        b.x += 2;
    });
    registry.on_contact("box", "box", record);
    World w(linked(registry));
    w.enter_room("field");
    w.set_brute_force_contacts(brute_force);
    for (int i = 0; i < 400; ++i) {
        Instance* inst = w.create(kinds[i % 3], w.random(6000), w.random(3000));
        inst->set_motion(w.random(360), w.random(12));
    }
    w.create("box", 3000, 1500)->xscale = 60;  // wider than the cells take: one entry that every query reads
    w.create("box", std::nan(""), 100);        // a box that is not a number touches nothing
    for (int s = 0; s < 30; ++s) {
        w.step();
        w.each_instance([&](Instance& i) { w.wrap(i, true, true); });
    }
    return log;
}

TEST(Contacts, TheGridFindsExactlyThePairsOfTheAllPairsTest) {
    const auto indexed = run_crowd(false);
    const auto all_pairs = run_crowd(true);
    EXPECT_GT(indexed.size(), 50u);
    EXPECT_EQ(indexed, all_pairs);
}

// A handler moves the instances it is given; later pairs of the same phase
// see them where they went, up to the reach of the index.
TEST(Contacts, LaterPairsSeeWhereAHandlerMovedAnInstance) {
    struct Case {
        const char* why;
        double shove;  // how far the first handler moves the shared target
        bool second_meets_it;
    };
    const Case cases[] = {
        {"left alone, it still overlaps the second looker", 0, true},
        {"shoved away, it no longer does", 300, false},
        {"shoved a little, onto the second looker from out of reach of its first box", 40, true},
    };
    for (const Case& c : cases) {
        rt::Registry registry;
        registry.add_room({"field", 2000, 1000});
        for (const char* k : {"first", "target", "second"}) registry.object(k).sprite = rt::find_sprite("chaosasars");
        int second_hits = 0;
        registry.on_contact("first", "target", [&](World&, Instance&, Instance& t) { t.x += c.shove; });
        registry.on_contact("second", "target", [&](World&, Instance&, Instance&) { ++second_hits; });
        World w(linked(registry));
        w.enter_room("field");
        w.create("first", 500, 500);
        w.create("target", 530, 500);  // 60-wide boxes: overlaps first at once
        // In the third case the second looker starts clear of the target and is met only after the shove.
        w.create("second", c.shove == 40 ? 620 : 560, 500);
        w.step();
        EXPECT_EQ(second_hits > 0, c.second_meets_it) << c.why;
    }
}

// The grid files boxes in floats rounded outward; the exact boxes decide.
// Two boxes that only touch, or that overlap by far less than a float's step,
// at places that no float holds exactly, near the room's origin and far out.
TEST(Contacts, BoxesAHairApartOrTouchingMeetAsTheExactBoxesSay) {
    const rt::SpriteDef& d = rt::sprite_def(rt::find_sprite("chaosasars"));
    const double width = d.box_right - d.box_left;
    struct Case {
        const char* why;
        double x;    // the looker's place; the target stands a box's width further, plus gap
        double gap;  // negative: they overlap by that much
        bool meet;
    };
    const Case cases[] = {
        {"touching near the origin", 100.1, 0, false},
        {"a hair inside near the origin", 100.1, -1e-9, true},
        {"a hair apart near the origin", 100.1, 1e-9, false},
        {"touching far out", 90000.3, 0, false},
        {"a hair inside far out, where a float's step is a hundredth", 90000.3, -1e-7, true},
        {"a hair apart far out", 90000.3, 1e-7, false},
    };
    for (const Case& c : cases) {
        for (bool brute_force : {false, true}) {
            rt::Registry registry;
            registry.add_room({"far", 100000, 1000});
            registry.object("looker").sprite = registry.object("target").sprite = rt::find_sprite("chaosasars");
            int hits = 0;
            registry.on_contact("looker", "target", [&](World&, Instance&, Instance&) { ++hits; });
            World w(linked(registry));
            w.enter_room("far");
            w.set_brute_force_contacts(brute_force);
            const Instance* looker = w.create("looker", c.x, 500.7);
            const Instance* target = w.create("target", c.x + width + c.gap, 500.7);
            ASSERT_EQ(rt::boxes_overlap(rt::collision_box(*looker), rt::collision_box(*target)), c.meet) << c.why;
            w.step();
            EXPECT_EQ(hits, c.meet ? 1 : 0) << c.why << (brute_force ? ", all pairs" : ", grid");
        }
    }
}

}  // namespace

// The grid keeps its cells from one phase to the next while its kind's boxes
// stand still. Phases in a row, each with the room's size and the boxes of
// one kind: a query finds exactly the boxes that overlap it, whether the
// cells were kept, laid out anew for a room of as many cells in another
// shape, or left unused for a phase.
TEST(Contacts, TheCellsKeptFromTheLastPhaseAnswerAsNewOnes) {
    struct Phase {
        const char* why;
        double width, height;
        std::vector<rt::Box> boxes;  // slot by slot, all of kind 0
        rt::Box query;
        std::vector<std::uint32_t> found;
    };
    const rt::Box a{100, 2000, 160, 2060, false}, b{1100, 300, 1160, 360, false}, c{1130, 330, 1190, 390, false};
    const rt::Box near_b{1120, 320, 1140, 340, false};
    const Phase phases[] = {
        {"first build, 10 by 20 cells", 1280, 2560, {a, b, c}, near_b, {1, 2}},
        {"the same boxes in a room of 20 by 10 cells", 2560, 1280, {a, b, c}, near_b, {1, 2}},
        {"the same again, cells kept", 2560, 1280, {a, b, c}, a, {0}},
        {"none of the kind", 2560, 1280, {}, near_b, {}},
        {"back as they were", 2560, 1280, {a, b, c}, near_b, {1, 2}},
        {"the last one gone", 2560, 1280, {a, b}, near_b, {1}},
        {"the second one moved onto the first", 2560, 1280, {a, a}, near_b, {}},
        {"and found there", 2560, 1280, {a, a}, a, {0, 1}},
    };
    rt::ContactGrid grid;
    for (const Phase& p : phases) {
        grid.begin(p.width, p.height, 1, p.boxes.size());
        for (std::uint32_t s = 0; s < p.boxes.size(); ++s) grid.add(s, 0, p.boxes[s], true);
        grid.finish();
        std::vector<std::uint32_t> found;
        grid.query(0, p.query, 0, found);
        grid.keep_overlapping(p.query, found);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, p.found) << p.why;
    }
}
