// Writes the game's icon as a PNG file, for the desktop's menu; the build
// runs it once for each icon size it installs.
//   duskblade_icon SIZE FILE
#include <cstdlib>
#include <iostream>
#include <string>

#include "assets/icon.h"
#include "frontend/png_file.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::cerr << "duskblade_icon: usage: duskblade_icon SIZE(16..1024) FILE\n";
        return 2;
    }
    std::string error;
    if (!frontend::write_png(argv[2], assets::paint_icon(size), error)) {
        std::cerr << "duskblade_icon: " << error << '\n';
        return 2;
    }
    return 0;
}
