// The magic actors: the fireball, the thunder bolt and the two earth spikes.
// Each is drawn to read at a glance from across the screen: a hot core, a
// bright edge and a glow of the skill's colour.
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "assets/art.h"
#include "assets/painters.h"

namespace assets {

namespace {
constexpr double kPi = std::numbers::pi;

// A fireball flying right: a churning core with tongues of flame trailing back.
void fireball(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double cx = d.origin_x, cy = d.origin_y;
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    const double r = 34;
    c.glow(cx - 10, cy, r * 2.5, rgb(255, 110, 20, 0.55));
    // Tongues: tapered limbs streaming to the left, each waving with its own phase.
    for (int i = 0; i < 7; ++i) {
        const double a = (i - 3) * 0.17;
        const double wave = std::sin(ph + i * 1.9) * 9;
        const double len = 62 + 18 * std::sin(ph * 2 + i * 2.3);
        const double ex = cx - r * 0.3 - len * std::cos(a), ey = cy + len * std::sin(a) * 1.1 + wave;
        const Colour col = i % 2 ? rgb(255, 90, 20, 0.85) : rgb(255, 160, 40, 0.85);
        c.limb(cx - r * 0.2, cy + std::sin(a) * r * 1.4, r * 0.42, ex, ey, 2.5, col);
    }
    c.circle(cx, cy, r, Fill(rgb(255, 200, 60), cx + r * 0.4, cy - r * 0.5, rgb(230, 60, 10), cx - r, cy + r));
    c.circle(cx + 6, cy - 3, r * 0.62, Fill(rgb(255, 250, 210), cx + 14, cy - 12, rgb(255, 190, 60), cx, cy + 16));
    // Swirl lines that turn with the frame.
    for (int k = 0; k < 2; ++k)
        c.arc(cx + 2, cy, r * (0.78 - 0.22 * k), 3.2, ph * 57.3 + k * 170, ph * 57.3 + k * 170 + 110,
              rgb(255, 120, 30, 0.8));
    c.glow(cx + 8, cy - 4, r * 0.6, rgb(255, 255, 240, 0.8));
}

// A point on a jagged lightning path from the top of the sprite to its strike
// point; the frame picks the jags.
std::vector<Point> bolt_path(double x, double top, double bottom, int frame, std::uint64_t salt) {
    ArtRandom r(salt * 131 + static_cast<std::uint64_t>(frame) * 7919 + 3);
    std::vector<Point> p;
    const int n = 14;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double jag = (i == 0 || i == n) ? 0 : r.range(-1, 1) * 16 * (0.4 + 0.6 * std::sin(t * kPi));
        p.push_back({x + jag, top + (bottom - top) * t});
    }
    return p;
}

void stroke(Canvas& c, const std::vector<Point>& p, double w0, double w1, const Colour& col) {
    for (size_t i = 0; i + 1 < p.size(); ++i) {
        const double t0 = static_cast<double>(i) / static_cast<double>(p.size() - 1);
        const double t1 = static_cast<double>(i + 1) / static_cast<double>(p.size() - 1);
        c.limb(p[i].x, p[i].y, w0 + (w1 - w0) * t0, p[i + 1].x, p[i + 1].y, w0 + (w1 - w0) * t1, col);
    }
}

// The thunder bolt: a column of lightning from the sky down to the ground
// (80 units below the origin, where the hero's feet stand), with a flash there.
void bolt(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double x = d.width / 2.0, ground = d.origin_y + 80.0;
    const std::vector<Point> main = bolt_path(x, 0, ground, frame, 1);
    c.glow(x, ground, 38, rgb(150, 190, 255, 0.8));
    // Soft column glow: a few wide, faint strokes.
    stroke(c, main, 16, 10, rgb(90, 130, 255, 0.18));
    stroke(c, main, 8, 6, rgb(150, 190, 255, 0.45));
    // Branches off the main path.
    ArtRandom r(static_cast<std::uint64_t>(frame) * 17 + 5);
    for (int b = 0; b < 3; ++b) {
        const size_t at = 3 + static_cast<size_t>(b) * 3 + static_cast<size_t>(frame % 2);
        const Point s = main[std::min(at, main.size() - 2)];
        const double dir = (b + frame) % 2 ? 1 : -1;
        std::vector<Point> br = {s};
        for (int k = 1; k <= 4; ++k)
            br.push_back({s.x + dir * (k * 9 + r.range(-4, 4)), s.y + k * 16 + r.range(-5, 5)});
        stroke(c, br, 2.2, 0.6, rgb(190, 215, 255, 0.85));
    }
    stroke(c, main, 3.6, 2.6, rgb(235, 245, 255));
    stroke(c, main, 1.6, 1.2, rgb(255, 255, 255));
    // Strike flash on the ground and a couple of sparks.
    c.ellipse(x, ground, 34, 7, rgb(200, 225, 255, 0.7));
    c.ellipse(x, ground, 16, 3.5, rgb(255, 255, 255, 0.95));
    for (int k = 0; k < 5; ++k) {
        const double a = kPi * (0.1 + 0.8 * r.next());
        c.line(x, ground - 2, x - std::cos(a) * 30, ground - 2 - std::sin(a) * 26, 1.6, rgb(220, 235, 255, 0.8));
    }
}

// An earth spike: a faceted stone fang bursting from the ground, with veins
// of green light that pulse with the frames, and rubble heaped at its foot.
// `foot` is where the ground meets it in picture units, `tip` its point.
void spike(Canvas& c, const rt::SpriteDef& d, int frame, double foot, double tip, double half) {
    const double cx = d.width / 2.0;
    const double pulse = 0.5 + 0.5 * std::sin(2 * kPi * frame / std::max(1, d.frames));
    const Colour lit = rgb(150, 140, 118), mid = rgb(96, 86, 72), shade = rgb(52, 46, 42);
    const double lean = half * 0.12;
    c.glow(cx, foot - (foot - tip) * 0.35, half * 2.6, rgb(60, 255, 150, 0.12 + 0.12 * pulse));
    // Two faces: the lit left and the shaded right.
    c.polygon({{cx - half, foot}, {cx + lean, tip}, {cx + half * 0.15, foot}}, Fill(lit, cx, tip, mid, cx, foot));
    c.polygon({{cx + half * 0.15, foot}, {cx + lean, tip}, {cx + half, foot}}, Fill(mid, cx, tip, shade, cx, foot));
    // A smaller fang at the side gives it a cluster's shape.
    const double side = (foot - tip) * 0.45;
    c.polygon({{cx + half * 0.45, foot}, {cx + half * 1.05, foot - side}, {cx + half * 1.3, foot}},
              Fill(mid, cx, foot - side, shade, cx, foot));
    c.polygon({{cx - half * 1.25, foot}, {cx - half * 0.95, foot - side * 0.7}, {cx - half * 0.55, foot}},
              Fill(lit, cx, foot - side, mid, cx, foot));
    // Glowing veins up the middle.
    const Colour vein = rgb(120, 255, 180, 0.55 + 0.4 * pulse);
    const double h = foot - tip;
    c.line(cx - half * 0.1, foot - h * 0.08, cx - half * 0.25, foot - h * 0.35, 2.2, vein);
    c.line(cx - half * 0.25, foot - h * 0.35, cx + half * 0.02, foot - h * 0.58, 1.8, vein);
    c.line(cx + half * 0.02, foot - h * 0.58, cx - half * 0.02, foot - h * 0.78, 1.2, vein);
    c.line(cx - half * 0.25, foot - h * 0.35, cx - half * 0.6, foot - h * 0.22, 1.4, vein);
    // Rubble.
    ArtRandom r(hash_name(d.name));
    for (int i = 0; i < 9; ++i) {
        const double x = cx + r.range(-1.4, 1.4) * half, s = r.range(3, 8);
        const double y = foot - s * 0.3 + r.range(0, 4);
        c.polygon({{x - s, y + s * 0.5}, {x - s * 0.3, y - s * 0.7}, {x + s * 0.8, y - s * 0.2}, {x + s, y + s * 0.5}},
                  i % 2 ? mid : shade);
    }
    c.ellipse(cx, foot + 2, half * 1.6, 4, rgb(20, 16, 14, 0.55));
}
}  // namespace

std::vector<PainterRow> magic_painters() {
    return {
        {"chaoss", fireball},
        {"raadjs", bolt},
        // The first kind: tall, its foot on the ground 80 below its origin.
        {"chaoszamin1s", [](Canvas& c, const rt::SpriteDef& d,
                            int frame) { spike(c, d, frame, std::min<double>(d.height - 6, d.origin_y + 80), 8, 30); }},
        // The second kind: shorter, standing on its own bottom edge.
        {"chaoszamin2s",
         [](Canvas& c, const rt::SpriteDef& d, int frame) { spike(c, d, frame, d.height - 6, 10, 24); }},
    };
}

}  // namespace assets
