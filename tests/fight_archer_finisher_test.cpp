// The archer's finisher as it plays: three swings of the heavy strike's
// fifteen frames, the third held one moment longer on its frame 11 (the
// moment that sets no frame), and each swing laying the heavy strike's
// sixteen medium boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/session.h"
#include "runtime/world.h"
#include "test_support.h"

namespace {

struct FrameRun {
    int frame;
    int steps;
};

TEST(ArcherFinisher, ThreeSwingsTheThirdOneMomentLonger) {
    Arena arena;
    rt::World& world = arena.world;
    // The stunned archer far out of reach, so that the sequence plays whole.
    world.create("kamondayero", 3500, 860);
    world.create("dayerasaro", 3500, 860);
    world.step();
    ASSERT_EQ(world.count("safinishero"), 1);

    std::vector<FrameRun> runs;  // the frames of `mos2s` as shown, step by step
    std::set<rt::InstanceId> boxes_seen;
    std::vector<int> boxes_by_swing(3, 0);
    for (int at = 0; world.exists("safinishero"); ++at) {
        ASSERT_LT(at, 400) << "the sequence never ends";
        world.step();
        const rt::Instance* actor = world.first("safinishero");
        if (!actor || rt::sprite_name(actor->sprite) != std::string("mos2s")) continue;
        const int frame = static_cast<int>(std::floor(actor->frame));
        if (runs.empty() || runs.back().frame != frame)
            runs.push_back({frame, 1});
        else
            ++runs.back().steps;
        // Medium boxes made in this swing (each counted once, by its id).
        const int swing =
            static_cast<int>(std::count_if(runs.begin(), runs.end(), [](const FrameRun& r) { return r.frame == 0; })) -
            1;
        world.each("chaosasar2o", [&](rt::Instance& box) {
            if (boxes_seen.insert(box.id).second && swing >= 0 && swing < 3) ++boxes_by_swing[swing];
        });
    }

    ASSERT_EQ(runs.size(), 45u);
    int total[3] = {0, 0, 0};
    for (int swing = 0; swing < 3; ++swing)
        for (int frame = 0; frame < 15; ++frame) {
            const FrameRun& r = runs[static_cast<size_t>(swing * 15 + frame)];
            EXPECT_EQ(r.frame, frame) << "swing " << swing;
            total[swing] += r.steps;
        }
    // One moment longer: the third swing's frame 11 shows for two moments,
    // every other frame as long as in the first two swings.
    for (int frame = 0; frame < 15; ++frame) {
        EXPECT_EQ(runs[static_cast<size_t>(frame)].steps, runs[static_cast<size_t>(15 + frame)].steps) << frame;
        if (frame != 11) {
            EXPECT_EQ(runs[static_cast<size_t>(frame)].steps, runs[static_cast<size_t>(30 + frame)].steps) << frame;
        }
    }
    EXPECT_EQ(runs[41].steps, runs[11].steps + runs[40].steps);
    EXPECT_EQ(total[2], total[0] + runs[40].steps);
    for (int swing = 0; swing < 3; ++swing) EXPECT_EQ(boxes_by_swing[static_cast<size_t>(swing)], 16) << swing;
}

}  // namespace
