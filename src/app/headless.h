// Running the game without a window: a script, a number of steps, a dump.
#pragma once

#include <string>

#include "app/options.h"
#include "runtime/world.h"

namespace app {

// Writes the state as JSON to path ("-": standard output); false with a message if it cannot.
bool write_dump(const std::string& path, const rt::World& world);

// Returns the program's exit code.
int run_headless(const Options& options);

}  // namespace app
