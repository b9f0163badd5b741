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

// What the buttons name, as one registry keeps it.
struct Names {
    explicit Names(rt::Registry& r)
        : select(r.sound("selectseda")),
          title_music(r.sound("beginends")),
          failed(r.sound("khataseda")),
          back(r.refer_timeline("backt", "the menu buttons")),
          next(r.refer_timeline("next3s", "the menu buttons")),
          stages(r.refer_room("roomload", "the menu buttons")),
          exit(r.refer_room("roomexit", "the menu buttons")),
          level1(r.refer_room("room2", "the menu buttons")),
          level2(r.refer_room("room8", "the menu buttons")),
          level3(r.refer_room("room15", "the menu buttons")) {}
    rt::SoundId select, title_music, failed;
    rt::TimelineId back, next;
    std::string stages, exit, level1, level2, level3;
};

struct MenuButton {
    const char* object;
    const char* sprite;
    Trigger trigger;
    std::function<void(rt::World&, rt::Instance&, const Names&)> action;
};

void start_level(rt::World& world, const std::string& room) {
    world.global(data::kHp) = 100;
    world.global(data::kJado) = 100;
    world.goto_room(room);
}

// Loading restores the room as it stood when the hero left it; his leave-room
// event fires again in the next step, which saves once more and goes on into
// the room after the saved one. A slot that is empty or unreadable changes
// nothing: the player stays on the stage screen and hears that it failed.
void load_game(rt::World& world, const Names& n) {
    if (!world.load_slot(data::kSaveSlot)) world.play(n.failed);
}

using rt::Instance, rt::World;

const std::vector<MenuButton>& menu_buttons() {
    static const std::vector<MenuButton> table = {
        {"marahelo", "marahelos", Trigger::released,
         [](World& w, Instance&, const Names& n) {
             w.play(n.select, 2);
             w.stop_sound(n.title_music);
             w.goto_room(n.stages);
         }},
        {"exito", "exitos", Trigger::released,
         [](World& w, Instance&, const Names& n) {
             w.play(n.select, 2);
             w.goto_room(n.exit);
         }},
        {"endo", "endos", Trigger::held, [](World& w, Instance&, const Names&) { w.outbox().quit(); }},
        {"level1o", "level1s", Trigger::released,
         [](World& w, Instance&, const Names& n) { start_level(w, n.level1); }},
        {"level2o", "level2s", Trigger::released,
         [](World& w, Instance&, const Names& n) { start_level(w, n.level2); }},
        {"level3o", "level3s", Trigger::released,
         [](World& w, Instance&, const Names& n) { start_level(w, n.level3); }},
        {"loadkono", "loadkonos", Trigger::released, [](World& w, Instance&, const Names& n) { load_game(w, n); }},
        // Held: `backt` restarts every step, so the room changes only once the finger is off.
        {"back2o", "back2s", Trigger::held,
         [](World& w, Instance& self, const Names& n) { w.start_timeline(self, n.back); }},
        {"skipo", "skips", Trigger::released,
         [](World& w, Instance& self, const Names& n) {
             w.play(n.select);
             w.start_timeline(self, n.next);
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
    const Names names(registry);
    for (const MenuButton& button : menu_buttons()) {
        rt::ObjectKind& kind = registry.define(button.object);
        kind.sprite = registry.sprite(button.sprite);
        kind.depth = -10;
        kind.step = [&button, names](rt::World& world, rt::Instance& self) {
            const bool on = button.trigger == Trigger::held ? world.held_on(self) : world.released_on(self);
            if (on) button.action(world, self, names);
        };
    }
}

}  // namespace flow
