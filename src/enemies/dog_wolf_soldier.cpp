// The dog `sago`, the wolf `gorgo` with their stunned forms, and the soldier `sarbaz1o`.
// So far only their bodies are here, so that the hero, his strikes and the
// dash treat them as they will; the rows of the creature table, the
// timelines and the quirks come with the family, in the snake's order.
#include "enemies/creature.h"

namespace enemies {

Family dog_wolf_soldier_family() {
    Family f;
    f.name = "dog_wolf_soldier";
    f.bodies = {
        {"sago", {.pushes_hero = HeroPush::while_visible}},
        {"sagdayero", {.pushes_hero = HeroPush::while_visible}},
        {"gorgo", {.pushes_hero = HeroPush::while_visible, .blocks_dash = true}},
        {"gorgdayo", {.pushes_hero = HeroPush::while_visible}},
        {"sarbaz1o", {.pushes_hero = HeroPush::while_visible, .blocks_dash = true}},
    };
    return f;
}

}  // namespace enemies
