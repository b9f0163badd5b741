// Touch points, the touch-button test and press/release on an instance.
#include <gtest/gtest.h>

#include <iterator>

#include "runtime/world.h"
#include "test_support.h"

namespace {

using rt::Instance;
using rt::World;

struct Buttons {
    rt::Registry registry;
    int raised = 0;
    int raised_right = 0;
    Buttons() {
        registry.add_room({"screen"});
        // morabas is 70x70 at (775, 555); chaps/rasts are the walk pair.
        registry.add_button({"striker", "morabas", 775, 555, rt::TriggerMode::held, 1});
        registry.add_button({"magic", "jachaojados", 250, 615, rt::TriggerMode::released, 0});
        registry.add_button({"walker", "chaps", 16, 600, rt::TriggerMode::held, 1});
        registry.add_button({"walker", "rasts", 126, 600, rt::TriggerMode::held, 2});
        registry.object("striker").user[1] = [this](World&, Instance&) { ++raised; };
        registry.object("magic").user[0] = [this](World&, Instance&) { ++raised; };
        registry.object("walker").user[1] = [this](World&, Instance& self) { self.var("last") = -1; };
        registry.object("walker").user[2] = [this](World&, Instance& self) {
            self.var("last") = 1;
            ++raised_right;
        };
    }
};

TEST(TouchButton, TheRectangleIsOpen) {
    // (x, y, hits)
    const struct {
        double x, y;
        bool hit;
    } cases[] = {
        {775, 590, false},  {845, 590, false},    {810, 555, false}, {810, 625, false},
        {775.5, 590, true}, {844.9, 624.9, true}, {810, 590, true},  {700, 590, false},
    };
    for (const auto& c : cases) {
        Buttons b;
        World w(linked(b.registry));
        w.enter_room("screen");
        w.create("striker", 0, 0);
        w.set_touch(0, true, c.x, c.y);
        w.step();
        EXPECT_EQ(b.raised, c.hit ? 1 : 0) << c.x << "," << c.y;
    }
}

TEST(TouchButton, EveryQualifyingFingerRaisesTheEvent) {
    Buttons b;
    World w(linked(b.registry));
    w.enter_room("screen");
    w.create("striker", 0, 0);
    w.create("magic", 0, 0);
    w.set_touch(0, true, 800, 580);
    w.set_touch(3, true, 810, 600);
    w.step();
    EXPECT_EQ(b.raised, 2);
    w.step();
    EXPECT_EQ(b.raised, 4);  // held: again in every step

    // Released mode: two fingers lifted over the button in one step count twice;
    // one that went down on it and slid off before lifting does not count.
    w.set_touch(0, false, 0, 0);
    w.set_touch(3, false, 0, 0);
    w.step();
    b.raised = 0;
    w.set_touch(1, true, 280, 650);
    w.set_touch(2, true, 500, 300);  // down elsewhere
    w.step();
    w.set_touch(2, true, 290, 640);  // slides onto the button
    w.set_touch(1, true, 500, 300);  // slides off
    w.step();
    EXPECT_EQ(b.raised, 0);
    w.set_touch(1, false, 0, 0);
    w.set_touch(2, false, 0, 0);
    w.step();
    EXPECT_EQ(b.raised, 1);
    EXPECT_TRUE(w.any_touch_released());
    w.step();
    EXPECT_FALSE(w.any_touch_released());
}

// Each trigger mode reads its own state of a finger: held in every step it
// rests on the button, pressed only in the step it went down there, released
// only in the step it came up there. A finger that went down elsewhere and
// slid on is held there but was never pressed there.
TEST(TouchButton, EachModeCountsItsOwnStateOfTheFinger) {
    struct Touch {
        bool down;
        double x, y;
    };
    const Touch on{true, 810, 590}, off{true, 500, 300}, up{false, 0, 0};
    const Touch fingers[] = {on, on, up, off, on, on, up};
    const struct {
        rt::TriggerMode mode;
        int raised[7];
    } cases[] = {
        {rt::TriggerMode::held, {1, 1, 0, 0, 1, 1, 0}},
        {rt::TriggerMode::pressed, {1, 0, 0, 0, 0, 0, 0}},
        {rt::TriggerMode::released, {0, 0, 1, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        rt::Registry registry;
        registry.add_room({"screen"});
        registry.add_button({"button", "morabas", 775, 555, c.mode, 0});
        int raised = 0;
        registry.object("button").user[0] = [&raised](World&, Instance&) { ++raised; };
        World w(linked(registry));
        w.enter_room("screen");
        w.create("button", 0, 0);
        for (size_t i = 0; i < std::size(fingers); ++i) {
            w.set_touch(2, fingers[i].down, fingers[i].x, fingers[i].y);
            raised = 0;
            w.step();
            EXPECT_EQ(raised, c.raised[i]) << "step " << i;
        }
    }
}

TEST(TouchButton, AHiddenOwnerNeitherDrawsNorReacts) {
    Buttons b;
    World w(linked(b.registry));
    w.enter_room("screen");
    Instance* s = w.create("striker", 0, 0);
    s->visible = false;
    w.set_touch(0, true, 800, 580);
    w.step();
    EXPECT_EQ(b.raised, 0);
    for (const auto& c : w.draw_list().commands) EXPECT_NE(c.layer, rt::DrawLayer::gui);
}

TEST(TouchButton, BothWalkButtonsRaiseLeftFirstSoTheRightWins) {
    Buttons b;
    World w(linked(b.registry));
    w.enter_room("screen");
    Instance* walker = w.create("walker", 0, 0);
    w.set_touch(0, true, 160, 640);  // right
    w.set_touch(1, true, 50, 640);   // left
    w.step();
    EXPECT_EQ(walker->get("last"), 1);
    EXPECT_EQ(b.raised_right, 1);
}

TEST(TouchButton, AZoomedViewKeepsHitsOnTheDrawnImage) {
    Buttons b;
    b.registry.add_room({"big", 5000, 3000});
    World w(linked(b.registry));
    w.enter_room("big");
    w.view().x = 300;
    w.view().y = 200;
    w.set_view_size(1100, 770);
    w.create("striker", 0, 0);
    w.set_touch(0, true, 776, 556);
    w.step();
    EXPECT_EQ(b.raised, 1);
    bool drawn = false;
    for (const auto& c : w.draw_list().commands)
        if (c.layer == rt::DrawLayer::gui && c.sprite == rt::find_sprite("morabas")) {
            drawn = true;
            EXPECT_EQ(c.x, 775);
            EXPECT_EQ(c.y, 555);
        }
    EXPECT_TRUE(drawn);
    EXPECT_EQ(w.draw_list().gui_w, 1100);
}

TEST(Touch, PressAndReleaseOnAnInstance) {
    Buttons b;
    b.registry.object("menu").sprite = rt::find_sprite("morabas");
    World w(linked(b.registry));
    w.enter_room("screen");
    Instance* m = w.create("menu", 400, 300);  // 70x70 from its top-left origin
    w.set_touch(4, true, 430, 330);
    w.step();
    EXPECT_TRUE(w.pressed_on(*m));
    EXPECT_TRUE(w.held_on(*m));
    w.step();
    EXPECT_FALSE(w.pressed_on(*m));
    w.set_touch(4, false, 0, 0);
    w.step();
    EXPECT_TRUE(w.released_on(*m));  // at its last position
    EXPECT_FALSE(w.held_on(*m));
}

}  // namespace
