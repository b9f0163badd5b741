/*
 * Renders a frame list in software by mapping backwards, from screen pixels to picture pixels. The
 * target is first cleared to opaque black, then the draws are applied in list order, so later ones
 * land on top of earlier ones. Each draw projects its picture's corners to find the screen
 * rectangle it can touch, then takes every pixel centre in it back into the picture, samples the
 * tile there, tints the sample and blends it. Colours stay premultiplied throughout.
 */
#include "render/soft_draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace render {

namespace {

// A premultiplied sample between pixels; outside the tile, clear.
std::uint32_t bilinear(const Image& im, double fx, double fy) {
    // Floor rather than a plain cast, which rounds toward zero: -0.3 must give pixel -1 with
    // weight 0.7, not pixel 0 with weight -0.3.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const double tx = fx - x0, ty = fy - y0;
    auto px = [&](int x, int y) -> std::uint32_t {
        return (x < 0 || y < 0 || x >= im.width || y >= im.height) ? 0u : im.at(x, y);
    };
    const std::uint32_t a = px(x0, y0), b = px(x0 + 1, y0), c = px(x0, y0 + 1), d = px(x0 + 1, y0 + 1);
    if ((a | b | c | d) == 0) return 0;
    const double wa = (1 - tx) * (1 - ty), wb = tx * (1 - ty), wc = (1 - tx) * ty, wd = tx * ty;
    auto ch = [&](int shift) {
        const double v =
            (a >> shift & 255u) * wa + (b >> shift & 255u) * wb + (c >> shift & 255u) * wc + (d >> shift & 255u) * wd;
        return std::clamp(static_cast<int>(v + 0.5), 0, 255);
    };
    // The channels are rounded separately, so each colour is capped at alpha to keep the result
    // valid as premultiplied.
    const int al = ch(24);
    return pack(std::min(ch(0), al), std::min(ch(8), al), std::min(ch(16), al), al);
}

void draw_one(const Draw& d, const Picture& p, const Image& tile, double k, Image& out) {
    // The mapping back divides by both scales and by the pixel densities, so none of these may be
    // zero.
    if (d.sx == 0 || d.sy == 0 || p.w == 0 || p.h == 0) return;
    const double th = std::fmod(d.rotation, 360.0) * std::numbers::pi / 180, c = std::cos(th), s = std::sin(th);
    // Picture units to screen units, and back.
    auto to_screen = [&](double u, double v) {
        const double a = (u - p.anchor_x) * d.sx, b = (v - p.anchor_y) * d.sy;
        return std::pair{(d.x + a * c + b * s) * k, (d.y - a * s + b * c) * k};
    };
    // std::min and std::max keep their first argument when the second is NaN, so an axis with only
    // NaN corners leaves these bounds inverted.
    double x0 = 1e30, y0 = 1e30, x1 = -1e30, y1 = -1e30;
    for (const auto& [u, v] : {std::pair{0.0, 0.0}, {p.width, 0.0}, {0.0, p.height}, {p.width, p.height}}) {
        const auto [X, Y] = to_screen(u, v);
        x0 = std::min(x0, X), x1 = std::max(x1, X), y0 = std::min(y0, Y), y1 = std::max(y1, Y);
    }
    if (!(x0 <= x1) || !(y0 <= y1)) return;  // a corner that is not a number
    // Clamped to the frame before the conversion, so that any size stays defined.
    auto within = [](double v, int size) { return std::clamp(v, -1.0, size + 1.0); };
    const int X0 = std::max(0, static_cast<int>(std::floor(within(x0, out.width)))),
              X1 = std::min(out.width, static_cast<int>(std::ceil(within(x1, out.width))));
    const int Y0 = std::max(0, static_cast<int>(std::floor(within(y0, out.height)))),
              Y1 = std::min(out.height, static_cast<int>(std::ceil(within(y1, out.height))));
    const double px_per_u = p.w / static_cast<double>(p.width), px_per_v = p.h / static_cast<double>(p.height);
    const int tr = d.r, tg = d.g, tb = d.b;
    const double opacity = std::clamp(static_cast<double>(d.alpha), 0.0, 1.0);
    for (int Y = Y0; Y < Y1; ++Y) {
        std::uint32_t* row = out.row(Y);
        for (int X = X0; X < X1; ++X) {
            const double dx = (X + 0.5) / k - d.x, dy = (Y + 0.5) / k - d.y;
            // The inverse of the rotation in to_screen; the two must change together.
            const double a = dx * c - dy * s, b = dx * s + dy * c;
            const double u = a / d.sx + p.anchor_x, v = b / d.sy + p.anchor_y;
            if (u < -0.5 / px_per_u || v < -0.5 / px_per_v || u > p.width + 0.5 / px_per_u ||
                v > p.height + 0.5 / px_per_v)
                continue;
            // Samples sit at pixel centres: half a tile pixel into the picture gives exactly kPad,
            // its first pixel past the padding.
            std::uint32_t src = bilinear(tile, Atlas::kPad + u * px_per_u - 0.5, Atlas::kPad + v * px_per_v - 0.5);
            if (!src) continue;
            const int sa = static_cast<int>(alpha(src) * opacity + 0.5);
            // Opacity scales colour as well as alpha because the sample is premultiplied: 200 with
            // tint 128 at opacity 0.5 gives 50.
            auto mod = [&](int ch, int tint) { return static_cast<int>(ch * tint / 255.0 * opacity + 0.5); };
            const int sr = mod(red(src), tr), sg = mod(green(src), tg), sb = mod(blue(src), tb);
            // Additive light saturates at 255 and keeps the destination's alpha, so the frame
            // stays opaque.
            if (d.blend == Blend::add) {
                const std::uint32_t dst = row[X];
                row[X] = pack(std::min(255, red(dst) + sr), std::min(255, green(dst) + sg),
                              std::min(255, blue(dst) + sb), alpha(dst));
            } else {
                row[X] = over(pack(std::min(sr, sa), std::min(sg, sa), std::min(sb, sa), sa), row[X]);
            }
        }
    }
}

}  // namespace

void draw_frame(const FrameList& frame, const Atlas& atlas, Image& out) {
    std::fill(out.pixels.begin(), out.pixels.end(), opaque(0, 0, 0));
    // One scale serves both axes, so the image's height has to follow the screen's proportions.
    const double k = out.width / kScreenWidth;
    for (const Draw& d : frame.draws) {
        if (d.picture < 0 || static_cast<size_t>(d.picture) >= atlas.size() || d.alpha <= 0) continue;
        const Picture& p = atlas.picture(d.picture);
        if (p.page < 0) continue;
        draw_one(d, p, atlas.tile(d.picture), k, out);
    }
}

}  // namespace render
