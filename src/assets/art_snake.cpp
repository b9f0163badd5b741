// The snake's pictures (gliding left, rearing to strike, dazed when stunned,
// its remains on the ground) and its voice.
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/art_parts.h"
#include "assets/painters.h"
#include "audio/synth.h"

namespace assets {

using namespace audio;  // the voices beside the pictures

namespace {
constexpr double kPi = std::numbers::pi;

// A snake gliding left; striking, it rears and opens its jaws.
void snake(Canvas& c, const rt::SpriteDef& d, int frame, bool strike, bool down) {
    const double w = d.width, h = d.height;
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    const Colour back = down ? rgb(70, 84, 60) : rgb(34, 110, 52),
                 belly = down ? rgb(140, 140, 100) : rgb(200, 190, 90);
    const double base = h * 0.85;  // the belly on the sprite's bottom edge, where the ground is
    const int n = 22;
    // The spine as points from the head (t = 0) to the tail (t = 1); the body is
    // drawn as a smooth tapered tube along it, outline first, then the scales'
    // shading, the pale belly and a row of bright back spots.
    std::vector<Point> spine;
    std::vector<double> radius;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double x = w * 0.18 + t * w * 0.74;
        double y = base - std::sin(t * 3 * kPi + ph) * h * 0.06 * t;
        if (strike && t < 0.35) y -= (0.35 - t) / 0.35 * h * 0.4;
        if (down) {  // dazed: the body slack, the head lolling up under the ring
            y = base + 4 + std::sin(t * 2 * kPi) * 1.5;
            if (t < 0.4) y -= (0.4 - t) / 0.4 * h * (0.42 + 0.05 * std::sin(ph));
        }
        spine.push_back({x, y});
        radius.push_back(h * (0.03 + 0.1 * std::sin(std::min(1.0, t * 1.3 + 0.1) * kPi * 0.9)));
    }
    auto tube = [&](double grow, double dy, double k, const Colour& col) {
        for (int i = n; i > 0; --i)
            c.limb(spine[static_cast<size_t>(i)].x,
                   spine[static_cast<size_t>(i)].y + dy * radius[static_cast<size_t>(i)],
                   radius[static_cast<size_t>(i)] * k + grow, spine[static_cast<size_t>(i - 1)].x,
                   spine[static_cast<size_t>(i - 1)].y + dy * radius[static_cast<size_t>(i - 1)],
                   radius[static_cast<size_t>(i - 1)] * k + grow, col);
    };
    tube(1.3, 0, 1, darken(back, 0.6));
    tube(0, 0, 1, darken(back, 0.25));
    tube(0, -0.25, 0.72, back);
    tube(0, -0.45, 0.38, lighten(back, 0.22));
    tube(0, 0.55, 0.42, with_alpha(belly, 0.9));
    for (int i = 2; i < n; i += 2) {  // diamond spots along the back
        const Point q = spine[static_cast<size_t>(i)];
        const double r = radius[static_cast<size_t>(i)];
        c.polygon({{q.x - r * 0.5, q.y - r * 0.45},
                   {q.x, q.y - r * 0.8},
                   {q.x + r * 0.5, q.y - r * 0.45},
                   {q.x, q.y - r * 0.1}},
                  with_alpha(down ? rgb(160, 150, 110) : rgb(230, 210, 90), 0.75));
    }
    const Point prev = spine[0];
    // Head.
    const double hx = prev.x - w * 0.05, hy = prev.y - h * 0.04;
    const double hr = h * 0.13;
    c.ellipse(hx, hy, hr * 1.5, hr, Fill(lighten(back, 0.25), hx, hy - hr, darken(back, 0.3), hx, hy + hr));
    if (strike) {
        c.polygon({{hx - hr * 1.2, hy}, {hx - hr * 2.6, hy - hr * 0.9}, {hx - hr * 2.4, hy + hr * 0.1}},
                  lighten(back, 0.1));
        c.polygon({{hx - hr * 1.2, hy + hr * 0.2}, {hx - hr * 2.5, hy + hr * 1.1}, {hx - hr * 2.2, hy + hr * 0.2}},
                  darken(back, 0.2));
        c.polygon({{hx - hr * 1.3, hy}, {hx - hr * 2.3, hy - hr * 0.5}, {hx - hr * 2.2, hy + hr * 0.6}},
                  rgb(150, 20, 30));
        c.polygon({{hx - hr * 2.2, hy - hr * 0.55}, {hx - hr * 2.0, hy - hr * 0.1}, {hx - hr * 1.9, hy - hr * 0.5}},
                  rgb(255, 255, 240));
    } else if (!down) {
        const double f = std::sin(ph * 2) > 0 ? 1 : 0.5;
        c.line(hx - hr * 1.4, hy + hr * 0.2, hx - hr * (1.9 + 0.4 * f), hy + hr * 0.3, 1.4, rgb(220, 40, 60));
    }
    if (down) {
        c.line(hx - hr * 0.6, hy - hr * 0.5, hx - hr * 0.1, hy, 1.6, rgb(20, 20, 20));
        c.line(hx - hr * 0.6, hy, hx - hr * 0.1, hy - hr * 0.5, 1.6, rgb(20, 20, 20));
    } else {
        paint_eye(c, hx - hr * 0.5, hy - hr * 0.3, hr * 0.32, rgb(220, 40, 20));
    }
}

// Remains: a picture lying on the ground at `foot` (picture units).
void snake_remains(Canvas& c, const rt::SpriteDef& d, double foot) {
    const double w = d.width;
    for (int i = 0; i < 18; ++i) {  // a limp, flattened body
        const double t = i / 17.0, x = w * (0.16 + 0.7 * t), y = foot - 6 + std::sin(t * 5) * 3;
        const double r = 5 + 7 * std::sin(std::min(1.0, t * 1.3 + 0.1) * kPi * 0.9);
        c.ellipse(x, y, r * 1.1, r * 0.6, Fill(rgb(70, 90, 60), x, y - r, rgb(30, 40, 30), x, y + r));
    }
    for (int i = 0; i < 8; ++i) {  // ribs showing through
        const double x = w * (0.3 + 0.06 * i);
        c.line(x, foot - 11, x + 3, foot - 2, 1.6, rgb(226, 216, 190, 0.9));
    }
    c.ellipse(w * 0.12, foot - 5, 12, 7, rgb(226, 216, 190));  // skull
    c.circle(w * 0.1, foot - 7, 2.4, rgb(30, 20, 20));
    c.ellipse(w * 0.5, foot + 1, w * 0.42, 3.5, rgb(0, 0, 0, 0.35));
}

}  // namespace

