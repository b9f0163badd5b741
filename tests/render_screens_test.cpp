// Pictures keep to the places the game gives them: every sprite has art of its
// own, and the pictures drawn away from their boxes meet the ground line.
#include <gtest/gtest.h>

#include <string>

#include "assets/art.h"

namespace {

render::Image fallback_of(const rt::SpriteDef& def, int frame) {
    render::Image im(def.width, def.height);
    assets::Canvas c(im, 1);
    assets::paint_fallback(c, def, frame);
    return im;
}

TEST(RenderScreens, EverySeenSpriteHasItsOwnPicture) {
    for (const rt::SpriteDef& def : rt::sprite_table()) {
        if (assets::invisible_in_play(def.name)) continue;
        const render::Image im = assets::paint_sprite_frame(def, 0, 1);
        EXPECT_NE(im.pixels, fallback_of(def, 0).pixels) << def.name << " is drawn as the stand-in blob";
    }
}

// The lowest row with a mostly opaque pixel, in units below the sprite's origin.
int lowest_row_below_origin(const rt::SpriteDef& def, int frame) {
    const render::Image im = assets::paint_sprite_frame(def, frame, 1);
    for (int y = im.height - 1; y >= 0; --y)
        for (int x = 0; x < im.width; ++x)
            if (render::alpha(im.at(x, y)) > 160) return y - def.origin_y;
    return -1000;
}

TEST(RenderScreens, PicturesMeetTheGroundWhereTheGamePlacesThem) {
    // Where the ground lies below each one's origin when the game makes it: the
    // hero stands 80 above the ground, the snake 60; the first earth spike and
    // the bolt are made at the hero's height; the snake's remains 140 above the
    // ground (80 above the stunned snake) and its blood pool 80 below it.
    struct Case {
        const char* sprite;
        int ground;
        int tolerance;
    };
    const Case cases[] = {
        {"saiaists", 80, 4},
        {"mars", 60, 10},
        {"mardayeres", 60, 10},
        {"chaoszamin1s", 80, 8},
        {"raadjs", 80, 10},
        {"marsars", 140, 10},
        {"khonzamins", -80, 12},
        // The heavier creatures stand where their rows and rooms put them: the
        // cyclops 130 above the ground, the dog 60, the wolf, the soldier and
        // the spiders' legs 80, as the hero does.
        {"cycs", 130, 6},
        {"cycobs", 130, 6},
        {"cydayeros", 130, 6},
        {"sags", 60, 6},
        {"sagrams", 60, 6},
        {"gorgs", 80, 6},
        {"gorgzarbs", 80, 6},
        {"sarbazs", 80, 6},
        {"sarzarbs", 80, 6},
        {"paans", 80, 8},
        {"pazarbs", 80, 8},
        {"paan2s", 80, 8},
        // The archer 120 above the ground, his remains made 100 above him; the
        // hands 90; jars 40 and their shards where they stood; chests 60.
        {"kamongards", 120, 6},
        {"kamonpars", 120, 6},
        {"kamonzabs", 120, 6},
        {"kamondayers", 120, 6},
        {"kamonmargs", 220, 12},
        {"dasists", 90, 6},
        {"daszads", 90, 6},
        {"dasday1s", 90, 6},
        {"dasday2s", 90, 6},
        {"koze1rs", 40, 4},
        {"koze1zirs", 40, 4},
        {"koze2rs", 40, 4},
        {"koze2zs", 40, 4},
        {"koze1shekrs", 40, 8},
        {"jabes", 60, 4},
        {"jabe2s", 60, 4},
    };
    for (const Case& k : cases) {
        const rt::SpriteDef& def = rt::sprite_def(rt::find_sprite(k.sprite));
        for (int f = 0; f < def.frames; ++f)
            EXPECT_NEAR(lowest_row_below_origin(def, f), k.ground, k.tolerance) << k.sprite << " frame " << f;
    }
}

TEST(RenderScreens, LabelsDrawEveryLetterTheyUse) {
    // A letter missing from the stroke font would leave a gap: each label's
    // width in ink grows with every letter added.
    // The captions, the level board and the lines of speech use the whole alphabet and every digit.
    for (const char* word : {"PLAY", "EXIT", "QUIT", "LEVEL 123", "LOAD", "SKIP", "DUSKBLADE", "TOUCH TO BEGIN",
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "0123456789"}) {
        const std::string w = word;
        for (size_t i = 0; i < w.size(); ++i) {
            if (w[i] == ' ') continue;
            render::Image im(60, 60);
            assets::Canvas c(im, 1);
            const std::string one(1, w[i]);
            assets::paint_text(c, one.c_str(), 30, 30, 30, assets::rgb(255, 255, 255), assets::rgb(0, 0, 0, 0));
            int ink = 0;
            for (std::uint32_t p : im.pixels) ink += render::alpha(p) > 128;
            EXPECT_GT(ink, 40) << "letter " << w[i] << " of " << word;
        }
    }
}

}  // namespace
