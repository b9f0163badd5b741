// The twelve effect kinds, each a short animation over its life (progress 0
// to 1): particles laid out from a seed taken from the effect itself, so a
// given effect looks the same in every frame of its life.
#include <algorithm>
#include <cmath>

#include "render/compositor.h"
#include "render/paint.h"

namespace render {

namespace {
// Draws a single moment of an effect onto an image, with no state kept between calls. The caller
// supplies the progress, the place, the scale and the seed, and one switch picks the drawing for
// the kind. Shapes are laid out around a centre at 0,0, and the canvas is given the position and
// scale. Motion comes wholly from recomputing each particle's path from its seeded start and the
// current progress, so frames can be painted in any order.
constexpr double kPi = 3.14159265358979323846;

Colour colour_of(rt::Rgb c) { return rgb(c.r, c.g, c.b); }
// Fast start, gentle stop: 0.5 gives 0.75 and 1 gives 1. Past 1 the curve turns back down, so
// callers keep t within 0 to 1.
double ease_out(double t) { return 1 - (1 - t) * (1 - t); }
}  // namespace

// The random draws must stay the same in number and order whatever t is. A draw made only at some
// values of t would shift every later one, and particles would jump between frames.
void paint_effect(Image& out, rt::EffectKind kind, rt::EffectSize size, double t, double x, double y, double k,
                  rt::Rgb rgb_colour, std::uint64_t seed) {
    // Keeps fade from going negative and the easing on its rising half.
    t = std::clamp(t, 0.0, 1.0);
    const double S = size == rt::EffectSize::small ? 1.0 : size == rt::EffectSize::medium ? 1.7 : 2.6;
    // Units are room units around the effect's centre.
    Canvas c(out, k, x, y);
    const Colour col = colour_of(rgb_colour);
    const Colour hot = lighten(col, 0.6);
    const double fade = 1 - t;
    ArtRandom r(seed);
    switch (kind) {
        case rt::EffectKind::explosion: {
            // Full size is reached at t = 0.625; the rest of the life only fades and throws
            // debris.
            const double R = 34 * S * ease_out(std::min(1.0, t * 1.6));
            c.glow(0, 0, R * 1.8, with_alpha(col, 0.6 * fade));
            c.circle(0, 0, R, with_alpha(col, 0.75 * fade));
            c.circle(0, 0, R * 0.6 * fade, with_alpha(hot, 0.9 * fade));
            for (int i = 0; i < 12; ++i) {
                const double a = r.range(0, 2 * kPi), d = r.range(0.6, 1.4) * R * 1.5;
                // Debris flies 0.9 to 2.1 times R from the centre, and the t squared term makes it
                // sag, as y grows downward.
                c.circle(std::cos(a) * d, std::sin(a) * d + 20 * t * t * S, (2 + 2 * r.next()) * S * fade,
                         with_alpha(darken(col, 0.3), fade));
            }
            break;
        }
        case rt::EffectKind::ring: {
            const double R = 10 + 50 * S * ease_out(t);
            c.ring(0, 0, R, (6 * fade + 1) * S, with_alpha(col, 0.9 * fade));
            c.ring(0, 0, R * 0.8, 2 * S * fade, with_alpha(hot, 0.5 * fade));
            break;
        }
        case rt::EffectKind::ellipse: {
            const double R = 10 + 60 * S * ease_out(t);
            for (int i = 0; i < 48; ++i) {
                const double a = 2 * kPi * i / 48;
                // Squashing y to 0.3 lays the circle flat: at medium size it ends 112 wide and
                // 33.6 high from the centre.
                c.circle(std::cos(a) * R, std::sin(a) * R * 0.3, (3 * fade + 0.8) * S, with_alpha(col, 0.85 * fade));
            }
            break;
        }
        case rt::EffectKind::firework: {
            const int n = 26;
            c.glow(0, 0, 24 * S * fade, with_alpha(hot, fade));
            for (int i = 0; i < n; ++i) {
                // A jitter of 0.3 of a slot either way leaves neighbouring rays at least 0.4 of a
                // slot apart.
                const double a = 2 * kPi * (i + r.range(-0.3, 0.3)) / n, v = r.range(0.7, 1.0) * 70 * S;
                const double d = v * ease_out(t), drop = 30 * S * t * t;
                const double ex = std::cos(a) * d, ey = std::sin(a) * d + drop;
                const double tail = v * 0.25 * fade;
                c.line(ex - std::cos(a) * tail, ey - std::sin(a) * tail - 4 * t, ex, ey, 2.2 * S * fade + 0.5,
                       with_alpha(col, fade));
                if (r.next() < 0.5) c.circle(ex, ey, 1.6 * S * fade + 0.4, with_alpha(hot, fade));
            }
            break;
        }
        case rt::EffectKind::smoke:
        case rt::EffectKind::smokeup:
        case rt::EffectKind::cloud: {
            const bool up = kind == rt::EffectKind::smokeup;
            const bool cloud = kind == rt::EffectKind::cloud;
            const int n = cloud ? 9 : 7;
            // A cloud swells in and out, unseen at both ends, while smoke starts at its densest
            // and thins.
            const double life = cloud ? std::sin(t * kPi) : fade;
            for (int i = 0; i < n; ++i) {
                const double dx = r.range(-1, 1) * (cloud ? 50 : 22) * S, dy = r.range(-1, 1) * (cloud ? 18 : 14) * S;
                // Only the rising kind makes this extra draw; that is harmless, since the kind is
                // fixed for an effect's life.
                const double rise = up ? -90 * S * ease_out(t) * r.range(0.7, 1.3) : -10 * S * t;
                const double R = (cloud ? 26 : 12) * S * (0.6 + (cloud ? 0.4 : 1.2) * t) * r.range(0.7, 1.2);
                const Colour puff = mix(col, rgb(200, 200, 210), cloud ? 0.15 : 0.35);
                c.circle(dx + (cloud ? 12 * t * S : 0), dy + rise, R, with_alpha(puff, 0.45 * life));
                c.circle(dx - R * 0.25, dy + rise - R * 0.25, R * 0.55, with_alpha(lighten(puff, 0.3), 0.3 * life));
            }
            break;
        }
        case rt::EffectKind::star: {
            // Grows until t is about 0.42 and is gone by 0.83. Without the cap the sine would turn
            // negative and the star would reappear inverted.
            const double R = 28 * S * std::sin(std::min(1.0, t * 1.2) * kPi), spin = t * 120;
            std::vector<Point> p;
            for (int i = 0; i < 10; ++i) {
                // Ten corners 36 degrees apart, alternating long and short, make five points.
                const double a = (spin + i * 36) * kPi / 180, rr = i % 2 ? R * 0.42 : R;
                p.push_back({std::cos(a) * rr, std::sin(a) * rr});
            }
            c.glow(0, 0, R * 1.6, with_alpha(col, 0.5 * fade));
            c.polygon(p, with_alpha(hot, 0.95));
            break;
        }
        case rt::EffectKind::spark: {
            for (int i = 0; i < 10; ++i) {
                const double a = r.range(0, 2 * kPi), v = r.range(30, 80) * S;
                const double d = v * ease_out(t);
                c.line(std::cos(a) * d * 0.6, std::sin(a) * d * 0.6, std::cos(a) * d, std::sin(a) * d,
                       1.6 * S * fade + 0.3, with_alpha(hot, fade));
            }
            c.glow(0, 0, 14 * S * fade, with_alpha(hot, fade));
            break;
        }
        case rt::EffectKind::flare: {
            const double R = 40 * S * (0.4 + 0.6 * std::sin(t * kPi));
            c.glow(0, 0, R * 1.5, with_alpha(col, 0.7 * fade));
            c.glow(0, 0, R * 0.5, with_alpha(rgb(255, 255, 255), 0.9 * fade));
            c.line(-R * 1.6, 0, R * 1.6, 0, 3 * S * fade + 0.5, with_alpha(hot, 0.7 * fade));
            c.line(0, -R, 0, R, 2 * S * fade + 0.5, with_alpha(hot, 0.5 * fade));
            break;
        }
        case rt::EffectKind::rain: {
            const double W = 140 * S, H = 160 * S;
            // Fades in over the first fifth of the life and out over the last; t = 0.1 gives 0.5.
            const double appear = std::min(1.0, std::min(t * 5, (1 - t) * 5));
            for (int i = 0; i < 40; ++i) {
                const double x0 = r.range(-W, W), y0 = r.range(-H, H), speed = r.range(0.8, 1.2);
                double yy = y0 + t * 4 * H * speed;
                // Wraps a drop from the bottom back to the top. With H = 160, a drop at 260
                // becomes 420, then 100 after the remainder, then -60. Adding H first keeps the
                // dividend from being negative, as fmod keeps its sign.
                yy = std::fmod(yy + H, 2 * H) - H;
                c.line(x0 - 3 * S, yy - 14 * S, x0, yy, 1.3 * S, with_alpha(lighten(col, 0.3), 0.6 * appear));
            }
            break;
        }
        case rt::EffectKind::snow: {
            const double W = 140 * S, H = 160 * S;
            const double appear = std::min(1.0, std::min(t * 5, (1 - t) * 5));
            for (int i = 0; i < 36; ++i) {
                const double x0 = r.range(-W, W), y0 = r.range(-H, H), speed = r.range(0.5, 1.0);
                // A flake falls at most 1.2 H in its life, so it wraps no more than once.
                double yy = std::fmod(y0 + t * 1.2 * H * speed + H, 2 * H) - H;
                // The index offsets the phase, so flakes don't sway in unison.
                const double xx = x0 + std::sin(t * 6 + i) * 10 * S;
                c.circle(xx, yy, r.range(1.5, 3.2) * S, with_alpha(lighten(col, 0.5), 0.85 * appear));
            }
            break;
        }
    }
}

}  // namespace render
