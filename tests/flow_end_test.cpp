// The end button `endo` ends the game while a finger rests on it, on the main
// menu and on the exit screen; a finger elsewhere, or a tap on another menu
// button, does not.
#include <gtest/gtest.h>

#include "app/session.h"
#include "runtime/world.h"
#include "test_support.h"

namespace {

// A finger down at the centre of the first instance of the object.
void rest_on(rt::World& world, const char* object) {
    const rt::Instance* button = world.first(object);
    ASSERT_NE(button, nullptr) << object;
    const rt::Box box = rt::collision_box(*button);
    world.set_touch(0, true, (box.left + box.right) / 2 - world.view().x, (box.top + box.bottom) / 2 - world.view().y);
}

TEST(FlowEnd, HoldingTheEndButtonEndsTheGame) {
    for (const char* room : {"roommeno", "roomexit"}) {
        TempDir saves;
        app::Session session(saves.path().string());
        ASSERT_TRUE(session.start(room));
        rt::World& world = session.world();
        world.set_touch(0, true, 5, 5);
        world.step();
        world.step();
        EXPECT_FALSE(world.outbox().quit_asked()) << room << ": a finger off the button";
        world.set_touch(0, false, 0, 0);
        world.step();
        rest_on(world, "endo");
        world.step();
        world.step();
        EXPECT_TRUE(world.outbox().quit_asked()) << room << ": held, without a release";
    }
}

TEST(FlowEnd, OtherMenuButtonsDoNotEndTheGame) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("roommeno"));
    rt::World& world = session.world();
    rest_on(world, "exito");
    world.step();
    world.set_touch(0, false, 0, 0);
    world.step();
    EXPECT_EQ(world.room().name, "roomexit");
    EXPECT_FALSE(world.outbox().quit_asked());
}

}  // namespace
