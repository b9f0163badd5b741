// The runtime's step: phase order, creation and destruction within a step,
// alarms, timelines with their mirrored twins, motion, paths, wrap and view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/world.h"
#include "test_support.h"

namespace {

using rt::Instance;
using rt::World;

// A registry with a few plain objects; boxes use the 40x40 `blocks` sprite? No:
// tests pick sprites by name from the game's table, so the geometry is real.
struct Fixture {
    // Tests add their kinds, contacts, timelines and paths here before they build a World from it.
    rt::Registry registry;
    // Handlers set by logs() append through a pointer to this fixture, so the fixture must stay in
    // place and outlive the World that runs them.
    std::vector<std::string> log;

    Fixture() {
        // The 2000x1000 size carries the numbers in the tests below: x = -500 lies outside it, and
        // 2100 wraps to 100.
        rt::RoomDef room;
        room.name = "testroom";
        room.width = 2000;
        room.height = 1000;
        registry.add_room(room);
    }
    // Sets the sprite on every call, so asking again for a name without a sprite puts the default
    // one back. The returned reference lets a test attach handlers.
    rt::ObjectKind& kind(const std::string& name, const char* sprite = "chaosasars") {
        rt::ObjectKind& k = registry.object(name);
        k.sprite = rt::find_sprite(sprite);
        return k;
    }
    // The lambdas copy `name`, since they run long after this call has returned, but hold `this`
    // as a pointer. A timeline entry has to be logged by the test itself, as it belongs to no
    // kind.
    void logs(const std::string& name) {
        rt::ObjectKind& k = kind(name);
        k.step = [this, name](World&, Instance&) { log.push_back(name + ":step"); };
        k.alarm[0] = [this, name](World&, Instance&) { log.push_back(name + ":alarm"); };
        k.leave_room = [this, name](World&, Instance&) { log.push_back(name + ":leave"); };
        k.draw = [this, name](World&, Instance&) { log.push_back(name + ":draw"); };
        k.gui_draw = [this, name](World&, Instance&) { log.push_back(name + ":gui"); };
    }
};

TEST(Step, PhasesRunInTheDocumentedOrder) {
    Fixture f;
    f.logs("a");
    // The contact is logged on a's side only, and b has no logging handlers, so each entry in the
    // log comes from a.
    f.registry.on_contact("a", "b", [&](World&, Instance&, Instance&) { f.log.push_back("a:contact"); });
    f.kind("b");
    rt::TimelineDef t{"t", {{0, {rt::act::call([&](World&, Instance&, int) { f.log.push_back("a:timeline"); })}}}};
    f.registry.add_timeline(t);
    World w(linked(f.registry));
    ASSERT_TRUE(w.enter_room("testroom"));
    Instance* a = w.create("a", -500, 100);  // outside the room: leave event every step
    // Same point as a, so the two overlap and the contact phase has a pair, although both stand
    // outside the room.
    w.create("b", -500, 100);
    // A count of 1 runs out in the very next step, which puts the alarm in the same single step as
    // the other phases.
    a->alarm[0] = 1;
    w.start_timeline(*a, "t");
    w.step();
    EXPECT_EQ(f.log,
              (std::vector<std::string>{"a:timeline", "a:alarm", "a:step", "a:leave", "a:contact", "a:draw", "a:gui"}));
}

TEST(Step, CreatedDuringAStepTakesPartInLaterTestPhasesOnly) {
    Fixture f;
    f.logs("child");
    rt::ObjectKind& parent = f.kind("parent");
    // The child is made in the middle of the step phase and outside the room, so a leave event is
    // due at once if the later phases include it.
    parent.step = [](World& w, Instance&) { w.create("child", -500, 0); };
    World w(linked(f.registry));
    w.enter_room("testroom");
    w.create("parent", 100, 100);
    w.step();
    // Not its step or motion in the step it was made in; its leave and draw, yes.
    EXPECT_EQ(f.log, (std::vector<std::string>{"child:leave", "child:draw", "child:gui"}));
}

// Alarms run before the step phase. The box is made in the step phase of step 4, after that step's
// alarms, so its 10 is first counted down in step 5 and runs out in step 14.
TEST(Step, AnAlarmSetAtCreationFiresExactlyThatManyStepsLater) {
    Fixture f;
    // Stays -1 if the alarm never fires, which no step count can equal.
    int fired_at = -1;
    rt::ObjectKind& box = f.kind("box");
    box.create = [](World&, Instance& self) { self.alarm[3] = 10; };
    box.alarm[3] = [&](World& w, Instance& self) {
        fired_at = static_cast<int>(w.steps());
        w.destroy(self);
    };
    rt::ObjectKind& maker = f.kind("maker");
    maker.step = [](World& w, Instance& self) {
        if (w.steps() == 4) w.create("box", self.x, self.y);
    };
    World w(linked(f.registry));
    w.enter_room("testroom");
    w.create("maker", 0, 0);
    for (int i = 0; i < 20; ++i) w.step();
    // Made in the step counted 4 (the fifth); gone in the step counted 14.
    EXPECT_EQ(fired_at, 14);
    EXPECT_EQ(w.count("box"), 0);
}

// The two alarms set each other, so the rule is tried both ways: alarm 0 sets a higher index and
// alarm 1 a lower one. If the new alarm 1 were counted down in the same pass, it would fire at
// step 9 instead of 10.
TEST(Step, AnAlarmSetByAnotherAlarmHandlerCountsFromTheNextStep) {
    Fixture f;
    std::vector<int> fired;
    rt::ObjectKind& k = f.kind("clock");
    k.alarm[0] = [&](World& w, Instance& self) {
        fired.push_back(static_cast<int>(w.steps()));
        self.alarm[1] = 10;
    };
    k.alarm[1] = [&](World& w, Instance& self) {
        fired.push_back(static_cast<int>(w.steps()));
        self.alarm[0] = 10;
    };
    World w(linked(f.registry));
    w.enter_room("testroom");
    w.create("clock", 0, 0)->alarm[0] = 1;
    // Covers steps 0 to 39. The next firing would fall on step 40, so exactly four are recorded.
    for (int i = 0; i < 40; ++i) w.step();
    EXPECT_EQ(fired, (std::vector<int>{0, 10, 20, 30}));
}

TEST(Step, ADestroyedInstanceIsTouchedByNothingLaterInThatStep) {
    // One box, two creatures that both overlap it: the first removes the box,
    // so the second never sees it.
    Fixture f;
    f.kind("box");
    f.kind("creature");
    int hits = 0;
    f.registry.on_contact("creature", "box", [&](World& w, Instance&, Instance& box) {
        ++hits;
        w.destroy(box);
    });
    f.kind("creature").step = [&](World&, Instance&) {};
    World w(linked(f.registry));
    w.enter_room("testroom");
    w.create("creature", 100, 100);
    w.create("creature", 101, 100);
    w.create("box", 100, 100);
    w.step();
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(w.count("box"), 0);
}

// Three b's overlap the one a, so there would be three calls if the contact pass went on with an
// instance that is already destroyed.
TEST(Step, AnInstanceThatDestroysItselfStopsTakingContacts) {
    Fixture f;
    f.kind("a");
    f.kind("b");
    int calls = 0;
    f.registry.on_contact("a", "b", [&](World& w, Instance& self, Instance&) {
        ++calls;
        w.destroy(self);
    });
    World w(linked(f.registry));
    w.enter_room("testroom");
    w.create("a", 100, 100);
    for (int i = 0; i < 3; ++i) w.create("b", 100, 100);
    w.step();
    EXPECT_EQ(calls, 1);
}

TEST(Timeline, MomentsRunAtTheirOffsetsAndTheTimelineEndsUnlessLooping) {
    Fixture f;
    f.kind("actor");
    std::vector<std::pair<int, int>> ran;  // (step, moment)
    // `moment` is copied because the action outlives this call; `ran` is shared by reference so
    // that all moments write to one list in the order they run.
    auto mark = [&](int moment) {
        return rt::act::call(
            [&ran, moment](World& w, Instance&, int) { ran.emplace_back(static_cast<int>(w.steps()), moment); });
    };
    // Two entries share offset 0; they must both run, in the order in which they are listed.
    f.registry.add_timeline({"tl", {{0, {mark(0)}}, {0, {mark(1)}}, {2, {mark(2)}}, {5, {mark(3)}}}});
    World w(linked(f.registry));
    w.enter_room("testroom");
    Instance* a = w.create("actor", 0, 0);
    w.step();  // step 0: a is new
    w.start_timeline(*a, "tl");
    for (int i = 0; i < 8; ++i) w.step();
    // Started between steps 0 and 1, the timeline counts its offsets from step 1: offset 2 falls
    // on step 3 and offset 5 on step 6.
    EXPECT_EQ(ran, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {3, 2}, {6, 3}}));
    EXPECT_EQ(a->timeline, rt::kNoTimeline);

    ran.clear();
    w.start_timeline(*a, "tl", true);
    for (int i = 0; i < 12; ++i) w.step();
    // Loops with a period of the last offset plus one.
    ASSERT_GE(ran.size(), 6u);
    // The first pass fills entries 0 to 3, so entry 4 is moment 0 of the second pass. It begins at
    // step 9 and comes round at step 15, and 15 - 9 = 6. The size check above keeps this index in
    // range.
    EXPECT_EQ(ran[4].first - ran[0].first, 6);
}

