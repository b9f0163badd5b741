// Jars and chests. The first jars are of brown clay, the second of lavender
// glaze; the plain ones are round, the others tall, so every jar's set of orbs
// can be told apart before it breaks. Shards lie where the jar stood. The
// health chest is banded in red, the magic chest in blue; frame 1 shows it
// open with light pouring out. The indicators float over a refilled chest as a
// glowing heart or drop, and the hero's figure kneels to lift the lid.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/art.h"
#include "assets/art_parts.h"
#include "assets/painters.h"
#include "audio/synth.h"

namespace assets {

using namespace audio;  // the voices beside the pictures

namespace {
constexpr double kPi = std::numbers::pi;

const Colour kClay = rgb(150, 84, 30);
const Colour kGlaze = rgb(150, 150, 240);
const Colour kWood = rgb(112, 66, 34);
const Colour kGreen = rgb(60, 230, 90);
const Colour kBlue = rgb(70, 140, 255);

// A jar standing on its bottom edge (the sprite's lowest row).
void jar(Canvas& c, const rt::SpriteDef& d, const Colour& col, bool tall) {
    const double w = d.width, h = d.height, cx = w / 2;
    // The belly reaches down to the bottom edge, where the ground is.
    const double belly = tall ? h * 0.58 : h * 0.66, rx = tall ? w * 0.3 : w * 0.4, ry = h - 2 - belly;
    c.ellipse(cx, h - 3, rx * 1.1, 3, rgb(0, 0, 0, 0.35));
    c.ellipse(cx, belly, rx, ry, Fill(lighten(col, 0.3), cx - rx, belly - ry, darken(col, 0.45), cx + rx, belly + ry));
    const double neck = belly - ry;
    c.rect(cx - rx * 0.45, neck - h * 0.12, cx + rx * 0.45, neck + 6, col, 3);
    c.rect(cx - rx * 0.6, neck - h * 0.16, cx + rx * 0.6, neck - h * 0.1, lighten(col, 0.2), 3);
    c.line(cx - rx * 0.9, belly, cx + rx * 0.9, belly, 2.5, rgb(250, 220, 140, 0.85));
    c.ellipse(cx - rx * 0.45, belly - ry * 0.4, rx * 0.16, ry * 0.3, rgb(255, 255, 255, 0.3));
}

void shards(Canvas& c, const rt::SpriteDef& d, const Colour& col) {
    const double w = d.width, h = d.height;
    ArtRandom r(hash_name(d.name));
    for (int i = 0; i < 7; ++i) {
        const double x = w * (0.1 + 0.12 * i), y = h - 6 - r.range(0, 6);
        const double s = r.range(5, 10);
        c.polygon({{x - s, y + 4}, {x + r.range(-3, 3), y - s}, {x + s, y + 5}}, i % 2 ? col : darken(col, 0.35));
    }
}

void paint_koze1rs(Canvas& c, const rt::SpriteDef& d, int) { jar(c, d, kClay, false); }
void paint_koze1zirs(Canvas& c, const rt::SpriteDef& d, int) { jar(c, d, kClay, true); }
void paint_koze2rs(Canvas& c, const rt::SpriteDef& d, int) { jar(c, d, kGlaze, false); }
void paint_koze2zs(Canvas& c, const rt::SpriteDef& d, int) { jar(c, d, kGlaze, true); }
void paint_clay_shards(Canvas& c, const rt::SpriteDef& d, int) { shards(c, d, kClay); }
void paint_glaze_shards(Canvas& c, const rt::SpriteDef& d, int) { shards(c, d, kGlaze); }

// A chest on its bottom edge; frame 1 open.
void chest(Canvas& c, const rt::SpriteDef& d, int frame, const Colour& band) {
    const double w = d.width, h = d.height;
    const Colour metal = rgb(214, 176, 70);
    c.ellipse(w / 2, h - 3, w * 0.46, 4, rgb(0, 0, 0, 0.35));
    c.rect(w * 0.08, h * 0.45, w * 0.92, h - 3, Fill(lighten(kWood, 0.15), 0, h * 0.45, darken(kWood, 0.4), 0, h), 4);
    if (frame % 2 == 1) {
        c.polygon({{w * 0.08, h * 0.45}, {w * 0.92, h * 0.45}, {w * 0.86, h * 0.06}, {w * 0.14, h * 0.06}},
                  darken(kWood, 0.25));
        c.glow(w / 2, h * 0.42, w * 0.4, with_alpha(lighten(band, 0.5), 0.8));
    } else {
        c.rect(w * 0.06, h * 0.22, w * 0.94, h * 0.47, Fill(lighten(kWood, 0.25), 0, h * 0.22, kWood, 0, h * 0.47), 9);
        c.rect(w * 0.44, h * 0.38, w * 0.56, h * 0.56, metal, 2);
    }
    for (double x : {0.22, 0.78}) c.rect(w * (x - 0.05), h * 0.22, w * (x + 0.05), h - 3, band);
    c.line(w * 0.08, h * 0.46, w * 0.92, h * 0.46, 2, metal);
}

void paint_jabes(Canvas& c, const rt::SpriteDef& d, int frame) { chest(c, d, frame, rgb(190, 40, 40)); }
void paint_jabe2s(Canvas& c, const rt::SpriteDef& d, int frame) { chest(c, d, frame, rgb(40, 80, 200)); }

// The indicators: a heart over the health chest, a drop over the magic chest.
void paint_cheshkhons(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double cx = d.width / 2.0, cy = d.height / 2.0, s = 1 + 0.1 * std::sin(frame * kPi / 2);
    c.glow(cx, cy, 30 * s, with_alpha(kGreen, 0.45));
    c.circle(cx - 7 * s, cy - 4 * s, 8 * s, kGreen);
    c.circle(cx + 7 * s, cy - 4 * s, 8 * s, kGreen);
    c.polygon({{cx - 14.5 * s, cy - 1 * s}, {cx + 14.5 * s, cy - 1 * s}, {cx, cy + 16 * s}}, kGreen);
}
void paint_cheshjados(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double cx = d.width / 2.0, cy = d.height / 2.0, s = 1 + 0.1 * std::sin(frame * kPi / 2);
    c.glow(cx, cy, 30 * s, with_alpha(kBlue, 0.45));
    c.circle(cx, cy + 5 * s, 11 * s, kBlue);
    c.polygon({{cx - 10 * s, cy + 2 * s}, {cx + 10 * s, cy + 2 * s}, {cx, cy - 18 * s}}, kBlue);
}

// The hero's figure at a chest: crouched to it, then rising with the lid.
void paint_sajabs(Canvas& c, const rt::SpriteDef& d, int) { paint_hero_figure(c, d.origin_x, d.origin_y, 0.9, true); }
void paint_sajab2s(Canvas& c, const rt::SpriteDef& d, int frame) {
    paint_hero_figure(c, d.origin_x, d.origin_y, 0.9, false);
    // The light from the open lid breathes over the figure's eight frames,
    // which run at the runtime's own animation speed.
    const double breath = std::sin(2 * kPi * frame / std::max(1, d.frames));
    c.glow(d.origin_x - 40, d.origin_y + 20, 43 + 3 * breath, rgb(255, 240, 170, 0.5));
}

}  // namespace

std::vector<PainterRow> chest_painters() {
    return {
        {"koze1rs", paint_koze1rs},
        {"koze1zirs", paint_koze1zirs},
        {"koze2rs", paint_koze2rs},
        {"koze2zs", paint_koze2zs},
        {"koze1shekrs", paint_clay_shards},
        {"koze1shekzs", paint_clay_shards},
        {"koze2shekrs", paint_glaze_shards},
        {"koze2shekzs", paint_glaze_shards},
        {"jabes", paint_jabes},
        {"jabe2s", paint_jabe2s},
        {"cheshkhons", paint_cheshkhons},
        {"cheshjados", paint_cheshjados},
        {"sajabs", paint_sajabs},
        {"sajab2s", paint_sajab2s},
        // The triggers are unseen boxes that the circle strike reaches.
        {"chesttriggers", {}},
    };
}

std::vector<RecipeRow> chest_recipes() {
    using W = Wave;
    using V = std::vector<Voice>;
    return {
        {"koze",  // a jar breaks: a crack and a scatter of ringing shards
         [](std::string_view, double L) {
             return V{{W::noise, 1, 1, 0, L * 0.3, 0.001, 0.7, 0, 0.8},
                      {W::sine, 2900, 2700, 0.02, L * 0.5, 0.001, 0.18},
                      {W::sine, 3700, 3500, 0.06, L * 0.4, 0.001, 0.14},
                      {W::sine, 2300, 2200, 0.1, L * 0.4, 0.001, 0.12}};
         }},
        {"sandogh",  // a chest opens: a creak of the lid, then the click of the latch
         [](std::string_view, double L) {
             return V{{W::saw, 180, 330, 0, L * 0.7, 0.05, 0.22, 0.08},
                      {W::square, 1300, 1200, L * 0.75, 0.04, 0.001, 0.3},
                      {W::noise, 1, 1, L * 0.75, 0.05, 0.001, 0.3, 0, 0.8}};
         }},
    };
}

}  // namespace assets
