/*
 * Turns shapes given in picture units into antialiased pixels. Circles, limbs, polygons and their
 * like become a signed distance, negative inside, which a shared row loop scales to pixels and
 * turns into coverage; the fill's colour is premultiplied by it and blended over the row. The
 * skyline and the glow run loops of their own. A unit maps to a pixel as unit * s_ + offset,
 * sampled at pixel centres, and each call blends at once, so drawing order matters.
 */
#include "assets/paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace assets {

using render::over;
using render::pack;

namespace {
inline double len(double x, double y) { return std::sqrt(x * x + y * y); }
constexpr double kPi = std::numbers::pi;

double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }

// Coverage scales alpha first and the channels are multiplied by the result, so none can exceed
// alpha. White at alpha 0.5 and coverage 0.5 gives a = 0.25, and all four bytes become 64.
std::uint32_t premultiplied(const Colour& c, double coverage) {
    const double a = clamp01(c.a * coverage);
    const auto ch = [&](double v) { return static_cast<int>(clamp01(v) * a * 255.0 + 0.5); };
    return pack(ch(c.r), ch(c.g), ch(c.b), static_cast<int>(a * 255.0 + 0.5));
}
}  // namespace

// t is not clamped: 0 gives a, 1 gives b, and values outside run on past them. Alpha is mixed too.
Colour mix(const Colour& a, const Colour& b, double t) {
    const auto m = [&](double x, double y) { return x + (y - x) * t; };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}
Colour with_alpha(const Colour& c, double a) { return {c.r, c.g, c.b, a}; }
Colour lighten(const Colour& c, double t) { return mix(c, Colour{1, 1, 1, c.a}, t); }
Colour darken(const Colour& c, double t) { return mix(c, Colour{0, 0, 0, c.a}, t); }

Colour Fill::at(double x, double y) const {
    if (!gradient) return from;
    const double dx = x1 - x0, dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    // The point's place along the gradient line, held at the end colours beyond it. From (0, 0) to
    // (0, 100), y = 25 gives 2500 / 10000 = 0.25. Coinciding ends give 0 instead of a division by
    // zero.
    const double t = len2 > 0 ? clamp01(((x - x0) * dx + (y - y0) * dy) / len2) : 0;
    return mix(from, to, t);
}

// Tests every pixel of the box, for shapes that have no row bounds. sdf takes picture units and
// must answer in them, as the scaling to pixels happens here.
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
        const double v = (py + 0.5 - oy_) / s_;
        for (int px = px1; px < px2; ++px) {
            const double u = (px + 0.5 - ox_) / s_;
            const double d = sdf(u, v) * s_;
            if (d >= 0.5) continue;
            // The edge is a ramp one pixel wide, centred on the outline: d = 0.3 covers 0.2, d = 0
            // covers half and d = -0.2 covers 0.7.
            const double cov = d <= -0.5 ? 1.0 : 0.5 - d;
            const std::uint32_t src = (!f.gradient && cov >= 1.0) ? solid : premultiplied(f.at(u, v), cov);
            row[px] = over(src, row[px]);
        }
    }
}