TEST(Timeline, RestartingEveryStepRunsOnlyTheMomentsAtOffsetZero) {
    Fixture f;
    f.kind("actor");
    int first = 0, later = 0;
    f.registry.add_timeline({"tl",
                             {{0, {rt::act::call([&](World&, Instance&, int) { ++first; })}},
                              {1, {rt::act::call([&](World&, Instance&, int) { ++later; })}}}});
    // The GUI draw comes after the timeline phase, so each restart takes effect in the next step.
    // The draw of step 0 makes the first start, which leaves steps 1 to 9 to run offset 0: nine
    // times in ten steps. Offset 1 is never reached, as the restart comes first.
    f.kind("actor").gui_draw = [](World& w, Instance& self) { w.start_timeline(self, "tl"); };
    World w(linked(f.registry));
    w.enter_room("testroom");
    w.create("actor", 0, 0);
    for (int i = 0; i < 10; ++i) w.step();
    EXPECT_EQ(first, 9);
    EXPECT_EQ(later, 0);
}

TEST(Timeline, TheMirroredTwinFlipsOffsetsFacingAndHorizontalSpeed) {
    Fixture f;
    f.kind("hero");
    f.kind("spark");
    f.registry.add_timeline({"walkt",
                             {{0,
                               {rt::act::create("spark", 100, -20), rt::act::facing(1), rt::act::vx("", 16),
                                rt::act::start_timeline("", "nextt")}}}});
    f.registry.add_timeline({"nextt", {{0, {}}}});
    // A twin is registered by name against its original and lists no moments of its own. The
    // second pair is needed too, because the mirrored timeline goes on to the twin of the one its
    // original starts.
    f.registry.add_mirror("walkct", "walkt");
    f.registry.add_mirror("nextct", "nextt");
    World w(linked(f.registry));
    w.enter_room("testroom");
    Instance* hero = w.create("hero", 500, 500);
    w.step();
    w.start_timeline(*hero, "walkct");
    w.step();
    Instance* spark = w.first("spark");
    ASSERT_NE(spark, nullptr);
    // The offset (100, -20) from the hero at (500, 500) has only its x flipped: 500 - 100 = 400
    // across, 500 - 20 = 480 down.
    EXPECT_EQ(spark->x, 400);
    EXPECT_EQ(spark->y, 480);
    EXPECT_EQ(hero->facing, -1);
    EXPECT_EQ(hero->vx, -16);
    EXPECT_EQ(f.registry.timeline_name(hero->timeline), "nextct");
}

