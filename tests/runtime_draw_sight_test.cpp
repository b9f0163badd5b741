// Which instances the draw list carries: those whose drawn picture could be
// seen in this frame or in a frame between this step and the next, and no
// others; an instance is listed with all its draws or with none.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "render/in_between.h"
#include "runtime/world.h"
#include "test_support.h"

namespace {

using rt::Instance;
using rt::World;

// "chaps" is 100 by 90 with its origin at the top left corner.
rt::Registry& sight_registry(rt::Registry& registry) {
    registry.add_room({"field", 10000, 5000});
    registry.object("thing").sprite = rt::find_sprite("chaps");
    registry.object("pair").sprite = rt::find_sprite("chaps");
    // Draws itself and a second picture far to its right.
    registry.object("pair").draw = [](World& w, Instance& self) {
        w.draw_sprite_of(self);
        w.draw_sprite(self.sprite, 0, self.x + 3000, self.y, &self);
    };
    return linked(registry);
}

std::vector<rt::DrawCommand> draws_of(const rt::DrawList& list, const Instance& inst) {
    std::vector<rt::DrawCommand> out;
    for (const rt::DrawCommand& c : list.commands)
        if (c.instance == inst.id) out.push_back(c);
    return out;
}

// The view is the room's top left 1000 by 700.
TEST(DrawSight, InstancesNearTheViewAreListedAndFarOnesAreNot) {
    const struct {
        const char* what;
        double x, y, xscale;
        bool visible, listed;
    } cases[] = {
        {"in the view", 500, 300, 1, true, true},
        {"invisible in the view", 500, 300, 1, false, false},
        {"just right of the view", 1300, 300, 1, true, true},
        {"just left of the view", -400, 300, 1, true, true},
        {"far right", 1700, 300, 1, true, false},
        {"far left", -800, 300, 1, true, false},
        {"far right but scaled up into reach", 1700, 300, 5, true, true},
        {"below, where pictures on the ground line may show", 500, 1600, 1, true, true},
        {"far below", 500, 2300, 1, true, false},
        {"far above", 500, -1800, 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Registry registry;
        World w(sight_registry(registry));
        w.enter_room("field");
        Instance* inst = w.create("thing", c.x, c.y);
        inst->xscale = c.xscale;
        inst->visible = c.visible;
        w.step();
        EXPECT_EQ(draws_of(w.draw_list(), *inst).size(), c.listed ? 1u : 0u);
    }
}

TEST(DrawSight, AnInstanceIsListedWithAllItsDrawsOrNone) {
    rt::Registry registry;
    World w(sight_registry(registry));
    w.enter_room("field");
    const Instance* near = w.create("pair", 500, 300);        // its second draw is far right
    const Instance* reaching = w.create("pair", -2500, 300);  // its second draw lands in the view
    const Instance* far = w.create("pair", 5000, 300);
    w.step();
    EXPECT_EQ(draws_of(w.draw_list(), *near).size(), 2u);
    EXPECT_EQ(draws_of(w.draw_list(), *reaching).size(), 2u);
    EXPECT_TRUE(draws_of(w.draw_list(), *far).empty());
}

TEST(DrawSight, AHitFarOutOfSightStillLightsTheList) {
    rt::Registry registry;
    World w(sight_registry(registry));
    w.enter_room("field");
    Instance* far = w.create("thing", 6000, 300);
    w.step();
    EXPECT_FALSE(w.draw_list().lit);
    w.flash(*far);
    w.step();
    EXPECT_TRUE(draws_of(w.draw_list(), *far).empty());
    EXPECT_TRUE(w.draw_list().lit);
}

// An instance walking in from far right at just under a jump a step, while the
// view runs towards it as fast: every frame half way between two steps that
// could show it shows it half way.
TEST(DrawSight, AFrameBetweenStepsShowsAnInstanceWalkingIntoTheView) {
    // Starts a few pixels apart, so that some step lands just outside the margin.
    for (double start = 5000; start < 5380; start += 10) {
        SCOPED_TRACE(start);
        rt::Registry registry;
        World w(sight_registry(registry));
        w.enter_room("field");
        w.view().follow = "pair";
        w.create("pair", 500, 300)->set_motion(0, render::kJumpDistance - 10);
        Instance* walker = w.create("thing", start, 300);
        walker->set_motion(180, render::kJumpDistance - 10);
        w.step();
        EXPECT_TRUE(draws_of(w.draw_list(), *walker).empty());
        render::InBetween between;
        while (walker->x > w.view().x + 500) {
            const rt::DrawList before = w.draw_list();
            const double from = walker->x;
            w.step();
            const double half_way = (from + walker->x) / 2;
            const rt::DrawList& frame = between.at(before, w.draw_list(), 0.5);
            const std::vector<rt::DrawCommand> drawn = draws_of(frame, *walker);
            if (half_way < frame.view_x + frame.view_w) {  // its left edge is in the view
                ASSERT_EQ(drawn.size(), 1u) << "half way at " << half_way;
                EXPECT_DOUBLE_EQ(drawn[0].x, half_way);
            }
        }
    }
}

}  // namespace
