// The hands `das1o` and `das2o` with their stunned forms `dasday1o` and `dasday2o`.
// So far only their bodies are here, so that the hero, his strikes and the
// dash treat them as they will; the rows of the creature table, the
// timelines and the quirks come with the family, in the snake's order.
#include "enemies/creature.h"

namespace enemies {

Family hands_family() {
    Family f;
    f.name = "hands";
    f.bodies = {
        {"das1o", {.pushes_hero = HeroPush::while_visible, .blocks_dash = true}},
        {"das2o", {.pushes_hero = HeroPush::while_visible, .blocks_dash = true}},
        {"dasday1o", {.pushes_hero = HeroPush::while_visible, .blocks_dash = true}},
        {"dasday2o", {.pushes_hero = HeroPush::always, .blocks_dash = true}},
    };
    return f;
}

}  // namespace enemies
