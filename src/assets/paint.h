// A small vector painter for the procedural art: shapes given in a picture's
// own units (a sprite's pixels at scale 1), drawn antialiased at any scale into
// an Image by signed distance. Colours are straight RGBA in 0..1.
#pragma once

#include <cstdint>
#include <vector>

#include "render/image.h"

namespace assets {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};

inline Colour rgb(int r, int g, int b, double a = 1) { return {r / 255.0, g / 255.0, b / 255.0, a}; }
Colour mix(const Colour& a, const Colour& b, double t);
Colour with_alpha(const Colour& c, double a);
Colour lighten(const Colour& c, double t);  // toward white
Colour darken(const Colour& c, double t);   // toward black

// A fill: one colour, or a linear blend from `from` at (x0, y0) to `to` at (x1, y1).
struct Fill {
    Colour from;
    Colour to;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool gradient = false;
    Fill(const Colour& c) : from(c), to(c) {}  // NOLINT: a colour is a fill
    Fill(const Colour& a, double ax, double ay, const Colour& b, double bx, double by)
        : from(a), to(b), x0(ax), y0(ay), x1(bx), y1(by), gradient(true) {}
    Colour at(double x, double y) const;
};

struct Point {
    double x = 0, y = 0;
};

class Canvas {
public:
    // Paints into image; a unit of the picture is `scale` pixels, and picture
    // point (0, 0) lands on pixel (ox, oy).
    Canvas(render::Image& image, double scale, double ox = 0, double oy = 0)
        : img_(image), s_(scale), ox_(ox), oy_(oy) {}
    double scale() const { return s_; }
    // The same image with the picture moved by (dx, dy) units.
    Canvas moved(double dx, double dy) const { return Canvas(img_, s_, ox_ + dx * s_, oy_ + dy * s_); }

    void circle(double x, double y, double r, const Fill& f);
    void ring(double x, double y, double r, double width, const Fill& f);
    void ellipse(double x, double y, double rx, double ry, const Fill& f, double rotation_deg = 0);
    // A rounded bar from (x1, y1) to (x2, y2) whose half-width goes from r1 to r2.
    void limb(double x1, double y1, double r1, double x2, double y2, double r2, const Fill& f);
    void line(double x1, double y1, double x2, double y2, double width, const Fill& f) {
        limb(x1, y1, width / 2, x2, y2, width / 2, f);
    }
    void rect(double x1, double y1, double x2, double y2, const Fill& f, double radius = 0);
    void polygon(const std::vector<Point>& points, const Fill& f);
    // An arc of a ring from angle a0 to a1 (degrees, counterclockwise from +x, y down on screen).
    void arc(double x, double y, double r, double width, double a0, double a1, const Fill& f);
    // Everything below a skyline down to `bottom`: `top` is a polyline with x
    // rising, filled column by column (cheap for wide ridges and hills).
    void skyline(const std::vector<Point>& top, double bottom, const Fill& f);
    // Soft round glow: full alpha at the centre fading to nothing at r.
    void glow(double x, double y, double r, const Colour& c);

private:
    template <class Sdf>
    void fill(double x1, double y1, double x2, double y2, const Fill& f, Sdf sdf);
    // The same, visiting in each pixel row only the columns that
    // span(v, lo, hi, inner_lo, inner_hi) leaves in [lo, hi] (room units), and
    // taking those in [inner_lo, inner_hi] as wholly covered without the
    // distance test; span returns false for an empty row.
    template <class Sdf, class Span>
    void fill_spans(double x1, double y1, double x2, double y2, const Fill& f, Sdf sdf, Span span);
    render::Image& img_;
    double s_, ox_, oy_;
};

// Repeatable pseudo-random numbers for art (never used by game logic).
struct ArtRandom {
    std::uint64_t state;
    explicit ArtRandom(std::uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    double next() {  // [0, 1)
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return static_cast<double>((state * 0x2545F4914F6CDD1Dull) >> 11) * (1.0 / 9007199254740992.0);
    }
    double range(double a, double b) { return a + (b - a) * next(); }
};

std::uint64_t hash_name(const char* name);

}  // namespace assets
