/*
 * Draws antialiased shapes by distance. The methods from circle() to polygon() hand fill() a
 * bounding box and a function that gives the distance to the shape's edge, negative inside; fill()
 * turns it into coverage and blends the pixels into the image. arc() chains line() calls and
 * glow() has a pixel loop of its own. Shapes are given in canvas units, which s_ scales and ox_,
 * oy_ shift to pixels.
 */
#include "render/paint.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {
inline double len(double x, double y) { return std::sqrt(x * x + y * y); }
constexpr double kPi = 3.14159265358979323846;

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// The channels are scaled by alpha before packing: white at alpha 0.5 and coverage 0.5 has a =
// 0.25, so all four come out as 64.
std::uint32_t premultiplied(const Colour& c, double coverage) {
    const double a = clamp01(c.a * coverage);
    const auto ch = [&](double v) { return static_cast<int>(clamp01(v) * a * 255.0 + 0.5); };
    return pack(ch(c.r), ch(c.g), ch(c.b), static_cast<int>(a * 255.0 + 0.5));
}
}  // namespace

Colour mix(const Colour& a, const Colour& b, double t) {
    const auto m = [&](double x, double y) { return x + (y - x) * t; };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
Colour with_alpha(const Colour& c, double a) { return {c.r, c.g, c.b, a}; }
// The target white carries c's own alpha, so only the colour moves and the transparency stays.
Colour lighten(const Colour& c, double t) { return mix(c, Colour{1, 1, 1, c.a}, t); }
Colour darken(const Colour& c, double t) { return mix(c, Colour{0, 0, 0, c.a}, t); }

Colour Fill::at(double x, double y) const {
    if (!gradient) return from;
    const double dx = x1 - x0, dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    // Projects the point on the gradient's axis: from (0, 0) to (0, 10), the point (3, 5) gives 50
    // / 100 = 0.5. An axis of no length gives the first colour.
    const double t = len2 > 0 ? clamp01(((x - x0) * dx + (y - y0) * dy) / len2) : 0;
    return mix(from, to, t);
}

template <class Sdf>
void Canvas::fill(double x1, double y1, double x2, double y2, const Fill& f, Sdf sdf) {
    // Bounding box in pixels, one pixel of margin for the antialiased edge.
    const int px1 = std::max(0, static_cast<int>(std::floor(x1 * s_ + ox_)) - 1);
    const int py1 = std::max(0, static_cast<int>(std::floor(y1 * s_ + oy_)) - 1);
    const int px2 = std::min(img_.width, static_cast<int>(std::ceil(x2 * s_ + ox_)) + 1);
    const int py2 = std::min(img_.height, static_cast<int>(std::ceil(y2 * s_ + oy_)) + 1);
    const std::uint32_t solid = premultiplied(f.from, 1.0);
    for (int py = py1; py < py2; ++py) {
        std::uint32_t* row = img_.row(py);
        // Samples at the pixel's centre, taken back to canvas units: row 4 with scale 2 and offset
        // 1 gives 1.75.
        const double v = (py + 0.5 - oy_) / s_;
        for (int px = px1; px < px2; ++px) {
            const double u = (px + 0.5 - ox_) / s_;
            // The distance is scaled to pixels, so the soft edge is one pixel wide at any scale.
            const double d = sdf(u, v) * s_;
            if (d >= 0.5) continue;
            // On the edge itself the coverage is a half; a quarter pixel outside it is 0.25.
            const double cov = d <= -0.5 ? 1.0 : 0.5 - d;
            // Inner pixels of a plain fill share one colour worked out before the loop.
            const std::uint32_t src = (!f.gradient && cov >= 1.0) ? solid : premultiplied(f.at(u, v), cov);
            row[px] = over(src, row[px]);
        }
    }
}

void Canvas::circle(double x, double y, double r, const Fill& f) {
    fill(x - r, y - r, x + r, y + r, f, [=](double u, double v) { return len(u - x, v - y) - r; });
}

void Canvas::ring(double x, double y, double r, double width, const Fill& f) {
    const double h = width / 2, R = r + h;
    // Measures from the middle radius: with r 10 and width 4, a point 11 from the centre gives 1 -
    // 2 = -1, inside.
    fill(x - R, y - R, x + R, y + R, f, [=](double u, double v) { return std::fabs(len(u - x, v - y) - r) - h; });
}

void Canvas::ellipse(double x, double y, double rx, double ry, const Fill& f, double rotation_deg) {
    const double a = rotation_deg * kPi / 180, c = std::cos(a), s = std::sin(a);
    const double R = std::max(rx, ry);
    const double k = std::min(rx, ry);
    fill(x - R, y - R, x + R, y + R, f, [=](double u, double v) {
        // Turns the point into the ellipse's own axes; dividing by the radii next makes the rim q
        // = 1, so neither radius may be zero.
        const double du = (u - x) * c + (v - y) * s, dv = -(u - x) * s + (v - y) * c;
        const double q = len(du / rx, dv / ry);
        return (q - 1) * k;  // close enough to a distance for soft edges
    });
}

void Canvas::limb(double x1, double y1, double r1, double x2, double y2, double r2, const Fill& f) {
    const double R = std::max(r1, r2);
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    fill(std::min(x1, x2) - R, std::min(y1, y2) - R, std::max(x1, x2) + R, std::max(y1, y2) + R, f,
         [=](double u, double v) {
             // The nearest place on the axis, held between the ends; the radius is blended by the
             // same t, so halfway between radii 4 and 2 it is 3.
             const double t = len2 > 0 ? std::clamp(((u - x1) * dx + (v - y1) * dy) / len2, 0.0, 1.0) : 0;
             return len(u - (x1 + dx * t), v - (y1 + dy * t)) - (r1 + (r2 - r1) * t);
         });
}

void Canvas::rect(double x1, double y1, double x2, double y2, const Fill& f, double radius) {
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    // The half sizes are cut by the radius, and the distance gets it back at the end, which rounds
    // the corners. A 10 by 6 box with radius 2 has an inner half size of 3 by 1.
    const double hx = std::fabs(x2 - x1) / 2 - radius, hy = std::fabs(y2 - y1) / 2 - radius;
    fill(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), f, [=](double u, double v) {
        const double qx = std::fabs(u - cx) - hx, qy = std::fabs(v - cy) - hy;
        const double outside = len(std::max(qx, 0.0), std::max(qy, 0.0));
        return outside + std::min(std::max(qx, qy), 0.0) - radius;
    });
}

