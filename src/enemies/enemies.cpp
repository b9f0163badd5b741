/*
 * Hands the caller's one registry to three registrars in turn, keeping no state itself.
 */
#include "enemies/combat.h"
#include "enemies/families.h"
#include "game/game.h"

namespace enemies {

void register_objects(rt::Registry& registry) {
    register_missiles(registry);
    register_alert_and_boxes(registry);
    register_snake(registry);
}

}  // namespace enemies
