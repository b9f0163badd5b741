#include "data/finisher_timelines.h"
#include "finishers/finisher.h"
#include "game/game.h"

namespace finishers {

void register_objects(rt::Registry& registry) {
    register_actor(registry);
    data::register_finisher_timelines(registry);
}

}  // namespace finishers
