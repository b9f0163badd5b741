#include "enemies/families.h"
#include "game/game.h"

namespace enemies {

void register_objects(rt::Registry& registry) { register_missiles(registry); }

}  // namespace enemies
