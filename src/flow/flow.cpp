#include "game/game.h"

namespace flow {

void register_objects(rt::Registry& registry) { (void)registry; }

}  // namespace flow
