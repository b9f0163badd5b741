#include "flow/flow.h"
#include "game/game.h"

namespace flow {

void register_objects(rt::Registry& registry) { register_back_button(registry); }

}  // namespace flow