// Like fill, but span narrows each row: false skips it, otherwise lo to hi must hold all the shape
// can touch, and inner_lo to inner_hi only what is fully covered. A narrower outer range would cut
// the shape off; a wider inner one would harden its edge.
template <class Sdf, class Span>
void Canvas::fill_spans(double x1, double y1, double x2, double y2, const Fill& f, Sdf sdf, Span span) {
    const int py1 = std::max(0, static_cast<int>(std::floor(y1 * s_ + oy_)) - 1);
    const int py2 = std::min(img_.height, static_cast<int>(std::ceil(y2 * s_ + oy_)) + 1);
    const int bx1 = std::max(0, static_cast<int>(std::floor(x1 * s_ + ox_)) - 1);
    const int bx2 = std::min(img_.width, static_cast<int>(std::ceil(x2 * s_ + ox_)) + 1);
    const std::uint32_t solid = premultiplied(f.from, 1.0);
    const double margin = 1.0 / s_;  // one pixel, for the antialiased edge
    for (int py = py1; py < py2; ++py) {
        const double v = (py + 0.5 - oy_) / s_;
        // The inner range starts out empty (1 to 0), so a span that leaves it alone sends every
        // pixel through sdf.
        double lo = 0, hi = 0, inner_lo = 1, inner_hi = 0;
        if (!span(v, lo, hi, inner_lo, inner_hi)) continue;
        const int px1 = std::max(bx1, static_cast<int>(std::floor((lo - margin) * s_ + ox_)));
        const int px2 = std::min(bx2, static_cast<int>(std::ceil((hi + margin) * s_ + ox_)));
        // Pixel columns whose centres lie inside the wholly covered part.
        const int ix1 = static_cast<int>(std::ceil(inner_lo * s_ + ox_ - 0.5));
        // Inclusive, unlike px2. Both ends round inwards, keeping partly covered pixels out.
        const int ix2 = static_cast<int>(std::floor(inner_hi * s_ + ox_ - 0.5));
        std::uint32_t* row = img_.row(py);
        const double step = 1 / s_;
        for (int px = px1; px < px2; ++px) {
            if (px >= ix1 && px <= ix2 && !f.gradient) {
                row[px] = over(solid, row[px]);
                continue;
            }
            const double u = (px + 0.5 - ox_) * step;
            if (px >= ix1 && px <= ix2) {
                row[px] = over(f.gradient ? premultiplied(f.at(u, v), 1.0) : solid, row[px]);
                continue;
            }
            const double d = sdf(u, v) * s_;
            if (d >= 0.5) continue;
            const double cov = d <= -0.5 ? 1.0 : 0.5 - d;
            const std::uint32_t src = (!f.gradient && cov >= 1.0) ? solid : premultiplied(f.at(u, v), cov);
            row[px] = over(src, row[px]);
        }
    }
}

void Canvas::circle(double x, double y, double r, const Fill& f) {
    if (r <= 0) return;
    const double reach = r + 1.0 / s_, half_pixel = 0.5 / s_;
    fill_spans(
        x - r, y - r, x + r, y + r, f, [=](double u, double v) { return len(u - x, v - y) - r; },
        [=](double v, double& lo, double& hi, double& inner_lo, double& inner_hi) {
            const double dy = v - y, w2 = reach * reach - dy * dy;
            if (w2 <= 0) return false;
            const double w = std::sqrt(w2);
            lo = x - w, hi = x + w;
            // Half a pixel inside the outline is where the coverage ramp reaches 1. With r = 10 at
            // 2 pixels a unit, solid is 9.75 and reach 10.5, so on the middle row only the strips
            // between them need the distance.
            const double solid = r - half_pixel, i2 = solid * solid - dy * dy;
            if (solid > 0 && i2 > 0) {
                const double iw = std::sqrt(i2);
                inner_lo = x - iw, inner_hi = x + iw;
            }
            return true;
        });
}

// r is the middle of the band: r = 10 with width 4 covers 8 to 12. The inner range stays empty,
// because a solid run would paint over the hole.
void Canvas::ring(double x, double y, double r, double width, const Fill& f) {
    const double h = width / 2, R = r + h, reach = R + 1.0 / s_;
    fill_spans(
        x - R, y - R, x + R, y + R, f, [=](double u, double v) { return std::fabs(len(u - x, v - y) - r) - h; },
        [=](double v, double& lo, double& hi, double&, double&) {
            const double dy = v - y, w2 = reach * reach - dy * dy;
            if (w2 <= 0) return false;
            const double w = std::sqrt(w2);
            lo = x - w, hi = x + w;
            return true;
        });
}

void Canvas::ellipse(double x, double y, double rx, double ry, const Fill& f, double rotation_deg) {
    const double a = rotation_deg * kPi / 180, c = std::cos(a), s = std::sin(a);
    // The larger radius both ways makes a box that holds the ellipse at any rotation.
    const double R = std::max(rx, ry);
    const double k = std::min(rx, ry);
    fill(x - R, y - R, x + R, y + R, f, [=](double u, double v) {
        const double du = (u - x) * c + (v - y) * s, dv = -(u - x) * s + (v - y) * c;
        // q is 1 on the outline. Scaling by the shorter radius is exact along the short axis and
        // understates along the long one: with radii 20 and 10, a point 1 beyond the long end
        // gives 0.05 * 10 = 0.5.
        const double q = len(du / rx, dv / ry);
        return (q - 1) * k;  // close enough to a distance for soft edges
    });
}

