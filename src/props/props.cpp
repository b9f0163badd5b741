#include "game/game.h"

namespace props {

void register_objects(rt::Registry& registry) { (void)registry; }

}  // namespace props
