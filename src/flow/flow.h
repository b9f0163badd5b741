// Registration inside the game-flow folder.
#pragma once

#include "runtime/registry.h"

namespace flow {

// The in-game back button `khabo` with `backt` and `gameover150`.
void register_back_button(rt::Registry& registry);

}  // namespace flow
