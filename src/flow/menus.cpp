// The menu and stage buttons. They use the runtime's press and release on an
// instance: a touch that goes up over the button (or, for the held ones, rests
// on it) acts in the button's step.
#include <functional>
#include <string>

#include "data/moments.h"
#include "data/names.h"
#include "flow/flow.h"
#include "runtime/world.h"

namespace flow {

namespace {

enum class Trigger { released, held };

struct MenuButton {
    const char* object;
    const char* sprite;
    Trigger trigger;
    std::function<void(rt::World&, rt::Instance&)> action;
};

void start_level(rt::World& world, const char* room) {
    world.global(data::kHp) = 100;
    world.global(data::kJado) = 100;
    world.goto_room(room);
}

// Loading restores the room as it stood when the hero left it; his leave-room
// event fires again in the next step, which saves once more and goes on into
// the room after the saved one. A slot that is empty or unreadable changes
// nothing: the player stays on the stage screen and hears that it failed.
void load_game(rt::World& world) {
    if (!world.load_slot(data::kSaveSlot)) world.play("khataseda");
}

const std::vector<MenuButton>& menu_buttons() {
    static const std::vector<MenuButton> table = {
        {"marahelo", "marahelos", Trigger::released,
         [](rt::World& w, rt::Instance&) {
             w.play("selectseda", 2);
             w.stop_sound("beginends");
             w.goto_room("roomload");
         }},
        {"exito", "exitos", Trigger::released,
         [](rt::World& w, rt::Instance&) {
             w.play("selectseda", 2);
             w.goto_room("roomexit");
         }},
        {"endo", "endos", Trigger::held, [](rt::World& w, rt::Instance&) { w.end_game(); }},
        {"level1o", "level1s", Trigger::released, [](rt::World& w, rt::Instance&) { start_level(w, "room2"); }},
        {"level2o", "level2s", Trigger::released, [](rt::World& w, rt::Instance&) { start_level(w, "room8"); }},
        {"level3o", "level3s", Trigger::released, [](rt::World& w, rt::Instance&) { start_level(w, "room15"); }},
        {"loadkono", "loadkonos", Trigger::released, [](rt::World& w, rt::Instance&) { load_game(w); }},
        // Held: `backt` restarts every step, so the room changes only once the finger is off.
        {"back2o", "back2s", Trigger::held, [](rt::World& w, rt::Instance& self) { w.start_timeline(self, "backt"); }},
        {"skipo", "skips", Trigger::released,
         [](rt::World& w, rt::Instance& self) {
             w.play("selectseda");
             w.start_timeline(self, "next3s");
         }},
    };
    return table;
}

// `next3s`: save, then about three seconds later the next room.
constexpr int kSave = 0, kNext = 90;

rt::TimelineDef next3s() {
    return data::timeline(
        "next3s",
        {{kSave, {rt::act::call([](rt::World& world, rt::Instance&, int) { world.save_slot(data::kSaveSlot); })}},
         {kNext, {rt::act::next_room()}}});
}

}  // namespace

void register_menus(rt::Registry& registry) {
    registry.add_timeline(next3s());
    for (const MenuButton& button : menu_buttons()) {
        rt::ObjectKind& kind = registry.define(button.object);
        kind.sprite = registry.sprite(button.sprite);
        kind.depth = -10;
        kind.step = [&button](rt::World& world, rt::Instance& self) {
            const bool on = button.trigger == Trigger::held ? world.held_on(self) : world.released_on(self);
            if (on) button.action(world, self);
        };
    }
}

}  // namespace flow
