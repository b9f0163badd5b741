#include "game/game.h"

namespace player {

void register_objects(rt::Registry& registry) { (void)registry; }

}  // namespace player
