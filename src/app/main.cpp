// duskblade: the game in a window, or headless with --headless.
#include <iostream>
#include <string>
#include <vector>

#include "app/headless.h"
#include "app/options.h"
#include "runtime/registry.h"
#ifdef DUSKBLADE_DESKTOP
#include "frontend/desktop.h"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parse_options(args, error);
    if (!options) {
        std::cerr << "duskblade: " << error << '\n';
        return 2;
    }
    if (options->version) {
        std::cout << app::version() << '\n';
        return 0;
    }
    if (options->help) {
        std::cout << app::usage();
        return 0;
    }
    // A game that names something it does not define does not start: the
    // session's link pass throws, with one line for each such name.
    try {
#ifdef DUSKBLADE_DESKTOP
        if (!options->screenshot.empty()) return frontend::run_screenshot(*options);
        if (!options->headless) return frontend::run_desktop(*options);
#else
        if (!options->screenshot.empty()) {
            std::cerr << "duskblade: --screenshot needs the SDL front end, which this build lacks\n";
            return 2;
        }
        if (!options->headless) {
            std::cerr << "duskblade: built without a window; use --headless\n";
            return 2;
        }
#endif
        return app::run_headless(*options);
    } catch (const rt::LinkError& e) {
        for (const std::string& line : e.faults) std::cerr << "duskblade: " << line << '\n';
        return 2;
    }
}
