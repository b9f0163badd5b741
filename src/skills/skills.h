// The magic skills: the six magic buttons, the objects their skills make, and
// the single-use rage and potion buttons. One registration per skill family.
#pragma once

#include "runtime/registry.h"

namespace skills {

void register_magic_buttons(rt::Registry& registry);
void register_fire_thunder(rt::Registry& registry);
void register_earth(rt::Registry& registry);
void register_five_strikes(rt::Registry& registry);
void register_dash(rt::Registry& registry);
void register_rage_potions(rt::Registry& registry);

// A magic button and the jado above which it shows itself.
struct MagicButton {
    const char* object;
    double threshold;
};
inline constexpr MagicButton kMagicButtons[] = {
    {"jadoo", 0}, {"jaraado", 20}, {"jazamino", 30}, {"panjkobo", 25}, {"saharo", 20}, {"charcahro", 20},
};

}  // namespace skills
