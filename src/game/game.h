// The whole game as one registry: every object, timeline, button and room.
#pragma once

#include <string>

#include "runtime/registry.h"

namespace game {

// Fills registry with the game. Each subsystem adds its own part.
void register_game(rt::Registry& registry);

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