TEST(Motion, DirectionsSpeedsPathsAndWrap) {
    Fixture f;
    f.kind("mover", "chaosasars");
    f.registry.add_path({"square", {{0, 0}, {100, 0}, {100, 100}}});
    World w(linked(f.registry));
    w.enter_room("testroom");
    Instance* m = w.create("mover", 1000, 500);
    m->set_motion(rt::dir::up_left, 10);
    w.step();
    // y grows downwards, so up and left lowers both coordinates, each by 10 / sqrt(2), about 7.07.
    EXPECT_NEAR(m->x, 1000 - 10 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(m->y, 500 - 10 / std::sqrt(2.0), 1e-12);
    m->stop();
    m->jump_to(1000, 500);
    w.step();
    m->return_to_start();
    EXPECT_EQ(m->x, 1000);

    // The points are offsets from where the mover stands, and the path is 200 long. At 50 a step,
    // three steps cover 150: the 100 across and 50 of the way down, so (1100, 550). The fourth
    // step completes the 200.
    w.start_path(*m, "square", 50);
    for (int i = 0; i < 3; ++i) w.step();
    EXPECT_EQ(m->x, 1100);
    EXPECT_EQ(m->y, 550);
    w.step();  // reaches the end: restarts where it began
    EXPECT_EQ(m->x, 1000);
    EXPECT_EQ(m->y, 500);
    m->path = rt::kNoPath;

    // Past the right edge and above the top at once. Wrapping shifts by the room's size: 2100 -
    // 2000 = 100 and -300 + 1000 = 700.
    m->jump_to(2100, -300);
    w.wrap(*m, true, true);
    EXPECT_EQ(m->x, 100);
    EXPECT_EQ(m->y, 700);
}

TEST(View, FollowsItsTargetInsideTheRoom) {
    Fixture f;
    f.kind("target");
    // Names an object to follow but places no instance of it in the room.
    f.registry.add_room({"small", 800, 600, "target"});
    f.registry.add_room({"wide", 3000, 1000, "target", {{"target", 2900, 100}}});
    World w(linked(f.registry));
    w.enter_room("wide");
    // The view starts 1000 wide, so its furthest left edge is 3000 - 1000 = 2000; centred on the
    // target at 2900 it would be 2400.
    EXPECT_EQ(w.view().x, 2000);  // clamped at the right edge
    EXPECT_EQ(w.view().y, 0);
    w.first("target")->x = 1500;
    w.step();
    // Away from the edges the target is centred: 1500 - 1000 / 2 = 1000. At a width of 1100 it
    // becomes 1500 - 550 = 950.
    EXPECT_EQ(w.view().x, 1000);
    w.set_view_size(1100, 770);
    w.step();
    EXPECT_EQ(w.view().x, 950);
    EXPECT_EQ(w.view().y, 0);
    // A size that is not positive must not leave the view without a width.
    w.set_view_size(-5, 0);
    EXPECT_GT(w.view().width, 0);
    w.enter_room("small");
    EXPECT_EQ(w.view().x, 0);
}

TEST(Sound, APlayLastsItsTableLengthAndOverlaps) {
    Fixture f;
    World w(linked(f.registry));
    w.enter_room("testroom");
    const rt::SoundId id = rt::find_sound("backseda");
    ASSERT_NE(id, rt::kNoSound);
    // Read from the sound table, so the test holds whatever length the sound has.
    const int length = rt::sound_def(id).length_steps;
    w.play("backseda", 2);
    EXPECT_EQ(w.sounds().plays().size(), 2u);
    // Stops one step short of the length, so the two checks that follow pin the end to the exact
    // step.
    for (int i = 0; i < length - 1; ++i) w.step();
    EXPECT_TRUE(w.playing("backseda"));
    w.step();
    EXPECT_FALSE(w.playing("backseda"));
    // A looping sound has no end of its own; it goes on until it is stopped by name.
    w.loop_sound("bad");
    for (int i = 0; i < 2000; ++i) w.step();
    EXPECT_TRUE(w.playing("bad"));
    w.stop_sound("bad");
    EXPECT_FALSE(w.playing("bad"));
}

TEST(Numbers, PrintInTheShortestFormThatReadsBack) {
    // Negative zero loses its sign, and 0.1 + 0.2 needs all 17 digits because the sum is a
    // different double from 0.3. Large and small magnitudes switch to an exponent.
    const std::pair<double, const char*> cases[] = {
        {100, "100"},
        {99.8, "99.8"},
        {-0.1, "-0.1"},
        {0, "0"},
        {-0.0, "0"},
        {1e20, "1e+20"},
        {0.1 + 0.2, "0.30000000000000004"},
        {105, "105"},
        {-14, "-14"},
        {1.5e-7, "1.5e-07"},
        {123456789, "123456789"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(rt::format_number(value), text) << value;
}

}  // namespace

namespace {

// A sound carries where its player stands: the instance whose event or moment
// plays it; the GUI's objects and a script's lines play it from nowhere.
TEST(RuntimeSound, ASoundCarriesTheRoomPositionOfItsPlayer) {
    Fixture f;
    f.kind("roaro").step = [](World& w, Instance&) { w.play("zarb1"); };
    f.kind("buttono").gui_draw = [](World& w, Instance&) { w.play("zarb1"); };
    rt::ObjectKind& maker = f.kind("makero");
    // Created inside another's event, the new instance plays from its own place.
    maker.step = [](World& w, Instance& self) {
        // The comma puts both actions under the one `if`, so the flag is set together with the
        // creation and only one roaro is made. An unset variable reads as 0, which lets the first
        // step through.
        if (self.get("done") == 0) w.create("roaro", self.x + 300, self.y), self.var("done") = 1;
    };
    World world(linked(f.registry));
    world.enter_room("testroom");
    world.create("roaro", 120, 340);
    world.create("buttono", 900, 900);
    world.create("makero", 500, 100);
    // Discards whatever is queued so far, so that the events counted below come only from the
    // plays that follow.
    world.sounds().take_events();
    world.play("zarb1");  // between steps
    world.step();
    std::vector<rt::SoundSource> seen;
    for (const rt::SoundEvent& e : world.sounds().take_events()) seen.push_back(e.source);
    // One play from outside the steps, one from the placed roaro and one from the GUI. The roaro
    // made in this step adds none, since its own step event first runs in the next one.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FALSE(seen[0].placed);
    EXPECT_TRUE(seen[1].placed);
    EXPECT_EQ(seen[1].x, 120);
    EXPECT_EQ(seen[1].y, 340);
    EXPECT_FALSE(seen[2].placed);  // the GUI drawer, in the draw pass after the steps
    world.step();
    seen.clear();
    for (const rt::SoundEvent& e : world.sounds().take_events()) seen.push_back(e.source);
    // Now the created one steps too: from (800, 100).
    bool created = false;
    // Looks for the new roaro's place, 500 + 300 = 800 across and 100 down, anywhere in the list,
    // as the first roaro and the GUI play again in this step.
    for (const rt::SoundSource& s : seen) created = created || (s.placed && s.x == 800 && s.y == 100);
    EXPECT_TRUE(created);
}

}  // namespace
