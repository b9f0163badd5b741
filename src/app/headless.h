// Running the game without a window: a script, a number of steps, a dump.
#pragma once

#include "app/options.h"

namespace app {

// Returns the program's exit code.
int run_headless(const Options& options);

}  // namespace app
