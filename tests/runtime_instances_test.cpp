// How a world keeps its instances: places that never move while an instance
// lives, the rest of an instance (where it was made, its path's course, its
// variables) owned by that instance alone, and the rest kept by the save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/fields.h"
#include "runtime/save.h"
#include "runtime/world.h"
#include "test_support.h"

namespace {

using rt::Instance;
using rt::World;

rt::Registry& plain_registry(rt::Registry& registry) {
    registry.add_room({"field", 4000, 2000});
    registry.object("thing").sprite = rt::find_sprite("chaosasars");
    registry.add_path({"loop", {{0, 0}, {100, 0}, {100, 100}}, false});
    return linked(registry);
}

// Game code holds an instance across the making and dropping of many others,
// more than one block of them; it must stay where it is, as it was.
TEST(Instances, ALiveInstanceStaysPutWhileOthersComeAndGo) {
    rt::Registry registry;
    World w(plain_registry(registry));
    w.enter_room("field");
    Instance* kept = w.create("thing", 10, 20);
    kept->var("hp") = 7;
    const rt::InstanceId id = kept->id;
    for (int round = 0; round < 3; ++round) {
        std::vector<Instance*> made;
        for (int i = 0; i < 700; ++i) made.push_back(w.create("thing", i, i));
        for (Instance* inst : made) w.destroy(*inst);
        w.step();
        EXPECT_EQ(w.find(id), kept);
        EXPECT_EQ(kept->get("hp"), 7);
        EXPECT_EQ(kept->rest().start_x, 10);
        EXPECT_EQ(w.count("thing"), 1);
    }
    // A place given back is taken again, and the newcomer starts fresh.
    Instance* newcomer = w.create("thing", 5, 5);
    EXPECT_FALSE(newcomer->has("hp"));
    EXPECT_TRUE(newcomer->alive);
    EXPECT_GT(newcomer->id, id);
}

// A copy of an instance (a save's fresh instance, a script's probe) has a
// rest of its own: changing one never changes the other.
TEST(Instances, ACopyOwnsItsOwnRest) {
    Instance a;
    a.var("jema") = 1;
    a.rest().path_rate = 2;
    Instance b = a;
    b.var("jema") = 5;
    b.rest().path_rate = 9;
    EXPECT_EQ(a.get("jema"), 1);
    EXPECT_EQ(a.rest().path_rate, 2);
    Instance c;
    c = b;
    b.var("other") = 3;
    EXPECT_FALSE(c.has("other"));
    EXPECT_EQ(c.get("jema"), 5);
    // One never written reads as made by default.
    const Instance fresh;
    EXPECT_EQ(fresh.rest().start_x, 0);
    EXPECT_TRUE(fresh.vars().empty());
}

// What lives in the rest goes through the save and back, field by field.
TEST(Instances, TheRestGoesThroughTheSave) {
    rt::Registry registry;
    World w(plain_registry(registry));
    w.enter_room("field");
    Instance* inst = w.create("thing", 300.25, 400.5);
    ASSERT_TRUE(w.start_path(*inst, "loop", 3.5));
    inst->var("zoom_factor") = 1.5;
    w.step();
    w.step();
    const std::string text = rt::SaveCodec::encode(w);
    World back(registry);
    std::string error;
    ASSERT_TRUE(rt::SaveCodec::decode(text, back, error)) << error;
    ASSERT_EQ(back.count("thing"), 1);
    const Instance& loaded = *back.first("thing");
    for (const char* field : {"start_x", "start_y", "path_progress", "path_rate", "path_x", "path_y", "x", "y"})
        EXPECT_EQ(rt::get_field(registry, loaded, field), rt::get_field(registry, *inst, field)) << field;
    EXPECT_EQ(loaded.get("zoom_factor"), 1.5);
    EXPECT_EQ(rt::SaveCodec::encode(back), text);
    // And a script sets them by name.
    Instance& live = *w.first("thing");
    ASSERT_TRUE(rt::set_field(registry, live, "path_rate", "-2", error)) << error;
    EXPECT_EQ(live.rest().path_rate, -2);
}

}  // namespace
