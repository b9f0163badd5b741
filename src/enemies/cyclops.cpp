// The cyclops `cyo`, its stunned form `cydayero` and its body `cydead`.
// So far only their bodies are here, so that the hero, his strikes and the
// dash treat them as they will; the rows of the creature table, the
// timelines and the quirks come with the family, in the snake's order.
#include "enemies/creature.h"

namespace enemies {

Family cyclops_family() {
    Family f;
    f.name = "cyclops";
    f.bodies = {
        {"cyo", {.pushes_hero = HeroPush::always, .blocks_dash = true}},
        {"cydayero", {.pushes_hero = HeroPush::while_visible, .blocks_dash = true}},
        {"cydead", {.pushes_hero = HeroPush::always, .blocks_dash = true}},
    };
    return f;
}

}  // namespace enemies
