// The passes over every instance visit only the instances that can have
// something to do in them: these tests hold them to what a visit of every
// instance would do, where the short cuts could go wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/save.h"
#include "runtime/world.h"
#include "test_support.h"

namespace {

using rt::Instance;
using rt::World;

rt::RoomDef test_room() {
    rt::RoomDef room;
    room.name = "testroom";
    room.width = 2000;
    room.height = 1000;
    return room;
}

// An alarm set in the timeline phase counts down in that step's alarm phase,
// whichever instance it belongs to and wherever that one stands in creation
// order, even one that had no alarm and no timeline when the step began. One
// set in a step event counts from the next step.
TEST(Passes, AnAlarmCountsFromThePhaseAfterTheOneThatSetIt) {
    struct Case {
        const char* what;
        bool by_timeline;       // set by a timeline moment, else by a step event
        bool target_first;      // the alarm's instance made before the setter
        bool target_is_setter;  // the setter sets its own alarm
        int fires_at;
    };
    const Case cases[] = {
        {"moment, on an older instance", true, true, false, 1},
        {"moment, on a newer instance", true, false, false, 1},
        {"moment, on its own instance", true, false, true, 1},
        {"step event, on an older instance", false, true, false, 2},
        {"step event, on a newer instance", false, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::Registry registry;
        registry.add_room(test_room());
        std::vector<int> fired;
        Instance* target = nullptr;
        for (const char* name : {"setter", "target"}) {
            registry.object(name).sprite = rt::find_sprite("chaosasars");
            registry.object(name).alarm[5] = [&](World& w, Instance&) { fired.push_back(static_cast<int>(w.steps())); };
        }
        const auto set_it = [&](World& w, Instance&) {
            if (w.steps() == 0) target->alarm[5] = 2;
        };
        if (c.by_timeline)
            registry.add_timeline({"t", {{0, {rt::act::call([&](World& w, Instance& i, int) { set_it(w, i); })}}}});
        else
            registry.object("setter").step = set_it;
        World w(linked(registry));
        ASSERT_TRUE(w.enter_room("testroom"));
        if (c.target_first) target = w.create("target", 0, 0);
        Instance* setter = w.create("setter", 0, 0);
        if (!c.target_first) target = c.target_is_setter ? setter : w.create("target", 0, 0);
        if (c.by_timeline) {
            ASSERT_TRUE(w.start_timeline(*setter, "t"));
        }
        for (int i = 0; i < 5; ++i) w.step();
        EXPECT_EQ(fired, std::vector<int>{c.fires_at});
        EXPECT_EQ(target->alarm[5], -1);
    }
}

// An alarm handler that sets an alarm of another instance: one made after
// its own counts it down in the same phase, one made before it from the next
// step, as a visit of every instance in creation order does.
TEST(Passes, AnAlarmSetByAnAlarmHandlerCountsAsTheVisitInCreationOrderReachesIt) {
    for (const bool target_first : {false, true}) {
        SCOPED_TRACE(target_first ? "on an older instance" : "on a newer instance");
        rt::Registry registry;
        registry.add_room(test_room());
        std::vector<int> fired;
        Instance* target = nullptr;
        registry.object("setter").sprite = rt::find_sprite("chaosasars");
        registry.object("setter").alarm[0] = [&](World&, Instance&) { target->alarm[5] = 2; };
        registry.object("target").sprite = rt::find_sprite("chaosasars");
        registry.object("target").alarm[5] = [&](World& w, Instance&) { fired.push_back(static_cast<int>(w.steps())); };
        World w(linked(registry));
        ASSERT_TRUE(w.enter_room("testroom"));
        if (target_first) target = w.create("target", 0, 0);
        w.create("setter", 0, 0)->alarm[0] = 1;
        if (!target_first) target = w.create("target", 0, 0);
        for (int i = 0; i < 5; ++i) w.step();
        EXPECT_EQ(fired, std::vector<int>{target_first ? 2 : 1});
    }
}

// Alarms are made when first written; reading those of a const instance
// makes none. A copy owns its own, and alarms that have all gone off can be
// set again.
TEST(Passes, AlarmsAreMadeWhenSetOwnedByEachCopyAndSetAgainAfterFiring) {
    rt::Registry registry;
    registry.add_room(test_room());
    std::vector<int> fired;
    registry.object("clock").alarm[2] = [&](World& w, Instance&) { fired.push_back(static_cast<int>(w.steps())); };
    World w(linked(registry));
    ASSERT_TRUE(w.enter_room("testroom"));
    Instance* clock = w.create("clock", 0, 0);
    const Instance& seen = *clock;
    EXPECT_EQ(seen.alarm[2], -1);
    EXPECT_FALSE(clock->alarm.held());

    clock->alarm[2] = 1;
    Instance copy = *clock;
    copy.alarm[2] = 7;
    EXPECT_EQ(clock->alarm[2], 1);
    w.step();  // fires: none is left
    EXPECT_EQ(copy.alarm[2], 7);
    EXPECT_EQ(seen.alarm[2], -1);
    clock->alarm[2] = 2;
    w.step();
    w.step();
    EXPECT_EQ(fired, (std::vector<int>{0, 2}));
}

// The step and leave-room passes keep creation order across objects while
// instances die, their places are given to new ones, and the state is
// replaced by a load or a new room.
TEST(Passes, StepAndLeaveEventsKeepCreationOrderThroughDeathsLoadsAndRooms) {
    rt::Registry registry;
    registry.add_room(test_room());
    std::vector<std::string> log;
    const auto logs = [&](const char* event) {
        return [&log, event](World&, Instance& self) {
            log.push_back(std::string(event) + std::to_string(static_cast<int>(self.get("n"))));
        };
    };
    registry.object("walker").step = logs("step");
    registry.object("leaver").leave_room = logs("leave");
    registry.object("both").step = logs("step");
    registry.object("both").leave_room = logs("leave");
    registry.object("still");
    World w(linked(registry));
    ASSERT_TRUE(w.enter_room("testroom"));
    int n = 0;
    const auto make = [&](World& world, const char* object) {
        Instance* inst = world.create(object, -500, 0);  // outside the room
        inst->var("n") = ++n;
        return inst;
    };
    Instance* first = make(w, "walker");
    make(w, "still");
    make(w, "both");
    Instance* fourth = make(w, "leaver");
    make(w, "walker");
    w.step();
    EXPECT_EQ(log, (std::vector<std::string>{"step1", "step3", "step5", "leave3", "leave4"}));

    // Two die, one at a time, and are dropped at the end of their step; the
    // next two made take their places in the pool but come last.
    w.destroy(*first);
    w.step();
    EXPECT_EQ(w.instances().size(), 4u);
    w.destroy(*fourth);
    w.step();
    EXPECT_EQ(w.instances().size(), 3u);
    make(w, "leaver");
    make(w, "both");
    log.clear();
    w.step();
    EXPECT_EQ(log, (std::vector<std::string>{"step3", "step5", "step7", "leave3", "leave6", "leave7"}));

    // Through a save and its load, which replaces the state at once between steps.
    const std::string save = rt::SaveCodec::encode(w);
    ASSERT_TRUE(w.load_text(save));
    log.clear();
    w.step();
    EXPECT_EQ(log, (std::vector<std::string>{"step3", "step5", "step7", "leave3", "leave6", "leave7"}));

    // A new room leaves none of the old instances to visit.
    ASSERT_TRUE(w.enter_room("testroom"));
    make(w, "both");
    log.clear();
    w.step();
    EXPECT_EQ(log, (std::vector<std::string>{"step8", "leave8"}));
}

// Animation wraps the frame into the sprite's round of frames, on either side
// and by any number of rounds; a still instance's frame stays where it is.
TEST(Passes, FramesWrapIntoTheSpritesRound) {
    struct Case {
        const char* sprite;  // saiaists has 4 frames, chaosasars 1
        double frame, anim_speed, after;
    };
    const Case cases[] = {
        {"saiaists", 2, 0.5, 2.5},       {"saiaists", 3, 1, 0},     {"saiaists", 3.5, 0.75, 0.25},
        {"saiaists", 3.75, 4.25, 0},     {"saiaists", 3.5, 5, 0.5}, {"saiaists", 0.25, -1, 3.25},
        {"saiaists", 0.5, -4.5, 0},      {"saiaists", 1.5, 0, 1.5}, {"chaosasars", 0, 1, 0},
        {"chaosasars", 0.25, 0.5, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sprite) + " " + std::to_string(c.frame) + " + " + std::to_string(c.anim_speed));
        rt::Registry registry;
        registry.add_room(test_room());
        registry.object("turner").sprite = rt::find_sprite(c.sprite);
        World w(linked(registry));
        ASSERT_TRUE(w.enter_room("testroom"));
        Instance* inst = w.create("turner", 100, 100);
        inst->frame = c.frame;
        inst->anim_speed = c.anim_speed;
        w.step();
        EXPECT_EQ(inst->frame, c.after);
    }
}

}  // namespace
