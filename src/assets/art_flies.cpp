// Flies, facing left. The patrolling fly is a bloated green bottle-fly with
// red eyes and blurred wings; the attacking fly is bigger and violet, its
// stinger pointed ahead; the swarm fly is a small black speck with bright
// wings, drawn small so that many read as a cloud. Each glows faintly and is
// rimmed with moonlight, so that it reads on every sky.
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

struct Fly {
    Colour body;
    Colour eye;
    double size;   // body radius
    bool stinger;  // a long sting pointing forward
};

void fly(Canvas& c, const rt::SpriteDef& d, int frame, const Fly& f) {
    const double cx = d.origin_x, cy = d.origin_y;
    const double r = f.size;
    const double beat = std::sin(2 * kPi * frame / std::max(1, d.frames) * 2);
    const Colour wing = rgb(210, 240, 255, 0.45);
    // A faint glow of its own colour, so that it reads on the darkest sky.
    c.glow(cx + r * 0.1, cy, r * 1.8, with_alpha(lighten(f.body, 0.55), 0.3));
    // Wings, blurred by drawing two beats at once.
    c.ellipse(cx + r * 0.3, cy - r * (1.1 + 0.3 * beat), r * 1.1, r * 0.4, wing, -40 - 20 * beat);
    c.ellipse(cx + r * 0.6, cy - r * (0.9 - 0.3 * beat), r, r * 0.35, with_alpha(wing, 0.3), -70 + 20 * beat);
    // Legs.
    for (int i = 0; i < 3; ++i)
        c.line(cx - r * 0.3 + i * r * 0.4, cy + r * 0.5, cx - r * 0.5 + i * r * 0.45, cy + r * 1.2, r * 0.08,
               darken(f.body, 0.6));
    // A rim of moonlight round the top of the body, under its parts.
    const Colour rim = rgb(225, 238, 255, 0.85);
    const double g = r * 0.14;
    c.ellipse(cx + r * 0.7 - g * 0.4, cy + r * 0.1 - g * 0.6, r * 1.0 + g, r * 0.7 + g, rim, 10);
    c.circle(cx - r * 0.2 - g * 0.4, cy - g * 0.6, r * 0.6 + g, rim);
    c.circle(cx - r * 0.85 - g * 0.4, cy - r * 0.05 - g * 0.6, r * 0.5 + g, rim);
    // Abdomen, thorax, head.
    c.ellipse(cx + r * 0.7, cy + r * 0.1, r * 1.0, r * 0.7,
              Fill(lighten(f.body, 0.35), cx, cy - r, darken(f.body, 0.5), cx, cy + r), 10);
    for (int i = 0; i < 3; ++i)
        c.line(cx + r * (0.4 + 0.35 * i), cy - r * 0.5, cx + r * (0.5 + 0.35 * i), cy + r * 0.7, r * 0.08,
               darken(f.body, 0.45));
    c.circle(cx - r * 0.2, cy, r * 0.6, darken(f.body, 0.2));
    c.circle(cx - r * 0.85, cy - r * 0.05, r * 0.5, f.body);
    c.glow(cx - r * 1.0, cy - r * 0.2, r * 0.8, with_alpha(f.eye, 0.4));
    c.circle(cx - r * 1.05, cy - r * 0.2, r * 0.3, f.eye);
    c.circle(cx - r * 1.12, cy - r * 0.27, r * 0.09, rgb(255, 255, 255));
    if (f.stinger)
        c.polygon({{cx - r * 1.2, cy + r * 0.25}, {cx - r * 2.4, cy + r * 0.45}, {cx - r * 1.2, cy + r * 0.5}},
                  rgb(230, 220, 240));
}

void paint_magass(Canvas& c, const rt::SpriteDef& d, int frame) {
    fly(c, d, frame, {rgb(40, 120, 60), rgb(230, 30, 30), 22, false});
}
void paint_magashamles(Canvas& c, const rt::SpriteDef& d, int frame) {
    fly(c, d, frame, {rgb(110, 50, 140), rgb(255, 200, 40), 28, true});
}
void paint_magasrizgos(Canvas& c, const rt::SpriteDef& d, int frame) {
    fly(c, d, frame, {rgb(30, 30, 34), rgb(255, 90, 60), 8, false});
}

}  // namespace

std::vector<PainterRow> fly_painters() {
    return {
        {"magass", paint_magass},
        {"magashamles", paint_magashamles},
        {"magasrizgos", paint_magasrizgos},
    };
}

std::vector<RecipeRow> fly_recipes() {
    using W = Wave;
    using V = std::vector<Voice>;
    return {
        {"bee",  // a fly's drone: a buzzing saw with a fast flutter
         [](std::string_view, double L) {
             return V{{W::saw, 190, 200, 0, L, 0.03, 0.28, 0.12}, {W::square, 380, 400, 0, L, 0.03, 0.06, 0.1}};
         }},
    };
}

// The wind-up poses: where each gathers and what glints.
std::vector<PoseRow> fly_poses() {
    return {
        {"magashamles", wind_up_pose("magashamles", {0.08, -0.06, 0.14, 0.55, 0.1})},  // its sting
    };
}

}  // namespace assets
