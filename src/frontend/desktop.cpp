#include "frontend/desktop.h"

#include <iostream>

namespace frontend {

int run_desktop(const app::Options&) {
    std::cerr << "duskblade: the window front end is not built yet; use --headless\n";
    return 2;
}

}  // namespace frontend