void Canvas::limb(double x1, double y1, double r1, double x2, double y2, double r2, const Fill& f) {
    const double R = std::max(r1, r2);
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    const double reach = R + 1.0 / s_;
    fill_spans(
        std::min(x1, x2) - R, std::min(y1, y2) - R, std::max(x1, x2) + R, std::max(y1, y2) + R, f,
        [=](double u, double v) {
            // The nearest place on the centre line, clamped so that the ends come out round; the
            // radius runs from r1 to r2 with it. If the ends coincide, t stays 0 and r1 decides.
            const double t = len2 > 0 ? std::clamp(((u - x1) * dx + (v - y1) * dy) / len2, 0.0, 1.0) : 0;
            return len(u - (x1 + dx * t), v - (y1 + dy * t)) - (r1 + (r2 - r1) * t);
        },
        [=](double v, double& lo, double& hi, double&, double&) {
            // The part of the segment within reach of this row, widened by reach.
            double t0 = 0, t1 = 1;
            if (dy != 0) {
                // From y1 = 0 to y2 = 10 with reach 3, row v = 5 gives t from 0.2 to 0.8. A limb
                // running upwards gives them reversed, hence the swap.
                t0 = (v - reach - y1) / dy, t1 = (v + reach - y1) / dy;
                if (t0 > t1) std::swap(t0, t1);
                t0 = std::max(t0, 0.0), t1 = std::min(t1, 1.0);
                if (t0 > t1) return false;
            } else if (std::fabs(v - y1) > reach) {
                return false;
            }
            const double xa = x1 + dx * t0, xb = x1 + dx * t1;
            lo = std::min(xa, xb) - reach, hi = std::max(xa, xb) + reach;
            return true;
        });
}

void Canvas::rect(double x1, double y1, double x2, double y2, const Fill& f, double radius) {
    const double cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    // The box is shrunk by radius here and grown again by subtracting it from the distance. For a
    // 10 by 10 box with radius 2 the half size is 3: the middle of a side gives 2 - 2 = 0, on the
    // outline, and the square corner 2.83 - 2 = 0.83, outside.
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
    fill(x1, y1, x2, y2, f, [&](double u, double v) {
        double d2 = 1e300;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included without
        // repeating the first point.
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
            const double ex = p[j].x - p[i].x, ey = p[j].y - p[i].y;
            const double wx = u - p[i].x, wy = v - p[i].y;
            const double len2 = ex * ex + ey * ey;
            const double t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0, 1.0) : 0;
            const double bx = wx - ex * t, by = wy - ey * t;
            d2 = std::min(d2, bx * bx + by * by);
            // Flips at each edge crossed by a ray to the right, so either winding works and doubly
            // enclosed areas become holes. The lopsided > test counts a shared corner once and
            // leaves out level edges, which would divide by zero.
            if ((p[i].y > v) != (p[j].y > v) && u < (p[j].x - p[i].x) * (v - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                inside = !inside;
        }
        const double d = std::sqrt(d2);
        return inside ? -d : d;
    });
}

// Angles are in degrees, counter-clockwise from the right, since y is subtracted. A bar spans
// about 6 degrees: 25 to 155 gives 130 / 6, so 21 bars.
void Canvas::arc(double x, double y, double r, double width, double a0, double a1, const Fill& f) {
    // Drawn as a chain of short bars, which gives round ends.
    const int n = std::max(2, static_cast<int>(std::fabs(a1 - a0) / 6));
    double px = x + r * std::cos(a0 * kPi / 180), py = y - r * std::sin(a0 * kPi / 180);
    for (int i = 1; i <= n; ++i) {
        const double a = (a0 + (a1 - a0) * i / n) * kPi / 180;
        const double nx = x + r * std::cos(a), ny = y - r * std::sin(a);
        line(px, py, nx, ny, width, f);
        px = nx, py = ny;
    }
}

