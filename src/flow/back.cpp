// The in-game back button `khabo` and the two ways out of a playing room that
// start on it: `backt` back to the main menu, and `gameover150`, which the
// hero's death starts, to the game-over screen.
#include "data/moments.h"
#include "flow/flow.h"
#include "runtime/world.h"

namespace flow {

namespace {

// The menu follows once the finger has been off the button for this many
// steps: a held button restarts backt in every step, so it never gets there.
// A short beat, so that the back sound is heard before the room changes.
constexpr int kBackSteps = 3;

// The game-over screen comes 150 steps after the step of the death (the
// timeline's first moment runs in the step after it is started).
constexpr int kGameOverSteps = 150;

rt::TimelineDef backt() {
    return data::timeline("backt", {
                                       {0, {rt::act::stop_sound("beginends"), rt::act::play("backseda", 2)}},
                                       {kBackSteps, {rt::act::goto_room("roommeno")}},
                                   });
}

rt::TimelineDef gameover150() {
    return data::timeline("gameover150", {{kGameOverSteps - 1, {rt::act::goto_room("roomgameover")}}});
}

}  // namespace

void register_back_button(rt::Registry& registry) {
    rt::ObjectKind& back = registry.define("khabo");
    back.create = [](rt::World& world, rt::Instance&) { world.outbox().keep_awake(); };
    back.user[0] = [back_to_menu = registry.add_timeline(backt())](rt::World& world, rt::Instance& self) {
        world.start_timeline(self, back_to_menu);
    };
    registry.add_timeline(gameover150());
}

}  // namespace flow
