// The desktop program: a window with the game, sound and input.
#pragma once

#include "app/options.h"

namespace frontend {

// Runs the game in a window until the player quits. Returns the exit code.
int run_desktop(const app::Options& options);
// Runs the script and steps without a window, as --headless does, and writes
// the last frame as a PNG, drawn the way the window draws it. Needs no display.
int run_screenshot(const app::Options& options);

}  // namespace frontend
