#include "skills/skills.h"

#include "game/game.h"

namespace skills {

// The magic buttons in their row from left to right, then the single-use
// buttons; each skill registers its button row, so this is the order of the
// touch table after the hero's own buttons.
void register_objects(rt::Registry& registry) {
    register_fire(registry);
    register_thunder(registry);
    register_earth(registry);
    register_five_strikes(registry);
    register_dash(registry);
    register_spin(registry);
    register_rage(registry);
    register_potions(registry);
}

}  // namespace skills
