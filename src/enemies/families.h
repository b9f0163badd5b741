// Registration of each creature family and of the shared combat model.
#pragma once

#include "runtime/registry.h"

namespace enemies {

// Missiles and enemy strike boxes that fly or live on their own.
void register_missiles(rt::Registry& registry);

// The snake `maro` and `mardayereo` with `hamle2t`.
void register_snake(rt::Registry& registry);

}  // namespace enemies