std::vector<PainterRow> snake_painters() {
    return {
        {"mars", [](Canvas& c, const rt::SpriteDef& d, int frame) { snake(c, d, frame, false, false); }},
        {"marzarbs", [](Canvas& c, const rt::SpriteDef& d, int frame) { snake(c, d, frame, true, false); }},
        {"mardayeres", [](Canvas& c, const rt::SpriteDef& d, int frame) { snake(c, d, frame, false, true); }},
        // The remains lie on the ground 140 below where they are made.
        {"marsars", [](Canvas& c, const rt::SpriteDef& d,
                       int) { snake_remains(c, d, std::min(d.height - 8.0, d.origin_y + 140.0)); }},
    };
}

std::vector<RecipeRow> snake_recipes() {
    return {
        // A rising rush of air with a bright glint on top: a surge of power,
        // for it sounds at a lunge's start, at five strikes and at a potion.
        {"marseda",
         [](std::string_view, double L) {
             return std::vector<Voice>{{Wave::noise, 1, 1, 0, L, 0.12, 0.32, 0, 0.18},
                                       {Wave::sine, 240, 720, 0, L * 0.85, 0.03, 0.3},
                                       {Wave::triangle, 480, 1440, 0.02, L * 0.7, 0.03, 0.1},
                                       {Wave::sine, 1320, 1760, L * 0.3, L * 0.6, 0.01, 0.08, 0.02}};
         }},
    };
}

// The wind-up poses: where each gathers and what glints.
std::vector<PoseRow> snake_poses() {
    return {
        {"marzarbs", wind_up_pose("marzarbs", {0.07, 0.03, 0.1, 0.42, 0.09})},  // its fangs
    };
}

}  // namespace assets
