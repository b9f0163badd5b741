// The spider: its body `ank2o` with its stunned form `ank2dayo`, its legs and its head `ansaro`.
// So far only their bodies are here, so that the hero, his strikes and the
// dash treat them as they will; the rows of the creature table, the
// timelines and the quirks come with the family, in the snake's order.
#include "enemies/creature.h"

namespace enemies {

Family spider_family() {
    Family f;
    f.name = "spider";
    f.bodies = {
        {"ank2o", {.pushes_hero = HeroPush::always, .blocks_dash = true}},
        {"ank2dayo", {.pushes_hero = HeroPush::always}},
        {"paan2o", {.pushes_hero = HeroPush::always, .blocks_dash = true}},
        {"paan22o", {.pushes_hero = HeroPush::always}},
        {"paanro", {.pushes_hero = HeroPush::always, .blocks_dash = true}},
        {"paanzo", {.blocks_dash = true}},
        {"ansaro", {.pushes_hero = HeroPush::always}},
    };
    return f;
}

}  // namespace enemies
