// The built program paints the arena without a display: the hero, the bars and
// the buttons show where the game puts them.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/session.h"
#include "test_support.h"

namespace {

void expect_colour(const unsigned char* p, int r, int g, int b, const char* what) {
    EXPECT_EQ(p[0], r) << what;
    EXPECT_EQ(p[1], g) << what;
    EXPECT_EQ(p[2], b) << what;
}

struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    const unsigned char* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

bool read_png(const std::string& path, Shot& shot) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    shot.width = static_cast<int>(image.width), shot.height = static_cast<int>(image.height);
    shot.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, shot.rgba.data(), 0, nullptr) != 0;
}

Shot screenshot(const TempDir& dir, const std::string& name, const std::string& script) {
    const std::string png = (dir.path() / (name + ".png")).string();
    const std::string script_path = (dir.path() / (name + ".txt")).string();
    std::ofstream(script_path) << script;
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" + std::string(DUSKBLADE_BINARY) +
                                "' --save-dir '" + dir.path().string() + "' --room arena --script '" + script_path +
                                "' --screenshot '" + png + "' --steps 3";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    Shot shot;
    EXPECT_TRUE(read_png(png, shot)) << png;
    EXPECT_EQ(shot.width, 1000);
    EXPECT_EQ(shot.height, 700);
    return shot;
}

// Share of the pixels of a rectangle that differ between two shots.
double changed(const Shot& a, const Shot& b, int x0, int y0, int x1, int y1) {
    int n = 0, d = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++n) {
            const unsigned char *p = a.at(x, y), *q = b.at(x, y);
            if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 24) ++d;
        }
    return n ? static_cast<double>(d) / n : 0;
}

TEST(FrontendScreenshot, ArenaShowsHeroBarsAndButtons) {
    TempDir dir;
    const Shot plain = screenshot(dir, "plain", "");
    if (plain.rgba.empty()) return;

    // The bars, full at 100: health green over (66, 61)-(259, 67), magic blue over (66, 69)-(259, 75).
    for (int x : {67, 150, 258}) {
        expect_colour(plain.at(x, 64), 0, 128, 0, "health bar");
        expect_colour(plain.at(x, 72), 0, 0, 255, "magic bar");
    }
    // Half a bar: the fill stops halfway and the red background shows beyond.
    const Shot half = screenshot(dir, "half", "set hp 50\n");
    if (half.rgba.empty()) return;
    expect_colour(half.at(100, 64), 64, 128, 0, "half health, filled part");
    expect_colour(half.at(240, 64), 255, 0, 0, "half health, background");

    // Every button drawn in the arena sits on its rectangle of the button table:
    // hiding its owner changes that rectangle (the magic buttons hide below their
    // magic thresholds, so the magic points go below zero too).
    app::Session session;
    std::string hide = "set jado -50\n";
    for (const rt::ButtonDef& b : session.registry().buttons()) hide += "set " + b.owner + ".visible 0\n";
    const Shot bare = screenshot(dir, "bare", hide);
    if (bare.rgba.empty()) return;
    session.start("arena");
    int checked = 0;
    for (const rt::ButtonDef& b : session.registry().buttons()) {
        if (!session.world().exists(b.owner)) continue;
        const rt::SpriteDef& def = rt::sprite_def(rt::find_sprite(b.sprite));
        const int x0 = static_cast<int>(b.x), y0 = static_cast<int>(b.y);
        EXPECT_GT(changed(plain, bare, x0, y0, x0 + def.width, y0 + def.height), 0.4) << b.sprite;
        ++checked;
    }
    EXPECT_GE(checked, 13);  // the two walk, four strike and guard, six magic and the back button

    // The hero stands at the view's centre (1000, 900 in the room; the view at 500, 550):
    // a dark figure from his head to his feet.
    const Shot no_hero = screenshot(dir, "nohero", "set saia1o.visible 0\n");
    if (no_hero.rgba.empty()) return;
    EXPECT_GT(changed(plain, no_hero, 475, 270, 525, 430), 0.3);
    EXPECT_LT(changed(plain, no_hero, 300, 270, 400, 430), 0.01);  // nothing else moved
    int dark = 0;
    for (int y = 280; y < 420; ++y) {
        const unsigned char* p = plain.at(500, y);
        if (p[0] < 40 && p[1] < 40 && p[2] < 50) ++dark;
    }
    EXPECT_GT(dark, 60);
}

}  // namespace
