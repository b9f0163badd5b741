// Every name of the game is checked once, at start: the link pass over the
// whole game finds nothing unknown and leaves every action holding ids, and a
// misspelt name planted anywhere stops it with one line naming the name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/game.h"
#include "runtime/registry.h"

namespace {

// Every action that names something holds its id once the game is linked.
void expect_resolved(const std::vector<rt::Action>& actions, const std::string& where) {
    using Op = rt::Action::Op;
    for (const rt::Action& a : actions) {
        switch (a.op) {
            case Op::sprite:
            case Op::sprite_only:
                EXPECT_NE(a.sprite_id, rt::kNoSprite) << where << ": " << a.name;
                break;
            case Op::play:
            case Op::loop_sound:
            case Op::stop_sound:
                EXPECT_NE(a.sound, rt::kNoSound) << where << ": " << a.name;
                break;
            case Op::start_timeline:
                EXPECT_NE(a.timeline, rt::kNoTimeline) << where << ": " << a.name2;
                EXPECT_NE(a.twin, rt::kNoTimeline) << where << ": " << a.name2;
                break;
            case Op::create:
            case Op::create_absolute:
            case Op::as_first:
            case Op::as_each:
            case Op::if_faces:
            case Op::face_as:
            case Op::if_none:
            case Op::view_follow:
                EXPECT_GE(a.object, 0) << where << ": " << a.name;
                break;
            case Op::destroy_all:
            case Op::hspeed:
            case Op::show:
            case Op::hide:
                if (!a.name.empty()) {
                    EXPECT_GE(a.object, 0) << where << ": " << a.name;
                }
                break;
            default:
                break;
        }
        expect_resolved(a.then, where);
    }
}

TEST(Link, TheWholeGameLinksAndEveryActionHoldsIds) {
    rt::Registry registry;
    game::register_game(registry);
    try {
        registry.link();
    } catch (const rt::LinkError& e) {
        FAIL() << e.what();
    }
    for (rt::TimelineId id = 0; id < registry.timeline_count(); ++id) {
        for (const rt::Moment& m : registry.timeline_def(id).moments)
            expect_resolved(m.actions, registry.timeline_name(id));
        // A twin is worked out once: each mirrored pair points at each other.
        if (auto twin = registry.mirror_of(id)) {
            EXPECT_EQ(registry.mirror_of(*twin), id) << registry.timeline_name(id);
        }
    }
}

// What a misspelling planted in the game gives: start-up stops with exactly
// one line, and it names the misspelt name.
struct Plant {
    const char* what;
    std::function<void(rt::Registry&)> plant;
    const char* line;
};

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
             r.add_timeline({"startt", {{0, {start_timeline("", "hamle3t", true)}}}});
         },
         "timeline startt: unknown timeline 'hamle3t'"},
        {"an object that a timeline creates, deep in a group",
         [](rt::Registry& r) {
             r.add_timeline({"groupt", {{0, {as_first("saia1o", {create("chaosasar9o", 0, 0)})}}}});
         },
         "timeline groupt: unknown object 'chaosasar9o'"},
        {"an object that a room places",
         [](rt::Registry& r) {
             rt::RoomDef room;
             room.name = "roomx";
             room.in_list = false;
             room.placements = {{"mar0", 100, 100}};
             r.add_room(room);
         },
         "room roomx: unknown object 'mar0'"},
        {"a button's sprite",
         [](rt::Registry& r) {
             r.add_button({"khabo", "bakcs", 0, 0, rt::TriggerMode::held, 0});
         },
         "button bakcs of khabo: unknown sprite 'bakcs'"},
        {"a sound that a module names", [](rt::Registry& r) { r.sound("zarb11"); }, "unknown sound 'zarb11'"},
        {"a timeline that a module starts by name",
         [](rt::Registry& r) { r.refer_timeline("finchar3t", "creature maro"); },
         "creature maro: unknown timeline 'finchar3t'"},
        {"an object that a contact names and nothing defines",
         [](rt::Registry& r) { r.on_contact("saia1o", "ghosto", [](rt::World&, rt::Instance&, rt::Instance&) {}); },
         "object 'ghosto' is named but never defined"},
        {"an object defined twice", [](rt::Registry& r) { r.define("maro"); }, "object 'maro' is defined 2 times"},
    };
    for (const Plant& p : plants) {
        SCOPED_TRACE(p.what);
        rt::Registry registry;
        game::register_game(registry);
        p.plant(registry);
        try {
            registry.link();
            ADD_FAILURE() << "the link pass let it through";
        } catch (const rt::LinkError& e) {
            ASSERT_EQ(e.faults.size(), 1u) << e.what();
            EXPECT_EQ(e.faults[0], p.line);
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
        EXPECT_FALSE(registry.linked());
    }
}

}  // namespace
