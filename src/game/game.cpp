/*
 * Passes one registry through every subsystem's registration, then picks the starting room from
 * the rooms it holds.
 */
#include "game/game.h"

#include "levels/builders.h"

namespace game {

void register_game(rt::Registry& registry) {
    data::register_buttons(registry);
    player::register_objects(registry);
    skills::register_objects(registry);
    enemies::register_objects(registry);
    finishers::register_objects(registry);
    props::register_objects(registry);
    flow::register_objects(registry);
    levels::register_rooms(registry);
}

std::string start_room(const rt::Registry& registry) {
    for (const auto& room : registry.rooms())
        if (room.in_list) return room.name;
    // Reached when no room has in_list set, including when the registry holds no rooms yet.
    return "arena";
}

}  // namespace game
