/*
 * Turns an effect's kind, size, progress and seed into particles, and particles into draws.
 * effect_particles() works in room units around the effect's centre and keeps nothing between
 * frames: it lays everything out again from the seed. draw_particle() scales each particle to the
 * screen and picks one of the pictures that Shapes::jobs() asked for, so the ids in Shapes must be
 * filled in before it is called.
 */
#include "render/particles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

using namespace assets;

namespace {
constexpr double kBarLength = 4;  // the bar picture: four units long, one thick

Colour colour_of(rt::Rgb c) { return rgb(c.r, c.g, c.b); }
// Fast at first, then slowing: half the time covers 0.75 of the way.
double ease_out(double t) { return 1 - (1 - t) * (1 - t); }

// A shape one unit across (plus a pixel of margin), painted at `px` pixels a unit.
template <class F>
Painted shape(int px, double w_units, double h_units, F paint) {
    // Two more pixels each way leave a clear one on every side, so the soft edge is not cut off:
    // one unit at 64 pixels makes a picture of 66.
    const int w = static_cast<int>(std::ceil(w_units * px)) + 2, h = static_cast<int>(std::ceil(h_units * px)) + 2;
    Image im(w, h);
    Canvas c(im, px, 1, 1);
    paint(c);
    // The size in units includes the margin (66 / 64 = 1.03125), so the shape itself stays exactly
    // one unit when scaled. It comes from w and h because the image is moved away in this same
    // expression.
    return {std::move(im), static_cast<double>(w) / px, static_cast<double>(h) / px, w / 2.0 / px,
            h / 2.0 / px,  Atlas::Edge::clear};
}

// Builds the particles of one effect with the painter's own vocabulary.
struct Out {
    // The caller's own list: particles are appended and what it already holds is kept.
    std::vector<Particle>& list;
    bool add(Particle::Shape s, double x, double y, double r, const Colour& c, Blend b = Blend::normal) {
        // Nothing invisible is stored. The result tells ring() and star() whether list.back() is
        // theirs to finish; without it they would change an earlier particle, or read an empty
        // list.
        if (r <= 0 || c.a <= 0) return false;
        Particle p;
        p.shape = s, p.x = x, p.y = y, p.radius = r, p.colour = c, p.blend = b;
        list.push_back(p);
        return true;
    }
    void disc(double x, double y, double r, const Colour& c) { add(Particle::Shape::disc, x, y, r, c); }
    void glow(double x, double y, double r, const Colour& c) { add(Particle::Shape::glow, x, y, r, c, Blend::add); }
    void puff(double x, double y, double r, const Colour& c) { add(Particle::Shape::puff, x, y, r, c); }
    void ring(double x, double y, double r, double width, const Colour& c, Blend b = Blend::normal, double squash = 1) {
        if (width > 0 && add(Particle::Shape::ring, x, y, r, c, b))
            list.back().width = width, list.back().squash = squash;
    }
    void line(double x1, double y1, double x2, double y2, double width, const Colour& c, Blend b = Blend::normal) {
        // Lines do not go through add(), which would refuse them for their radius of 0, so the
        // checks are made here.
        if (width <= 0 || c.a <= 0) return;
        Particle p;
        p.shape = Particle::Shape::line, p.x = x1, p.y = y1, p.x2 = x2, p.y2 = y2, p.width = width;
        p.colour = c, p.blend = b;
        list.push_back(p);
    }
    void star(double r, double angle, const Colour& c) {
        if (add(Particle::Shape::star, 0, 0, r, c)) list.back().angle = angle;
    }
};
}  // namespace

