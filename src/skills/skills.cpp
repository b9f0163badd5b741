/*
 * Fills one registry with the skill families' objects, one call per family, then hands it on for
 * the skill timelines.
 */
#include "skills/skills.h"

#include "data/skill_timelines.h"
#include "game/game.h"

namespace skills {

void register_objects(rt::Registry& registry) {
    // Asks for the ids of saia5kobo, Sacharkharo and saramo before the calls below define them.
    register_magic_buttons(registry);
    register_fire_thunder(registry);
    register_earth(registry);
    register_five_strikes(registry);
    register_dash(registry);
    register_rage_potions(registry);
    data::register_skill_timelines(registry);
}

}  // namespace skills
