// The whole game as one registry: every object, timeline, button and room.
#pragma once

#include <string>

#include "runtime/registry.h"

namespace game {

// Fills registry with the game. Each subsystem adds its own part. The first
// call also fills the sprite and sound tables.
void register_game(rt::Registry& registry);

// Fills and seals the sprite and sound tables from the game's list of rows
// (game/tables.cpp); later calls do nothing. A program that reads the tables
// without registering the game (a test, a benchmark) calls it first.
void fill_tables();

// The room a new run of the program starts in.
std::string start_room(const rt::Registry& registry);

}  // namespace game

// Each subsystem's registration, defined in its own folder.
namespace player {
void register_objects(rt::Registry& registry);
}
namespace skills {
void register_objects(rt::Registry& registry);
}
namespace enemies {
void register_objects(rt::Registry& registry);
}
namespace finishers {
void register_objects(rt::Registry& registry);
}
namespace props {
void register_objects(rt::Registry& registry);
}
namespace flow {
void register_objects(rt::Registry& registry);
}
namespace data {
// The button table.
void register_buttons(rt::Registry& registry);
}  // namespace data
