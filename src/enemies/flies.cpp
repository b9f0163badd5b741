// The flies: `magas1o` on its path, the attacking `magashamleo` and the swarm `magasrizgoo`.
// So far only their bodies are here, so that the hero, his strikes and the
// dash treat them as they will; the rows of the creature table, the
// timelines and the quirks come with the family, in the snake's order.
#include "enemies/creature.h"

namespace enemies {

Family flies_family() {
    Family f;
    f.name = "flies";
    f.bodies = {
        {"magas1o",
         {.drain = {.per_step = 1, .while_hidden = true, .smoke = rt::EffectSize::medium, .smoke_at_hero = true}}},
        {"magashamleo", {.pushes_hero = HeroPush::while_visible, .blocks_dash = true}},
        {"magasrizgoo", {.drain = {.per_step = 0.1}, .hum = "bee"}},
    };
    return f;
}

}  // namespace enemies
