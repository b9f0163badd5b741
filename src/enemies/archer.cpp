// The archer `kamonio` and its stunned form `kamondayero`.
// So far only their bodies are here, so that the hero, his strikes and the
// dash treat them as they will; the rows of the creature table, the
// timelines and the quirks come with the family, in the snake's order.
#include "enemies/creature.h"

namespace enemies {

Family archer_family() {
    Family f;
    f.name = "archer";
    f.bodies = {
        {"kamondayero", {.pushes_hero = HeroPush::always, .blocks_dash = true}},
    };
    return f;
}

}  // namespace enemies
