/*
 * Fills one registry with the game flow's objects, timelines and contacts.
 */
#include "flow/flow.h"

#include "game/game.h"

namespace flow {

void register_objects(rt::Registry& registry) {
    register_back_button(registry);
    // Its `back2o` starts `backt`, which the call above adds.
    register_menus(registry);
    register_zoom(registry);
    register_screens(registry);
    register_splash(registry);
    register_board(registry);
    register_intro(registry);
    register_markers(registry);
    register_music(registry);
}

}  // namespace flow
