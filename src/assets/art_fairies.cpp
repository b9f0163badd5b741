// Fairies and birds. A fairy is a small pale figure on four glassy wings who
// faces right (her mirrored twin is the same picture turned). Her eight frames
// run in step with her strike loop: a glow gathers in her wand, bursts below
// her, gathers again and bursts above, so each strike shows before its box.
// Stunned, she hangs limp with folded wings and greyed colours. Birds are dark
// crows with orange beaks, beating their wings; the second kind is slate blue.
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

const Colour kSkin = rgb(250, 214, 236);
const Colour kDress = rgb(214, 90, 190);
const Colour kWing = rgb(170, 255, 240);
const Colour kSpark = rgb(255, 250, 170);

void wing(Canvas& c, double x, double y, double len, double angle, const Colour& col) {
    const double a = angle * kPi / 180;
    c.ellipse(x + std::cos(a) * len * 0.5, y - std::sin(a) * len * 0.5, len * 0.55, len * 0.22, col, -angle);
}

// How the wand glows in each of the eight frames: the strength and whether it
// points below (+1) or above (-1).
struct Charge {
    double glow;
    int side;
    bool burst;
};
constexpr Charge kCharge[8] = {{1, 1, true},    {0.6, -1, false}, {1, -1, true},   {0.3, -1, false},
                               {0.1, 1, false}, {0.3, 1, false},  {0.5, 1, false}, {0.8, 1, false}};

void fairy(Canvas& c, const rt::SpriteDef& d, int frame, bool down) {
    const double cx = d.origin_x, cy = d.origin_y;
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    const Colour skin = down ? mix(kSkin, rgb(140, 140, 150), 0.5) : kSkin;
    const Colour dress = down ? mix(kDress, rgb(110, 100, 120), 0.6) : kDress;
    const Colour wcol = with_alpha(down ? rgb(170, 180, 190) : kWing, down ? 0.45 : 0.55);
    const double bob = down ? 0 : std::sin(ph) * 3;
    const double flap = down ? 0 : std::sin(ph * 2) * 18;
    // Wings behind the body.
    if (down) {
        wing(c, cx - 6, cy - 10, 36, 100, wcol);
        wing(c, cx - 2, cy - 6, 30, 120, with_alpha(wcol, 0.35));
    } else {
        wing(c, cx - 6, cy - 12 + bob, 44, 130 + flap, wcol);
        wing(c, cx - 6, cy - 4 + bob, 34, 190 - flap, with_alpha(wcol, 0.4));
        c.glow(cx, cy + bob, 48, with_alpha(kWing, 0.22));
    }
    // Dress, body and head; limp when stunned.
    const double tilt = down ? 16 : 0;
    c.polygon({{cx - 4, cy - 18 + bob},
               {cx + 8, cy - 18 + bob},
               {cx + 16 + tilt * 0.3, cy + 22 + bob},
               {cx - 14 + tilt * 0.3, cy + 22 + bob}},
              Fill(lighten(dress, 0.2), cx, cy - 18, darken(dress, 0.3), cx, cy + 22));
    c.limb(cx - 4, cy + 20 + bob, 2.5, cx - 6 + tilt, cy + 40 + bob, 2, skin);
    c.limb(cx + 6, cy + 20 + bob, 2.5, cx + 6 + tilt, cy + 38 + bob, 2, skin);
    const double hx = cx + 3 + tilt * 0.5, hy = cy - 30 + bob + (down ? 8 : 0);
    c.circle(hx, hy, 12, Fill(lighten(skin, 0.2), hx, hy - 12, darken(skin, 0.15), hx, hy + 12));
    c.ellipse(hx - 3, hy - 9, 13, 7, down ? rgb(120, 110, 120) : rgb(250, 230, 120));  // hair
    if (down) {
        c.line(hx + 2, hy - 2, hx + 7, hy + 2, 1.4, rgb(40, 30, 40));
        c.line(hx + 2, hy + 2, hx + 7, hy - 2, 1.4, rgb(40, 30, 40));
        return;
    }
    c.circle(hx + 5, hy - 1, 2, rgb(60, 30, 120));
    // The wand arm, reaching forward and down or up as the loop goes.
    const Charge k = kCharge[frame % 8];
    const double tx = cx + 30, ty = cy + bob + k.side * 18;
    c.limb(cx + 6, cy - 10 + bob, 2.5, tx, ty, 2, skin);
    c.glow(tx, ty, 10 + 14 * k.glow, with_alpha(kSpark, 0.35 + 0.5 * k.glow));
    c.circle(tx, ty, 3, kSpark);
    if (k.burst)
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3 + 0.3;
            c.line(tx + std::cos(a) * 6, ty + std::sin(a) * 6, tx + std::cos(a) * 18, ty + std::sin(a) * 18, 2,
                   with_alpha(kSpark, 0.9));
        }
}

void paint_paris(Canvas& c, const rt::SpriteDef& d, int frame) { fairy(c, d, frame, false); }
void paint_parirodayers(Canvas& c, const rt::SpriteDef& d, int frame) { fairy(c, d, frame, true); }

// A bird flying left with its wings beating over four frames.
void bird(Canvas& c, const rt::SpriteDef& d, int frame, const Colour& body) {
    const double cx = d.origin_x, cy = d.origin_y;
    const double beat = std::sin(2 * kPi * frame / std::max(1, d.frames));
    const Colour dark = darken(body, 0.4);
    c.polygon({{cx + 2, cy - 4}, {cx + 14, cy - 4 - 34 * beat}, {cx + 34, cy - 2 - 26 * beat}, {cx + 18, cy + 2}},
              dark);  // far wing
    c.ellipse(cx + 4, cy, 22, 11, Fill(lighten(body, 0.2), cx, cy - 11, dark, cx, cy + 11), -8);
    c.polygon({{cx + 22, cy - 2}, {cx + 42, cy - 10}, {cx + 40, cy + 6}}, dark);  // tail
    c.circle(cx - 16, cy - 6, 9, body);
    c.polygon({{cx - 23, cy - 9}, {cx - 38, cy - 4}, {cx - 23, cy - 1}}, rgb(240, 150, 40));  // beak
    c.circle(cx - 18, cy - 8, 2.4, rgb(255, 220, 60));
    c.polygon({{cx - 2, cy - 6}, {cx + 6, cy - 6 - 40 * beat}, {cx + 26, cy - 4 - 30 * beat}, {cx + 12, cy}},
              lighten(body, 0.1));  // near wing
}

void paint_parandes(Canvas& c, const rt::SpriteDef& d, int frame) { bird(c, d, frame, rgb(52, 44, 62)); }
void paint_parande2s(Canvas& c, const rt::SpriteDef& d, int frame) { bird(c, d, frame, rgb(70, 96, 130)); }

}  // namespace

std::vector<PainterRow> fairy_painters() {
    return {
        {"paris", paint_paris},
        {"parirodayers", paint_parirodayers},
        {"parandes", paint_parandes},
        {"parande2s", paint_parande2s},
    };
}

std::vector<RecipeRow> fairy_recipes() {
    using W = Wave;
    using V = std::vector<Voice>;
    return {
        {"jighpari",  // a fairy's or a bird's cry: a quick bright chirp that falls and rises
         [](std::string_view, double L) {
             return V{{W::triangle, 2400, 1500, 0, L * 0.45, 0.004, 0.3, 0.03},
                      {W::triangle, 1700, 2800, L * 0.45, L * 0.55, 0.004, 0.26, 0.03}};
         }},
    };
}

}  // namespace assets
