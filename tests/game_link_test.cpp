// Every name of the game is checked once, at start: the link pass over the
// whole game finds nothing unknown and leaves every action holding ids, and a
// misspelt name planted anywhere, in a table or in a handler's code, stops it
// with one line naming the name. Handler code holds ids from the registry it
// was registered with.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/session.h"
#include "game/game.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace {

// Every action that names something holds its id once the game is linked.
struct ExpectResolved {
    // A reference, not a copy: the visitor is built and used up inside expect_resolved's loop,
    // while the caller's string is still alive. Keeping a visitor for longer would leave this
    // dangling.
    const std::string& where;
    void operator()(const rt::op::Sprite& a) const {
        EXPECT_NE(a.sprite.id, rt::kNoSprite) << where << ": " << a.sprite.name;
    }
    void operator()(const rt::op::SpriteOnly& a) const {
        EXPECT_NE(a.sprite.id, rt::kNoSprite) << where << ": " << a.sprite.name;
    }
    void operator()(const rt::op::Play& a) const { sound(a.sound); }
    void operator()(const rt::op::LoopSound& a) const { sound(a.sound); }
    void operator()(const rt::op::StopSound& a) const { sound(a.sound); }
    // One name fills two ids, the timeline's own and its twin's, and both must be set. The target
    // may be left empty, but the timeline name has no such exception.
    void operator()(const rt::op::StartTimeline& a) const {
        EXPECT_NE(a.id, rt::kNoTimeline) << where << ": " << a.timeline;
        EXPECT_NE(a.twin, rt::kNoTimeline) << where << ": " << a.timeline;
        object(a.target, true);
    }
    // Create, CreateAt, ViewFollow and FaceAs must name an object, so an empty name fails here.
    // DestroyAll, Vx, Show and Hide pass true instead, and with them an empty name is accepted.
    void operator()(const rt::op::Create& a) const { object(a.object, false); }
    void operator()(const rt::op::CreateAt& a) const { object(a.object, false); }
    void operator()(const rt::op::ViewFollow& a) const { object(a.object, false); }
    void operator()(const rt::op::FaceAs& a) const { object(a.object, false); }
    void operator()(const rt::op::DestroyAll& a) const { object(a.object, true); }
    void operator()(const rt::op::Vx& a) const { object(a.target, true); }
    void operator()(const rt::op::Show& a) const { object(a.target, true); }
    void operator()(const rt::op::Hide& a) const { object(a.target, true); }
    // Picks up any action type with a `then` list, without naming the types. The constraint makes
    // this template win over the plain one below, while the non-template overloads above still win
    // over both.
    template <class Group>
    requires requires(Group g) { g.then; }
    void operator()(const Group& a) const {
        object(a.object, false);
        // Visiting with *this applies the same checks, with the same `where`, to the inner
        // actions, so a group inside a group is followed to any depth.
        for (const rt::Action& inner : a.then) std::visit(*this, inner.what);
    }
    // The fallback for actions with neither an overload above nor a `then` list: they pass
    // unchecked. A new action type that holds an id needs its own overload, or it lands here and
    // the test stays green without looking at it.
    template <class Plain>
    void operator()(const Plain&) const {}

    void sound(const rt::op::SoundRef& s) const { EXPECT_NE(s.id, rt::kNoSound) << where << ": " << s.name; }
    // An empty name returns early only where the caller allows it; a name that is given must have
    // an id even there. Object ids count from 0, so the test is for a negative id rather than for
    // a named constant as with sprites, sounds and timelines.
    void object(const rt::op::ObjectRef& o, bool self_allowed) const {
        if (self_allowed && o.name.empty()) return;
        EXPECT_GE(o.id, 0) << where << ": " << o.name;
    }
};

// The visitor reports with EXPECT, so one unresolved action doesn't hide the others in the list.
void expect_resolved(const std::vector<rt::Action>& actions, const std::string& where) {
    for (const rt::Action& a : actions) std::visit(ExpectResolved{where}, a.what);
}

TEST(Link, TheWholeGameLinksAndEveryActionHoldsIds) {
    rt::Registry registry;
    app::register_program(registry);
    // The exception is turned into a test failure that prints the link pass's own message. FAIL
    // also leaves the test, so the loop below never reads a registry that failed to link.
    try {
        registry.link();
    } catch (const rt::LinkError& e) {
        FAIL() << e.what();
    }
    // Timeline ids run without gaps from 0 to timeline_count() - 1, so counting up reaches every
    // timeline.
    for (rt::TimelineId id = 0; id < registry.timeline_count(); ++id) {
        for (const rt::Moment& m : registry.timeline_def(id).moments)
            expect_resolved(m.actions, registry.timeline_name(id));
        // A twin is worked out once: each mirrored pair points at each other.
        if (auto twin = registry.mirror_of(id)) {
            // Going to the twin and back must return to the start: if 3 gives 7, then 7 has to
            // give 3.
            EXPECT_EQ(registry.mirror_of(*twin), id) << registry.timeline_name(id);
        }
    }
}