// The points must run from left to right: the first and last alone set the columns, and seg only
// moves forward.
void Canvas::skyline(const std::vector<Point>& top, double bottom, const Fill& f) {
    if (top.size() < 2) return;
    const int px1 = std::max(0, static_cast<int>(std::floor(top.front().x * s_ + ox_)));
    const int px2 = std::min(img_.width, static_cast<int>(std::ceil(top.back().x * s_ + ox_)));
    const int pyb = std::min(img_.height, static_cast<int>(std::ceil(bottom * s_ + oy_)));
    size_t seg = 0;
    for (int px = px1; px < px2; ++px) {
        const double u = (px + 0.5 - ox_) / s_;
        while (seg + 2 < top.size() && top[seg + 1].x < u) ++seg;
        const Point a = top[seg], b = top[seg + 1];
        const double t = b.x > a.x ? clamp01((u - a.x) / (b.x - a.x)) : 0;
        const double edge = (a.y + (b.y - a.y) * t) * s_ + oy_;  // pixel row of the skyline
        for (int py = std::max(0, static_cast<int>(std::floor(edge))); py < pyb; ++py) {
            // An edge at 10.3 covers row 10 by 0.7 and row 11 fully.
            const double cov = clamp01(py + 1 - edge);
            const double v = (py + 0.5 - oy_) / s_;
            std::uint32_t* pixel = img_.row(py) + px;
            *pixel = over(premultiplied(f.at(u, v), cov), *pixel);
        }
    }
}

void Canvas::glow(double x, double y, double r, const Colour& c) {
    const int px1 = std::max(0, static_cast<int>(std::floor((x - r) * s_ + ox_)));
    const int py1 = std::max(0, static_cast<int>(std::floor((y - r) * s_ + oy_)));
    const int px2 = std::min(img_.width, static_cast<int>(std::ceil((x + r) * s_ + ox_)));
    const int py2 = std::min(img_.height, static_cast<int>(std::ceil((y + r) * s_ + oy_)));
    // Must come before the division by r * r below.
    if (r <= 0) return;
    // Premultiplied channels once; per pixel only the falloff (1 - d/r)^2, read
    // from a table by the squared distance so that no square root is taken.
    constexpr int kSteps = 1024;
    // Built on the first call and shared by later ones. The index is (d/r)^2 * 1024, so halfway
    // out reads entry 256, which holds (1 - 0.5)^2 = 0.25.
    static const std::vector<float> falloff = [] {
        std::vector<float> t(kSteps + 1);
        for (int i = 0; i <= kSteps; ++i) {
            const double q = 1 - std::sqrt(static_cast<double>(i) / kSteps);
            t[static_cast<size_t>(i)] = static_cast<float>(q * q);
        }
        return t;
    }();
    const double ca = clamp01(c.a);
    const double cr = clamp01(c.r) * ca * 255, cg = clamp01(c.g) * ca * 255, cb = clamp01(c.b) * ca * 255;
    const double scale_q = kSteps / (r * r);
    for (int py = py1; py < py2; ++py) {
        std::uint32_t* row = img_.row(py);
        const double v = (py + 0.5 - oy_) / s_, dy = v - y;
        const double w2 = r * r - dy * dy;
        if (w2 <= 0) continue;
        const double w = std::sqrt(w2);
        const int sx1 = std::max(px1, static_cast<int>(std::floor((x - w) * s_ + ox_)));
        const int sx2 = std::min(px2, static_cast<int>(std::ceil((x + w) * s_ + ox_)));
        const double dy2 = dy * dy, step = 1 / s_;
        double du = (sx1 + 0.5 - ox_) * step - x;
        for (int px = sx1; px < sx2; ++px, du += step) {
            const int q = static_cast<int>((du * du + dy2) * scale_q);
            // The row's ends are rounded outwards, so a pixel centre there can lie beyond r, past
            // the table's useful range.
            if (q >= kSteps) continue;
            const double k = falloff[static_cast<size_t>(q)];
            const int a = static_cast<int>(ca * k * 255 + 0.5);
            if (a == 0) continue;
            row[px] = over(
                pack(static_cast<int>(cr * k + 0.5), static_cast<int>(cg * k + 0.5), static_cast<int>(cb * k + 0.5), a),
                row[px]);
        }
    }
}

// Each byte is mixed in by XOR and a multiplication that wraps at 64 bits, so the order of letters
// counts. The boulder's random outline is seeded from this, so a changed constant would reshape
// it. The cast gives bytes above 127 one value whether char is signed or not. The name must be
// non-null and zero-terminated; an empty one returns the starting value.
std::uint64_t hash_name(const char* name) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char* p = name; *p; ++p) h = (h ^ static_cast<unsigned char>(*p)) * 1099511628211ull;
    return h;
}

}  // namespace assets