// Each job pairs a paint function with the address of the id it fills, so this Shapes object must
// stay where it is until the ids are written.
void Shapes::jobs(std::vector<PaintJob>& out) {
    out.push_back({[] {
                       Image im(1, 1);
                       im.pixels[0] = opaque(255, 255, 255);
                       // Anchored at its corner, unlike the other shapes, so a rectangle is placed
                       // by its top left.
                       return Painted{std::move(im), 1, 1, 0, 0, Atlas::Edge::clamp};
                   },
                   &white});
    // The shapes are painted white and leave the colour to each draw.
    out.push_back(
        {[] { return shape(64, 1, 1, [](Canvas& c) { c.circle(0.5, 0.5, 0.5, rgb(255, 255, 255)); }); }, &disc});
    out.push_back(
        {[] { return shape(64, 1, 1, [](Canvas& c) { c.glow(0.5, 0.5, 0.5, rgb(255, 255, 255)); }); }, &glow});
    out.push_back({[] {
                       // Solid to 45% of the radius, then a smooth fall to nothing at the rim.
                       const int px = 64, n = px + 2;
                       Image im(n, n);
                       for (int y = 0; y < n; ++y)
                           for (int x = 0; x < n; ++x) {
                               const double d = std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0) / (px / 2.0);
                               // u runs from 0 at 45% of the radius to 1 at the rim, and the
                               // smooth step below has no kink at either end. At 0.725 of the
                               // radius u is 0.5 and the alpha about 128.
                               const double u = std::clamp((d - 0.45) / 0.55, 0.0, 1.0);
                               const int a = static_cast<int>(std::lround((1 - u * u * (3 - 2 * u)) * 255));
                               // White with its alpha already multiplied in, hence four equal
                               // channels.
                               im.row(y)[x] = pack(a, a, a, a);
                           }
                       const double units = static_cast<double>(n) / px;
                       return Painted{std::move(im), units, units, units / 2, units / 2, Atlas::Edge::clear};
                   },
                   &puff});
    out.push_back({[] {
                       // The stroke runs from 0.5 to 3.5 with width 1, so its round ends reach
                       // exactly 0 and 4.
                       return shape(32, kBarLength, 1,
                                    [](Canvas& c) { c.line(0.5, 0.5, kBarLength - 0.5, 0.5, 1, rgb(255, 255, 255)); });
                   },
                   &bar});
    out.push_back({[] {
                       return shape(128, 1, 1, [](Canvas& c) {
                           std::vector<Point> p;
                           for (int i = 0; i < 10; ++i) {
                               // Corners every 36 degrees, in turn at radius 0.5 and 0.21, make
                               // five tips; the first points right.
                               const double a = i * 36 * std::numbers::pi / 180, r = i % 2 ? 0.5 * 0.42 : 0.5;
                               p.push_back({0.5 + std::cos(a) * r, 0.5 + std::sin(a) * r});
                           }
                           c.polygon(p, rgb(255, 255, 255));
                       });
                   },
                   &star});
    for (size_t i = 0; i < kRingWidths.size(); ++i) {
        // Outer edge at half a unit: the ring's middle radius r with width q r.
        const double q = kRingWidths[i], r = 0.5 / (1 + q / 2);
        // q and r are captured by value because the job runs after this loop has ended.
        out.push_back(
            {[q, r] { return shape(256, 1, 1, [&](Canvas& c) { c.ring(0.5, 0.5, r, q * r, rgb(255, 255, 255)); }); },
             &rings[i]});
    }
}

void draw_particle(const Particle& p, const Shapes& shapes, double cx, double cy, double k, FrameList& out) {
    Draw d;
    d.blend = p.blend;
    auto ch = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    d.r = ch(p.colour.r), d.g = ch(p.colour.g), d.b = ch(p.colour.b);
    // Alpha travels apart from the colour, which is not multiplied by it here.
    d.alpha = static_cast<float>(std::clamp(p.colour.a, 0.0, 1.0));
    d.x = static_cast<float>(cx + p.x * k), d.y = static_cast<float>(cy + p.y * k);
    // The round pictures are one unit across, so their scale is the diameter on the screen: radius
    // 10 at k = 2 gives 40.
    double size = 2 * p.radius * k;
    switch (p.shape) {
        case Particle::Shape::disc:
            d.picture = shapes.disc;
            break;
        case Particle::Shape::glow:
            d.picture = shapes.glow;
            break;
        case Particle::Shape::puff:
            d.picture = shapes.puff;
            break;
        case Particle::Shape::star:
            d.picture = shapes.star;
            d.rotation = static_cast<float>(p.angle);
            break;
        case Particle::Shape::ring: {
            // The picture whose width share is nearest, scaled so its middle radius is the ring's.
            const double q = p.width / std::max(1e-9, p.radius);
            // Nearness is judged by ratio, hence the logarithms. A share of 0.1 takes 0.08 (1.25
            // times off) before 0.15 (1.5 times off); a tie keeps the thinner ring.
            size_t best = 0;
            for (size_t i = 1; i < kRingWidths.size(); ++i)
                if (std::fabs(std::log(kRingWidths[i] / q)) < std::fabs(std::log(kRingWidths[best] / q))) best = i;
            d.picture = shapes.rings[best];
            // The picture's edge is the ring's outer edge, so half the picture's width share is
            // added. Radius 100 with share 0.25 at k = 1 gives 225. The width drawn is therefore
            // the picture's share, near the one asked for.
            size = p.radius * (1 + kRingWidths[best] / 2) * 2 * k;
            // Only the height is squashed, so a flat ring is also thinner at its top and bottom.
            d.sx = static_cast<float>(size), d.sy = static_cast<float>(size * p.squash);
            out.draws.push_back(d);
            return;
        }
        case Particle::Shape::line: {
            const double dx = p.x2 - p.x, dy = p.y2 - p.y, len = std::hypot(dx, dy);
            d.picture = shapes.bar;
            // The bar is anchored at its centre, so it stands at the line's midpoint, not at its
            // first end.
            d.x = static_cast<float>(cx + (p.x + p.x2) / 2 * k), d.y = static_cast<float>(cy + (p.y + p.y2) / 2 * k);
            // The width is added for the round ends, which reach half a width past each point:
            // length 30 and width 2 give 32 / 4 = 8.
            d.sx = static_cast<float>((len + p.width) / kBarLength * k);
            d.sy = static_cast<float>(p.width * k);
            // The minus turns an angle measured with y downwards into a counterclockwise one: a
            // line falling to the right at equal dx and dy gets -45.
            d.rotation = static_cast<float>(-std::atan2(dy, dx) * 180 / std::numbers::pi);
            out.draws.push_back(d);
            return;
        }
    }
    d.sx = d.sy = static_cast<float>(size);
    out.draws.push_back(d);
}

