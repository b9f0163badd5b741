// One-shot particle effects. The runtime keeps each as a short-lived record;
// the front end animates it from its kind, size and age.
#pragma once

#include <vector>

#include "runtime/types.h"

namespace rt {

struct Effect {
    EffectKind kind;
    EffectSize size;
    EffectLayer layer;
    double x;
    double y;
    Rgb colour;
    int age = 0;       // steps since it was made
    int lifetime = 0;  // steps it lasts
};

// How many steps an effect of this kind and size lasts on screen.
int effect_lifetime(EffectKind kind, EffectSize size);

}  // namespace rt
