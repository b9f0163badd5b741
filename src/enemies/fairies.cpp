// The fairies `pariro` and `oarizo` with their stunned forms, and the birds `parandeo` and `parande2o`.
// So far only their bodies are here, so that the hero, his strikes and the
// dash treat them as they will; the rows of the creature table, the
// timelines and the quirks come with the family, in the snake's order.
#include "enemies/creature.h"

namespace enemies {

Family fairies_family() {
    Family f;
    f.name = "fairies";
    f.bodies = {
        {"pariro", {.sparks_light_box = true}},     {"parirodayero", {.sparks_light_box = true}},
        {"oarizo", {.sparks_light_box = true}},     {"parizirdayero", {.sparks_light_box = true}},
        {"parandeo", {.drain = {.per_step = 0.2}}}, {"parande2o", {.drain = {.per_step = 0.2}}},
    };
    return f;
}

}  // namespace enemies