void effect_particles(rt::EffectKind kind, rt::EffectSize size, double t, rt::Rgb rgb_colour, std::uint64_t seed,
                      std::vector<Particle>& list) {
    t = std::clamp(t, 0.0, 1.0);
    const double S = size == rt::EffectSize::small ? 1.0 : size == rt::EffectSize::medium ? 1.7 : 2.6;
    Out c{list};
    const Colour col = colour_of(rgb_colour);
    const Colour hot = lighten(col, 0.6);
    const double fade = 1 - t;
    // The same seed gives the same numbers in every frame, as long as they are asked for in the
    // same order. Keep the number and order of calls on r independent of t, or particles will jump
    // from frame to frame.
    ArtRandom r(seed);
    switch (kind) {
        case rt::EffectKind::explosion: {
            // The blast is at full size at t = 0.625 and only fades after that.
            const double R = 34 * S * ease_out(std::min(1.0, t * 1.6));
            c.glow(0, 0, R * 1.8, with_alpha(col, 0.6 * fade));
            c.disc(0, 0, R, with_alpha(col, 0.75 * fade));
            c.disc(0, 0, R * 0.6 * fade, with_alpha(hot, 0.9 * fade));
            for (int i = 0; i < 12; ++i) {
                // Debris flies 0.9 to 2.1 times the blast's radius away; the t * t term below then
                // pulls it down, since y grows downwards.
                const double a = r.range(0, 2 * std::numbers::pi), d = r.range(0.6, 1.4) * R * 1.5;
                c.disc(std::cos(a) * d, std::sin(a) * d + 20 * t * t * S, (2 + 2 * r.next()) * S * fade,
                       with_alpha(darken(col, 0.3), fade));
            }
            break;
        }
        case rt::EffectKind::ring: {
            // The starting radius of 10 is the same for all sizes; only the growth is scaled.
            const double R = 10 + 50 * S * ease_out(t);
            c.ring(0, 0, R, (6 * fade + 1) * S, with_alpha(col, 0.9 * fade));
            // At the end of the life its width is 0 and ring() drops it.
            c.ring(0, 0, R * 0.8, 2 * S * fade, with_alpha(hot, 0.5 * fade), Blend::add);
            break;
        }
        case rt::EffectKind::ellipse: {
            // A ring lying flat: seen from the side, squashed to 0.3 of its height,
            // with a thinner bright ring inside it.
            const double R = 10 + 60 * S * ease_out(t);
            c.ring(0, 0, R, (8 * fade + 2) * S, with_alpha(col, 0.8 * fade), Blend::normal, 0.3);
            c.ring(0, 0, R, (3 * fade + 0.8) * S, with_alpha(hot, 0.6 * fade), Blend::add, 0.3);
            break;
        }
        case rt::EffectKind::firework: {
            const int n = 26;
            c.glow(0, 0, 24 * S * fade, with_alpha(hot, fade));
            for (int i = 0; i < n; ++i) {
                // The jitter keeps each spark within 0.3 of its own slot, so neighbours stay 0.4
                // to 1.6 slots apart and the burst has no large gaps.
                const double a = 2 * std::numbers::pi * (i + r.range(-0.3, 0.3)) / n, v = r.range(0.7, 1.0) * 70 * S;
                const double d = v * ease_out(t), drop = 30 * S * t * t;
                const double ex = std::cos(a) * d, ey = std::sin(a) * d + drop;
                const double tail = v * 0.25 * fade;
                // The tail shortens as the burst fades, and its start is lifted by up to 4 units.
                c.line(ex - std::cos(a) * tail, ey - std::sin(a) * tail - 4 * t, ex, ey, 2.2 * S * fade + 0.5,
                       with_alpha(col, fade), Blend::add);
                // The number is drawn for each spark whatever t is, so the same sparks keep their
                // bright tips for the whole life.
                if (r.next() < 0.5) c.disc(ex, ey, 1.6 * S * fade + 0.4, with_alpha(hot, fade));
            }
            break;
        }
        case rt::EffectKind::smoke:
        case rt::EffectKind::smokeup:
        case rt::EffectKind::cloud: {
            const bool up = kind == rt::EffectKind::smokeup;
            const bool cloud = kind == rt::EffectKind::cloud;
            const int n = cloud ? 9 : 7;
            // A cloud swells in and out, strongest at half its life; smoke is strongest at the
            // start.
            const double life = cloud ? std::sin(t * std::numbers::pi) : fade;
            for (int i = 0; i < n; ++i) {
                const double dx = r.range(-1, 1) * (cloud ? 50 : 22) * S, dy = r.range(-1, 1) * (cloud ? 18 : 14) * S;
                // Upward is negative. Rising smoke climbs 63 to 117 units times S, by its own
                // random share; the other two drift up by 10. Only the rising kind draws a number
                // here, which is steady within one effect.
                const double rise = up ? -90 * S * ease_out(t) * r.range(0.7, 1.3) : -10 * S * t;
                const double R = (cloud ? 26 : 12) * S * (0.6 + (cloud ? 0.4 : 1.2) * t) * r.range(0.7, 1.2);
                const Colour puff = mix(col, rgb(200, 200, 210), cloud ? 0.15 : 0.35);
                // Soft-edged puffs, a little larger than a hard disc would be, so
                // that they overlap into one body with a lit top.
                c.puff(dx + (cloud ? 12 * t * S : 0), dy + rise, R * 1.2, with_alpha(puff, (cloud ? 0.4 : 0.5) * life));
                c.puff(dx - R * 0.25, dy + rise - R * 0.25, R * 0.65, with_alpha(lighten(puff, 0.3), 0.3 * life));
            }
            break;
        }
        case rt::EffectKind::star: {
            // The star grows and shrinks to about nothing at t = 0.833, then the sine is held
            // there. It turns 120 degrees in its life, clockwise because the angle is negated
            // below.
            const double R = 28 * S * std::sin(std::min(1.0, t * 1.2) * std::numbers::pi), spin = t * 120;
            c.glow(0, 0, R * 1.6, with_alpha(col, 0.5 * fade));
            c.star(R, -spin, with_alpha(hot, 0.95));
            break;
        }
        case rt::EffectKind::spark: {
            for (int i = 0; i < 10; ++i) {
                const double a = r.range(0, 2 * std::numbers::pi), v = r.range(30, 80) * S;
                const double d = v * ease_out(t);
                // Each streak covers the outer 40% of the way travelled, so it lengthens as it
                // flies.
                c.line(std::cos(a) * d * 0.6, std::sin(a) * d * 0.6, std::cos(a) * d, std::sin(a) * d,
                       1.6 * S * fade + 0.3, with_alpha(hot, fade), Blend::add);
            }
            c.glow(0, 0, 14 * S * fade, with_alpha(hot, fade));
            break;
        }
        case rt::EffectKind::flare: {
            // The flare starts at 0.4 of its full size, peaks at half its life and shrinks back.
            const double R = 40 * S * (0.4 + 0.6 * std::sin(t * std::numbers::pi));
            c.glow(0, 0, R * 1.5, with_alpha(col, 0.7 * fade));
            c.glow(0, 0, R * 0.5, with_alpha(rgb(255, 255, 255), 0.9 * fade));
            c.line(-R * 1.6, 0, R * 1.6, 0, 3 * S * fade + 0.5, with_alpha(hot, 0.7 * fade), Blend::add);
            c.line(0, -R, 0, R, 2 * S * fade + 0.5, with_alpha(hot, 0.5 * fade), Blend::add);
            break;
        }
        case rt::EffectKind::rain: {
            const double W = 140 * S, H = 160 * S;
            // Fades in over the first fifth of the life and out over the last: t = 0.1 gives 0.5.
            const double appear = std::min(1.0, std::min(t * 5, (1 - t) * 5));
            for (int i = 0; i < 40; ++i) {
                const double x0 = r.range(-W, W), y0 = r.range(-H, H), speed = r.range(0.8, 1.2);
                double yy = y0 + t * 4 * H * speed;
                // Drops that leave at the bottom come back at the top. With H = 160, 200 becomes
                // fmod(360, 320) - 160 = -120. y0 is at least -H, so the value given to fmod is
                // not negative. A drop passes the height 1.6 to 2.4 times.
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
                // Snow falls 0.6 to 1.2 times H in all, less than the height of 2 H, so a flake
                // wraps once at most.
                double yy = std::fmod(y0 + t * 1.2 * H * speed + H, 2 * H) - H;
                // The index shifts the phase, so the flakes do not sway in step.
                const double xx = x0 + std::sin(t * 6 + i) * 10 * S;
                c.disc(xx, yy, r.range(1.5, 3.2) * S, with_alpha(lighten(col, 0.5), 0.85 * appear));
            }
            break;
        }
    }
}

}  // namespace render
