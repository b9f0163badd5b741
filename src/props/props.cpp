/*
 * Runs the folder's six registration functions on one registry, so that a caller needs only
 * register_objects.
 */
#include "props/props.h"

#include "game/game.h"
#include "props/orbs.h"

namespace props {

void register_objects(rt::Registry& registry) {
    register_orbs(registry);
    register_gore(registry);
    register_stage_props(registry);
    register_jars(registry);
    register_chests(registry);
    register_weather(registry);
}

}  // namespace props
