// Running the game without a window: a script, a number of steps, a dump.
#pragma once

#include <functional>
#include <string>

#include "app/options.h"
#include "runtime/world.h"

namespace app {

// Writes the state as JSON to path ("-": standard output); false with a message if it cannot.
bool write_dump(const std::string& path, const rt::World& world);

// Returns the program's exit code. at_end, when given, sees the world after the
// last step (a screenshot); its false makes the exit code 2.
int run_headless(const Options& options, const std::function<bool(const rt::World&)>& at_end = {});

}  // namespace app
