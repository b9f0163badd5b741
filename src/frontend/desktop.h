// The desktop program: a window with the game, sound and input.
#pragma once

#include "app/options.h"

namespace frontend {

// Runs the game in a window until the player quits. Returns the exit code.
int run_desktop(const app::Options& options);

}  // namespace frontend
