// The touch buttons of the hero, his strikes and guard, and the back button:
// owner, sprite, GUI position of the sprite's top-left corner, trigger mode
// and the owner's user event. An owner's buttons are tested in this order in
// its GUI draw. Each skill's button row is in its own file of src/skills/.
#include "data/names.h"
#include "game/game.h"

namespace data {

void register_buttons(rt::Registry& registry) {
    using M = rt::TriggerMode;
    // clang-format off
    const rt::ButtonDef buttons[] = {
        {"khabo",      "backs",       900,   9, M::held,     0},  // back to the menu
        {data::kHero,     "chaps",        16, 600, M::held,     1},  // walk left
        {data::kHero,     "rasts",       126, 600, M::held,     2},  // walk right
        {"morba1o",    "morabas",     775, 555, M::held,     1},  // light strike
        {"moraba2o",   "morabas",     775, 555, M::held,     1},  // second light strike
        {"mos1o",      "mosalass",    848, 484, M::held,     1},  // medium strike
        {"mos2o",      "mosalass",    848, 484, M::held,     1},  // second medium strike
        {"dayereo",    "dayeres",     921, 555, M::held,     1},  // circle strike
        {"zabdaro",    "zarbdars",    848, 623, M::held,     1},  // guard
    };
    // clang-format on
    for (const auto& b : buttons) {
        registry.object(b.owner);
        registry.add_button(b);
    }
}

}  // namespace data