void Canvas::polygon(const std::vector<Point>& p, const Fill& f) {
    if (p.size() < 3) return;
    double x1 = p[0].x, y1 = p[0].y, x2 = x1, y2 = y1;
    for (const Point& q : p) {
        x1 = std::min(x1, q.x), y1 = std::min(y1, q.y);
        x2 = std::max(x2, q.x), y2 = std::max(y2, q.y);
    }
    // Capturing p by reference is enough, because fill() has finished with the function when it
    // returns.
    fill(x1, y1, x2, y2, f, [&](double u, double v) {
        double d2 = 1e300;
        bool inside = false;
        // j starts at the last point, so the closing edge is measured too.
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            const double ex = p[j].x - p[i].x, ey = p[j].y - p[i].y;
            const double wx = u - p[i].x, wy = v - p[i].y;
            const double len2 = ex * ex + ey * ey;
            const double t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0, 1.0) : 0;
            const double bx = wx - ex * t, by = wy - ey * t;
            d2 = std::min(d2, bx * bx + by * by);
            // Each edge crossed to the right of the point flips inside. Comparing both ends with
            // the same strict test counts a shared corner once and skips level edges, which would
            // divide by zero.
            if ((p[i].y > v) != (p[j].y > v) && u < (p[j].x - p[i].x) * (v - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                inside = !inside;
        }
        const double d = std::sqrt(d2);
        return inside ? -d : d;
    });
}

void Canvas::arc(double x, double y, double r, double width, double a0, double a1, const Fill& f) {
    // Drawn as a chain of short bars, which gives round ends.
    const int n = std::max(2, static_cast<int>(std::fabs(a1 - a0) / 6));
    // The sine is subtracted because rows grow downwards, so 90 degrees is above the centre.
    double px = x + r * std::cos(a0 * kPi / 180), py = y - r * std::sin(a0 * kPi / 180);
    for (int i = 1; i <= n; ++i) {
        const double a = (a0 + (a1 - a0) * i / n) * kPi / 180;
        const double nx = x + r * std::cos(a), ny = y - r * std::sin(a);
        line(px, py, nx, ny, width, f);
        px = nx, py = ny;
    }
}

void Canvas::glow(double x, double y, double r, const Colour& c) {
    const int px1 = std::max(0, static_cast<int>(std::floor((x - r) * s_ + ox_)));
    const int py1 = std::max(0, static_cast<int>(std::floor((y - r) * s_ + oy_)));
    const int px2 = std::min(img_.width, static_cast<int>(std::ceil((x + r) * s_ + ox_)));
    const int py2 = std::min(img_.height, static_cast<int>(std::ceil((y + r) * s_ + oy_)));
    for (int py = py1; py < py2; ++py) {
        std::uint32_t* row = img_.row(py);
        for (int px = px1; px < px2; ++px) {
            const double u = (px + 0.5 - ox_) / s_, v = (py + 0.5 - oy_) / s_;
            const double t = 1 - len(u - x, v - y) / r;
            if (t <= 0) continue;
            // The square makes the light fall quickly: halfway to the rim the coverage is 0.25. It
            // reaches zero at the rim, so the box needs no margin.
            row[px] = over(premultiplied(c, t * t), row[px]);
        }
    }
}

std::uint64_t hash_name(const char* name) {
    std::uint64_t h = 1469598103934665603ull;
    // The cast keeps bytes above 127 from spreading their sign over the upper bits; the product
    // wraps at 64 bits.
    for (const char* p = name; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    return h;
}

}  // namespace render
