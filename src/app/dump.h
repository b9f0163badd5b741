// The whole state as readable JSON, for debugging and for comparing two runs.
#pragma once

#include <string>

#include "runtime/world.h"

namespace app {

std::string dump_json(const rt::World& world);

}  // namespace app
