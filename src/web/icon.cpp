// Writes the web app's home-screen icon as raw RGBA rows (SIZE x SIZE x 4
// bytes) to the file given; the build turns it into PNG.
//   duskblade_icon.js SIZE FILE
#include "assets/icon.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::cerr << "duskblade_icon: usage: duskblade_icon SIZE(16..1024) FILE\n";
        return 2;
    }
    const render::Image image = assets::paint_icon(size);
    std::ofstream out(argv[2], std::ios::binary);
    for (std::uint32_t p : image.pixels) {
        const char rgba[4] = {static_cast<char>(render::red(p)), static_cast<char>(render::green(p)),
                              static_cast<char>(render::blue(p)), static_cast<char>(render::alpha(p))};
        out.write(rgba, 4);
    }
    if (!out) {
        std::cerr << "duskblade_icon: cannot write '" << argv[2] << "'\n";
        return 2;
    }
    return 0;
}
