// Pickups, missiles, markers that are seen, gore, the strike target and the block.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "assets/art.h"
#include "assets/art_parts.h"
#include "assets/painters.h"

namespace assets {

namespace {
// Paints small props procedurally onto a canvas, as orbs, a star ring, missiles, a post figure,
// meat, blood and a stone block. The table at the end ties each sprite name to a painter, with
// small lambdas fixing the colour or variant and dropping the frame number where a picture does
// not move. Nearly every measure is a fraction of the sprite's width and height, so pictures scale
// with their sheet. Later shapes cover earlier ones, so the order of the draw calls matters. No
// painter keeps state between calls.
constexpr double kPi = std::numbers::pi;

void orb(Canvas& c, const rt::SpriteDef& d, int frame, const Colour& col) {
    const double w = d.width, h = d.height, cx = w / 2, cy = h / 2, r = std::min(w, h) * 0.34;
    // One full turn over the sprite's frames, so the last frame leads smoothly back to the first;
    // the max keeps a frame count of zero from dividing by zero.
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    c.glow(cx, cy, r * (1.55 + 0.15 * std::sin(ph)), with_alpha(col, 0.7));
    c.circle(cx, cy, r, Fill(lighten(col, 0.55), cx - r * 0.4, cy - r * 0.6, darken(col, 0.35), cx + r * 0.4, cy + r));
    c.circle(cx - r * 0.35, cy - r * 0.35, r * 0.28, with_alpha(rgb(255, 255, 255), 0.85));
    const double a = ph;
    // The satellite reaches 1.25r + 0.14r = 1.39r from the centre, about 0.47 of the shorter side,
    // so it just fits inside the sheet.
    c.circle(cx + std::cos(a) * r * 1.25, cy + std::sin(a) * r * 1.25, r * 0.14, lighten(col, 0.8));
}

// A stunned creature's marker: stars circling on a flat ring.
void stun_ring(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double w = d.width, h = d.height, cx = w / 2, cy = h / 2;
    const double rx = w * 0.4, ry = h * 0.28;
    c.ellipse(cx, cy, rx, ry, with_alpha(rgb(255, 230, 120), 0.0));
    for (int i = 0; i < 40; ++i) {  // the ring as a chain of dots, brighter in front
        const double a = 2 * kPi * i / 40;
        // Canvas y grows downward, so sin(a) = 1 is the near, lower edge: dots there get radius
        // 2.3 and alpha 0.85, against 1.3 and 0.35 at the far edge.
        const double front = 0.5 + 0.5 * std::sin(a);
        c.circle(cx + std::cos(a) * rx, cy + std::sin(a) * ry, 1.3 + front,
                 with_alpha(rgb(255, 220, 110), 0.35 + 0.5 * front));
    }
    for (int k = 0; k < 3; ++k) {
        // The whole loop turns the ring by only a third of a circle: the stars are alike, so each
        // ends where the next began and the loop has no jump. With 6 frames, each step is 20
        // degrees. The cast prevents integer division, which would hold the stars still.
        const double a = 2 * kPi * (k / 3.0 + static_cast<double>(frame) / std::max(1, d.frames) / 3.0);
        const double x = cx + std::cos(a) * rx, y = cy + std::sin(a) * ry;
        // Size follows depth like the dots, from 3 at the back to 7 in front.
        const double s = 5 + 2 * std::sin(a);
        c.glow(x, y, s * 2, with_alpha(rgb(255, 240, 150), 0.5));
        std::vector<Point> star;
        for (int j = 0; j < 10; ++j) {
            // Ten corners 36 degrees apart alternate between outer and inner radius, giving five
            // points; starting at 90 degrees and subtracting y below puts one point straight up.
            const double b = kPi / 2 + j * kPi / 5;
            const double r = j % 2 ? s * 0.45 : s;
            star.push_back({x + std::cos(b) * r, y - std::sin(b) * r});
        }
        c.polygon(star, rgb(255, 250, 200));
    }
}

// Both variants point left, with the tip at x = 0.
void arrow_missile(Canvas& c, const rt::SpriteDef& d, bool dart) {
    const double w = d.width, h = d.height, y = h / 2;
    if (dart) {
        c.limb(w * 0.15, y, h * 0.12, w * 0.95, y, h * 0.22, rgb(70, 20, 80));
        c.polygon({{0, y}, {w * 0.3, y - h * 0.35}, {w * 0.3, y + h * 0.35}}, rgb(160, 240, 90));
        c.glow(w * 0.2, y, h * 0.7, with_alpha(rgb(150, 255, 80), 0.4));
        return;
    }
    c.line(w * 0.1, y, w * 0.92, y, h * 0.18, rgb(150, 110, 60));
    c.polygon({{0, y}, {w * 0.16, y - h * 0.42}, {w * 0.13, y}, {w * 0.16, y + h * 0.42}}, rgb(210, 215, 225));
    c.polygon({{w * 0.78, y}, {w, y - h * 0.5}, {w * 0.94, y}}, rgb(200, 40, 40));
    c.polygon({{w * 0.78, y}, {w, y + h * 0.5}, {w * 0.94, y}}, rgb(160, 30, 30));
}

// Painted from back to front: the post and crossbar go first so that the body and head hide their
// middles.
void dummy(Canvas& c, const rt::SpriteDef& d) {
    const double w = d.width, h = d.height, cx = w / 2;
    c.rect(cx - 4, h * 0.3, cx + 4, h, rgb(90, 60, 35));
    c.line(cx - w * 0.42, h * 0.42, cx + w * 0.42, h * 0.42, 7, rgb(110, 75, 40));
    c.ellipse(cx, h * 0.5, w * 0.3, h * 0.2, Fill(rgb(220, 190, 110), cx, h * 0.3, rgb(150, 120, 60), cx, h * 0.7));
    c.circle(cx, h * 0.22, w * 0.2, Fill(rgb(225, 195, 120), cx, h * 0.1, rgb(160, 130, 70), cx, h * 0.32));
    c.line(cx - 8, h * 0.2, cx - 2, h * 0.24, 2, rgb(90, 30, 20));
    c.line(cx + 2, h * 0.24, cx + 8, h * 0.2, 2, rgb(90, 30, 20));
    for (int i = 0; i < 3; ++i)
        c.line(cx - w * 0.25, h * (0.42 + 0.07 * i), cx + w * 0.25, h * (0.44 + 0.07 * i), 1.2, rgb(130, 100, 50));
}

// The bone goes first, so the flesh, spanning 0.12 to 0.72 of the width, covers its left end and
// leaves the knobbed right end bare.
void meat(Canvas& c, const rt::SpriteDef& d) {
    const double w = d.width, h = d.height;
    c.line(w * 0.2, h * 0.5, w * 0.85, h * 0.5, h * 0.14, rgb(240, 230, 210));
    c.circle(w * 0.88, h * 0.42, h * 0.1, rgb(240, 230, 210));
    c.circle(w * 0.88, h * 0.58, h * 0.1, rgb(240, 230, 210));
    c.ellipse(w * 0.42, h * 0.5, w * 0.3, h * 0.36, Fill(rgb(200, 50, 50), 0, 0, rgb(110, 15, 20), 0, h));
    c.ellipse(w * 0.36, h * 0.4, w * 0.12, h * 0.1, with_alpha(rgb(255, 150, 150), 0.6));
}

// A pool of blood, kPoolAboveOrigin above the instance; frames put that line
// on the ground.
void blood(Canvas& c, const rt::SpriteDef& d) {
    // The floor of 15 keeps the largest ellipse, 9 units in half-height, clear of the sheet's top
    // edge; a computed line of 5 would become 15. Here h is a fixed scale for the pool, not the
    // sprite's height.
    const double w = d.width, y = std::max(15.0, d.origin_y - kPoolAboveOrigin), h = 30;
    c.ellipse(w / 2, y, w * 0.46, h * 0.3, rgb(110, 0, 8, 0.9));
    c.ellipse(w * 0.3, y + h * 0.05, w * 0.15, h * 0.22, rgb(140, 0, 10, 0.9));
    c.ellipse(w * 0.6, y - h * 0.05, w * 0.2, h * 0.16, rgb(150, 10, 20, 0.8));
    c.ellipse(w * 0.4, y - h * 0.1, w * 0.08, h * 0.07, with_alpha(rgb(255, 120, 120), 0.4));
}

// The body runs down to the sheet's bottom edge without the 2-unit margin of the other sides, and
// the moss goes on last to cover the top of the upper crack.
void block(Canvas& c, const rt::SpriteDef& d) {
    const double w = d.width, h = d.height;
    c.rect(2, 2, w - 2, h, Fill(rgb(110, 105, 120), 0, 0, rgb(45, 42, 55), w, h), 6);
    for (int i = 1; i < 4; ++i) c.line(4, h * i / 4.0, w - 4, h * i / 4.0 + 3, 1.5, rgb(35, 32, 44));
    c.line(w * 0.5, 4, w * 0.45, h * 0.25, 1.5, rgb(35, 32, 44));
    c.line(w * 0.3, h * 0.5, w * 0.34, h * 0.75, 1.5, rgb(35, 32, 44));
    c.rect(2, 2, w - 2, 10, rgb(70, 120, 60, 0.9), 4);  // moss
}

}  // namespace

std::vector<PainterRow> prop_painters() {
    return {
        {"redorbs", [](Canvas& c, const rt::SpriteDef& d, int frame) { orb(c, d, frame, rgb(240, 40, 40)); }},
        {"sabzrobs", [](Canvas& c, const rt::SpriteDef& d, int frame) { orb(c, d, frame, rgb(40, 230, 70)); }},
        {"abirobs", [](Canvas& c, const rt::SpriteDef& d, int frame) { orb(c, d, frame, rgb(50, 120, 255)); }},
        {"jadayere1s", stun_ring},
        {"tirankos", [](Canvas& c, const rt::SpriteDef& d, int) { arrow_missile(c, d, true); }},
        {"tirs", [](Canvas& c, const rt::SpriteDef& d, int) { arrow_missile(c, d, false); }},
        {"tikegoshts", [](Canvas& c, const rt::SpriteDef& d, int) { meat(c, d); }},
        {"khonzamins", [](Canvas& c, const rt::SpriteDef& d, int) { blood(c, d); }},
        {"jazarbs", [](Canvas& c, const rt::SpriteDef& d, int) { dummy(c, d); }},
        {"dajapas", [](Canvas& c, const rt::SpriteDef& d, int) { dummy(c, d); }},
        {"blocks", [](Canvas& c, const rt::SpriteDef& d, int) { block(c, d); }},
    };
}

}  // namespace assets
