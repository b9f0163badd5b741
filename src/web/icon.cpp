// Paints the home-screen icon of the web app with the game's own painter: the
// shadow warrior poised under a dusk sky and a crescent blade. Writes raw RGBA
// rows (SIZE x SIZE x 4 bytes) to the file given; the build turns it into PNG.
//   duskblade_icon.js SIZE FILE
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "assets/art.h"
#include "assets/paint.h"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 1024) {
        std::cerr << "duskblade_icon: usage: duskblade_icon SIZE(16..1024) FILE\n";
        return 2;
    }
    render::Image image(size, size);
    // The picture is 100 units square.
    assets::Canvas c(image, size / 100.0);
    const assets::Fill sky(assets::rgb(38, 24, 62), 0, 0, assets::rgb(196, 92, 60), 0, 100);
    c.rect(0, 0, 100, 100, sky);
    c.circle(50, 44, 30, assets::rgb(250, 196, 120, 0.35));
    c.arc(50, 44, 34, 4, 25, 155, assets::rgb(226, 230, 240));
    c.rect(0, 82, 100, 100, assets::rgb(20, 14, 28));
    assets::paint_hero_figure(c, 50, 58, 0.42, true);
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
