#include "game/game.h"

namespace finishers {

void register_objects(rt::Registry& registry) { (void)registry; }

}  // namespace finishers