// What a misspelling planted in the game gives: start-up stops with exactly
// one line, and it names the misspelt name.
struct Plant {
    // `what` labels the row in a failure's trace, `plant` makes the one change to an already
    // registered game, and `line` is the complete expected message, compared for equality and not
    // as a part of it.
    const char* what;
    std::function<void(rt::Registry&)> plant;
    const char* line;
};

// A use of a name by one of the program's own tables.
std::function<void(rt::Registry&)> name_plant(std::string kind, std::string name, std::string by) {
    // Captured by value, because the returned function runs long after these parameters are gone.
    // The same holds for room_plant below.
    return [=](rt::Registry& r) { r.refer_name(kind, name, by); };
}

// A room outside the list, roomx, with these looks and placements.
std::function<void(rt::Registry&)> room_plant(std::string palette, std::string backdrop,
                                              std::vector<rt::Placement> placements = {}) {
    return [=](rt::Registry& r) {
        rt::RoomDef room;
        room.name = "roomx";
        room.in_list = false;
        room.palette = palette;
        room.backdrop = backdrop;
        room.placements = placements;
        r.add_room(room);
    };
}

// Each row is the whole program plus a single fault. The other names in a row have to be right,
// since a second wrong one would add a second line and fail the count check in the loop.
TEST(Link, AMisspeltNameStopsTheStartWithALineNamingIt) {
    using namespace rt::act;
    const Plant plants[] = {
        {"a sound in a timeline",
         [](rt::Registry& r) {
             r.add_timeline({"hisst", {{0, {play("marsedaa")}}}});
         },
         "timeline hisst: unknown sound 'marsedaa'"},
        {"a sprite in a timeline",
         [](rt::Registry& r) {
             r.add_timeline({"poset", {{0, {sprite("marss")}}}});
         },
         "timeline poset: unknown sprite 'marss'"},
        {"a timeline that a timeline starts",
         [](rt::Registry& r) {
             // The action carries both an id and a twin for this name, yet the one misspelling
             // must be reported once, not once for each.
             r.add_timeline({"startt", {{0, {start_timeline("", "hamle3t", true)}}}});
         },
         "timeline startt: unknown timeline 'hamle3t'"},
        {"an object that a timeline creates, deep in a group",
         [](rt::Registry& r) {
             // The group's own object is spelt correctly, so the fault can only come from the link
             // pass going into the group's inner list.
             r.add_timeline({"groupt", {{0, {as_first("saia1o", {create("chaosasar9o", 0, 0)})}}}});
         },
         "timeline groupt: unknown object 'chaosasar9o'"},
        {"an object that a room places", room_plant("dusk", "", {{"mar0", 100, 100}}),
         "room roomx: unknown object 'mar0'"},
        {"a button's sprite",
         [](rt::Registry& r) {
             r.add_button({"khabo", "bakcs", 0, 0, rt::TriggerMode::held, 0});
         },
         "button bakcs of khabo: unknown sprite 'bakcs'"},
        {"a room's palette", room_plant("dsuk", ""), "room roomx: unknown palette 'dsuk'"},
        {"a room's backdrop", room_plant("night", "rising mon"), "room roomx: unknown backdrop 'rising mon'"},
        {"a button whose event nothing handles",
         [](rt::Registry& r) {
             r.add_button({"khabo", "backs", 0, 0, rt::TriggerMode::pressed, 9});
         },
         "button backs of khabo: user event 9 has no handler"},
        {"a button whose event is past the last",
         [](rt::Registry& r) {
             // The count itself is the first number out of range: with 16 events the valid ones
             // are 0 to 15. The message differs from the row above, where 9 is in range but has no
             // handler.
             r.add_button({"khabo", "backs", 0, 0, rt::TriggerMode::pressed, rt::kUserEventCount});
         },
         "button backs of khabo: no user event 16"},
        // The program's own tables hand their names over as these do.
        {"a key that presses a misspelt button", name_plant("button", "rsats", "key D"),
         "key D: unknown button 'rsats'"},
        {"a menu screen's button in the focus table", name_plant("object", "level4o", "menu focus of roomload"),
         "menu focus of roomload: unknown object 'level4o'"},
        {"a menu screen in the focus table", name_plant("room", "roommenu", "menu focus"),
         "menu focus: unknown room 'roommenu'"},
        {"a music style of a misspelt sound", name_plant("music", "barron", "music styles"),
         "music styles: unknown music sound 'barron'"},
        {"a painter row of a misspelt sprite", name_plant("sprite", "saiarah2s", "painters"),
         "painters: unknown sprite 'saiarah2s'"},
        {"a sound recipe of a misspelt sound", name_plant("sound", "zarbb1", "sound recipes"),
         "sound recipes: unknown sound 'zarbb1'"},
        {"a music style of a sound that is no music", name_plant("music", "zarb1", "music styles"),
         "music styles: unknown music sound 'zarb1'"},
        {"a sound that a module names", [](rt::Registry& r) { r.sound("zarb11"); }, "unknown sound 'zarb11'"},
        {"a timeline that a module starts by name",
         [](rt::Registry& r) { r.refer_timeline("finchar3t", "creature maro"); },
         "creature maro: unknown timeline 'finchar3t'"},
        {"an object that a contact names and nothing defines",
         [](rt::Registry& r) { r.on_contact("saia1o", "ghosto", [](rt::World&, rt::Instance&, rt::Instance&) {}); },
         "object 'ghosto' is named but never defined"},
        {"an object defined twice", [](rt::Registry& r) { r.define("maro"); }, "object 'maro' is defined 2 times"},

        // Handler code: a small module whose handlers take their names from
        // the registry, as the game's modules do.
        {"an object that a handler creates",
         [](rt::Registry& r) {
             // The capture's initialiser runs while the plant is being registered, so the name
             // reaches the registry then. The handler's body is never run in this test; a name
             // looked up inside the body would go unnoticed by link().
             r.object("saia1o").user[9] = [box = r.object_id("chaosasar9o")](rt::World& world, rt::Instance& self) {
                 world.create(box, self.x, self.y);
             };
         },
         "object 'chaosasar9o' is named but never defined"},
        {"a sprite that a handler sets",
         [](rt::Registry& r) {
             r.object("saia1o").user[9] = [pose = r.sprite("defass")](rt::World& world, rt::Instance& self) {
                 world.set_sprite(self, pose);
             };
         },
         "unknown sprite 'defass'"},
        {"a timeline that a handler starts",
         [](rt::Registry& r) {
             // The second argument says who is asking and becomes the start of the fault line. The
             // lookups by r.sprite and r.object_id above take no such argument, and their lines
             // begin without one.
             r.object("saia1o").user[9] = [strike = r.refer_timeline("m3t", "the probe")](rt::World& world,
                                                                                          rt::Instance& self) {
                 world.start_timeline(self, strike);
             };
         },
         "the probe: unknown timeline 'm3t'"},
        {"a path that a handler starts",
         [](rt::Registry& r) {
             r.object("saia1o").user[9] = [path = r.refer_path("magaspathc", "the probe")](rt::World& world,
                                                                                           rt::Instance& self) {
                 world.start_path(self, path, 4);
             };
         },
         "the probe: unknown path 'magaspathc'"},
        {"a room that a handler goes to",
         [](rt::Registry& r) {
             r.object("saia1o").user[9] = [room = r.refer_room("roomlaod", "the probe")](
                                              rt::World& world, rt::Instance&) { world.goto_room(room); };
         },
         "the probe: unknown room 'roomlaod'"},
        {"a sound that a call in a timeline plays",
         [](rt::Registry& r) {
             // call_with takes a function that is given a registry and returns the action's real
             // function. The sound is looked up when that outer function runs, so the fault shows
             // without the timeline ever being played.
             r.add_timeline({"probet", {{0, {call_with([](rt::Registry& reg) -> rt::Action::Fn {
                                             return [sound = reg.sound("dayr")](rt::World& world, rt::Instance&, int) {
                                                 world.play(sound);
                                             };
                                         })}}}});
         },
         "unknown sound 'dayr'"},
        {"an object that a call in a list names",
         [](rt::Registry& r) {
             // Combines two cases: the call sits inside a group, and the group is in a named
             // action list instead of a timeline. Its name must still be found.
             r.add_actions("death of probe", {as_first("saia1o", {call_with([](rt::Registry& reg) -> rt::Action::Fn {
                                                           return [legs = reg.object_id("paanr0")](rt::World& world,
                                                                                                   rt::Instance&, int) {
                                                               world.destroy_all(legs);
                                                           };
                                                       })})});
         },
         "object 'paanr0' is named but never defined"},
    };
    for (const Plant& p : plants) {
        SCOPED_TRACE(p.what);
        // A fresh registry for each row keeps one plant's fault from being counted in the next.
        rt::Registry registry;
        app::register_program(registry);
        p.plant(registry);
        try {
            registry.link();
            // This records the failure without leaving the loop, so the remaining rows are still
            // tried.
            ADD_FAILURE() << "the link pass let it through";
        } catch (const rt::LinkError& e) {
            // ASSERT rather than EXPECT, because the next line reads faults[0], which needs at
            // least one entry. The cost is that a wrong count ends the whole test and later rows
            // don't run.
            ASSERT_EQ(e.faults.size(), 1u) << e.what();
            EXPECT_EQ(e.faults[0], p.line);
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
        // A link that threw must not leave the registry marked as linked.
        EXPECT_FALSE(registry.linked());
    }
}

// A call or a handler holds the ids of the registry it was registered with,
// and a timeline or path referred to before its registration gets its table:
// the same module in two registries that number their names differently
// makes, starts and plays what it names in each.
TEST(Link, HandlersHoldTheIdsOfTheirOwnRegistry) {
    using namespace rt::act;
    // The module's timeline table, made once and registered in both.
    const rt::TimelineDef spawn{"spawnt", {{0, {call_with([](rt::Registry& r) -> rt::Action::Fn {
                                                return [made = r.object_id("madeo"), sound = r.sound("zarb1")](
                                                           rt::World& world, rt::Instance& self, int) {
                                                    world.create(made, self.x + 10, self.y);
                                                    world.play(sound);
                                                };
                                            })}}}};
    auto module = [&spawn](rt::Registry& r) {
        // Referred to before the timeline, its mirror and the path are registered.
        rt::ObjectKind& starter = r.define("startero");
        // Both captures are taken before spawnt and linep exist in this registry. The ids handed
        // out here must therefore still be the right ones after the registrations further down.
        starter.create = [run = r.refer_timeline("spawnt", "startero"), path = r.refer_path("linep", "startero")](
                             rt::World& world, rt::Instance& self) {
            world.start_timeline(self, run);
            world.start_path(self, path, 5);
        };
        starter.user[0] = [mirror = r.refer_timeline("spawnct", "startero")](rt::World& world, rt::Instance& self) {
            world.start_timeline(self, mirror);
        };
        r.add_timeline(spawn);
        r.add_mirror("spawnct", "spawnt");
        r.add_path({"linep", {{0, 0}, {100, 0}}});
        r.define("madeo");
    };
    rt::RoomDef room;
    room.name = "probe";
    room.in_list = false;
    for (const bool shifted : {false, true}) {
        SCOPED_TRACE(shifted ? "ids numbered from other names first" : "ids in the module's order");
        rt::Registry registry;
        // These three take the first new object, timeline and path ids, so the module's names get
        // different numbers than in the first round. An id carried over from the other registry
        // would then point at the wrong thing.
        if (shifted) {
            registry.define("othero");
            registry.add_timeline({"othert", {}});
            registry.add_path({"otherp", {{0, 0}, {0, 100}}});
        }
        module(registry);
        registry.add_room(room);
        registry.link();
        rt::World world(registry);
        ASSERT_TRUE(world.enter_room("probe"));
        // Creating the starter already runs its create handler, which is why its timeline and path
        // can be checked before the first step.
        rt::Instance* starter = world.create("startero", 100, 200);
        ASSERT_NE(starter, nullptr);
        ASSERT_NE(starter->timeline, rt::kNoTimeline);
        ASSERT_NE(starter->path, rt::kNoPath);
        EXPECT_EQ(registry.timeline_name(starter->timeline), "spawnt");
        EXPECT_EQ(registry.path(starter->path).name, "linep");
        // One step from x = 100: the timeline's call at moment 0 still sees 100 and creates madeo
        // at 100 + 10 = 110, then the path moves the starter by its speed of 5 to 105. Had the
        // path moved first, madeo would stand at 115.
        world.step();
        ASSERT_EQ(world.count("madeo"), 1);
        EXPECT_EQ(world.first("madeo")->x, 110);
        EXPECT_EQ(world.sounds().take_started(), (std::vector<rt::SoundId>{rt::find_sound("zarb1")}));
        EXPECT_EQ(starter->x, 105);  // along the path's first segment

        // Event 0 replaces the running timeline with the mirror, whose moment 0 makes the same
        // call on the next step. That adds a second madeo to the first, hence the count of 2.
        world.user_event(*starter, 0);
        EXPECT_EQ(registry.timeline_name(starter->timeline), "spawnct");
        world.step();
        EXPECT_EQ(world.count("madeo"), 2);
    }
}

}  // namespace
