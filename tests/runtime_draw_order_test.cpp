// The order of the draw pass: deeper instances first, those of one depth in
// creation order, the GUI layer in the same order after the room layer; and
// the frame that an instance's own sprite is drawn with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/world.h"
#include "test_support.h"

namespace {

using rt::Instance;
using rt::World;

struct Logged {
    rt::Registry registry;
    std::vector<std::string> log;
    Logged() {
        registry.add_room({"field", 2000, 1000});
        rt::ObjectKind& k = registry.object("thing");
        k.sprite = rt::find_sprite("chaosasars");
        k.draw = [this](World&, Instance& self) { log.push_back("draw " + std::to_string(self.id)); };
        k.gui_draw = [this](World&, Instance& self) { log.push_back("gui " + std::to_string(self.id)); };
    }
};

// Depths in creation order, and the instances (numbered from 1 in creation
// order) in the order they are drawn.
TEST(DrawOrder, DeeperFirstThenInCreationOrderInBothLayers) {
    const struct {
        const char* what;
        std::vector<int> depths;
        std::vector<int> drawn;
    } cases[] = {
        {"already deeper first", {5, 3, 1}, {1, 2, 3}},
        {"shallower made first", {1, 3, 5}, {3, 2, 1}},
        {"ties keep creation order", {0, 5, 0, 5}, {2, 4, 1, 3}},
        {"below zero", {-1, 0, -3, 1}, {4, 2, 1, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Logged f;
        World w(linked(f.registry));
        w.enter_room("field");
        for (int depth : c.depths) w.create("thing", 100, 100)->depth = depth;
        w.step();
        std::vector<std::string> expected;
        for (const char* layer : {"draw ", "gui "})
            for (int n : c.drawn) expected.push_back(layer + std::to_string(n));
        EXPECT_EQ(f.log, expected);
    }
}

// The order follows depths that change between steps, from drawn as they
// stand to sorted and back.
TEST(DrawOrder, FollowsDepthsThatChangeBetweenSteps) {
    Logged f;
    World w(linked(f.registry));
    w.enter_room("field");
    Instance* first = w.create("thing", 100, 100);
    Instance* second = w.create("thing", 100, 100);
    first->depth = 20, second->depth = 10;
    const auto drawn_after_step = [&] {
        f.log.clear();
        w.step();
        return std::vector<std::string>(f.log.begin(), f.log.begin() + 2);
    };
    EXPECT_EQ(drawn_after_step(), (std::vector<std::string>{"draw 1", "draw 2"}));
    first->depth = 5;
    EXPECT_EQ(drawn_after_step(), (std::vector<std::string>{"draw 2", "draw 1"}));
    second->depth = 1;
    EXPECT_EQ(drawn_after_step(), (std::vector<std::string>{"draw 1", "draw 2"}));
}

// An instance that a draw handler makes, or that one before it in the order
// destroys, is neither drawn nor given its GUI in that step.
TEST(DrawOrder, MadeOrDestroyedByADrawHandlerIsLeftToTheNextStep) {
    Logged f;
    rt::ObjectKind& maker = f.registry.object("maker");
    maker.depth = 50;
    maker.draw = [](World& w, Instance&) {
        if (w.steps() == 0) w.create("thing", 100, 100)->depth = 7;
        if (w.steps() == 1) w.destroy(*w.nth("thing", 0));
    };
    World w(linked(f.registry));
    w.enter_room("field");
    w.create("maker", 0, 0);
    w.step();
    EXPECT_TRUE(f.log.empty());
    w.step();
    EXPECT_TRUE(f.log.empty()) << "destroyed before its turn";
    const Instance* later = w.create("thing", 100, 100);
    w.step();
    const std::string n = std::to_string(later->id);
    EXPECT_EQ(f.log, (std::vector<std::string>{"draw " + n, "gui " + n}));
}

// "saiaists" has 4 frames; a frame beyond them wraps round.
TEST(DrawOrder, AnInstanceIsDrawnWithTheWholePartOfItsFrameWithinItsSprite) {
    const struct {
        double frame;
        int drawn;
    } cases[] = {{0, 0}, {2.9, 2}, {3.999, 3}, {4, 0}, {5.5, 1}, {4003.2, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        rt::Registry registry;
        registry.add_room({"field", 2000, 1000});
        registry.object("walker").sprite = rt::find_sprite("saiaists");
        World w(linked(registry));
        w.enter_room("field");
        Instance* inst = w.create("walker", 300, 300);
        inst->anim_speed = 0;
        inst->frame = c.frame;
        w.step();
        ASSERT_EQ(w.draw_list().commands.size(), 1u);
        EXPECT_EQ(w.draw_list().commands[0].frame, c.drawn);
    }
}

}  // namespace
