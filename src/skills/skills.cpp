#include "game/game.h"

namespace skills {

void register_objects(rt::Registry& registry) { (void)registry; }

}  // namespace skills
