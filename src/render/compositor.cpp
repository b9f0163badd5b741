/*
 * Paints a whole game frame into an Image by running the draw list over a backdrop. The backdrop
 * works at two levels: sky, hill strips and grass are painted once and kept until the frame size,
 * palette or kind of scene changes, and the scrolled result is kept for the next frame with the
 * same view. Commands then go on top in list order, with room commands placed through the view
 * rectangle and GUI ones from the frame's corner. Pixels are premultiplied throughout, so a zero
 * pixel is fully transparent and is skipped. scene_of supplies what the draw list lacks: the
 * room's kind, ground line and palette.
 */
#include "render/compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "runtime/world.h"

namespace render {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Rounds down for negatives too: -0.5 gives -1, where a plain cast would give 0 and fold two
// pixels into one at the left and top edges.
int ifloor(double v) { return static_cast<int>(std::floor(v)); }

// Multiplies a premultiplied pixel by a tint (0..255 each) and an alpha (0..256).
std::uint32_t modulate(std::uint32_t p, int tr, int tg, int tb, int a256) {
    // Each step truncates, tint first and then alpha: red 200 with tint 128 gives 100, and a256 of
    // 128 halves that to 50. An a256 of 256 leaves the value as it is, which is why alpha runs to
    // 256 and not 255.
    const int r = red(p) * tr / 255 * a256 >> 8;
    const int g = green(p) * tg / 255 * a256 >> 8;
    const int b = blue(p) * tb / 255 * a256 >> 8;
    // Alpha is scaled by a256 but not by the tint, so the colour channels stay at or below alpha
    // and the pixel remains premultiplied.
    return pack(r, g, b, alpha(p) * a256 >> 8);
}

// Samples between four neighbouring pixels. Whole values of fx and fy fall exactly on a pixel, and
// neighbours outside the image count as transparent, so a rotated sprite's border fades out rather
// than ending in steps.
std::uint32_t bilinear(const Image& im, double fx, double fy) {
    const int x0 = ifloor(fx), y0 = ifloor(fy);
    const double tx = fx - x0, ty = fy - y0;
    auto px = [&](int x, int y) -> std::uint32_t {
        return (x < 0 || y < 0 || x >= im.width || y >= im.height) ? 0u : im.at(x, y);
    };
    const std::uint32_t a = px(x0, y0), b = px(x0 + 1, y0), c = px(x0, y0 + 1), d = px(x0 + 1, y0 + 1);
    if ((a | b | c | d) == 0) return 0;
    // Weights in 256ths. The first three truncate and the last takes the remainder, so the sum is
    // exactly 256 and an even area keeps its value: tx = ty = 0.5 gives 64 for each of the four.
    const int wa = static_cast<int>((1 - tx) * (1 - ty) * 256), wb = static_cast<int>(tx * (1 - ty) * 256);
    const int wc = static_cast<int>((1 - tx) * ty * 256), wd = 256 - wa - wb - wc;
    auto ch = [&](int shift) {
        const int v = (static_cast<int>(a >> shift & 255u) * wa + static_cast<int>(b >> shift & 255u) * wb +
                       static_cast<int>(c >> shift & 255u) * wc + static_cast<int>(d >> shift & 255u) * wd) >>
                      8;
        return std::clamp(v, 0, 255);
    };
    const int al = ch(24);
    // Colour is capped at alpha to keep the pixel premultiplied, as over() blends it next.
    return pack(std::min(ch(0), al), std::min(ch(8), al), std::min(ch(16), al), al);
}

// Colours of one landscape: the sky gradient, the moon and its glow, the three hill strips from
// far to near, then the soil gradient and the grass.
struct Palette {
    Colour sky_top, sky_low, glow, far, mid, near, ground_top, ground_low, grass;
};

Palette palette(int which) {
    switch (which) {
        case 1:
            return {rgb(4, 8, 26),   rgb(46, 78, 128), rgb(200, 220, 255), rgb(34, 48, 84), rgb(18, 26, 48),
                    rgb(12, 16, 30), rgb(26, 30, 40),  rgb(8, 9, 14),      rgb(40, 60, 70)};
        case 2:
            return {rgb(26, 4, 10), rgb(214, 70, 34), rgb(255, 200, 120), rgb(86, 24, 30), rgb(48, 12, 18),
                    rgb(26, 8, 12), rgb(40, 20, 18),  rgb(12, 5, 6),      rgb(90, 40, 20)};
        // Palette 0, and the fallback for any other number.
        default:
            return {rgb(22, 16, 50), rgb(236, 128, 92), rgb(255, 220, 170), rgb(84, 50, 96), rgb(46, 28, 62),
                    rgb(26, 16, 36), rgb(36, 26, 40),   rgb(10, 8, 14),     rgb(52, 58, 50)};
    }
}
// What a screen shows behind its buttons, by room: the menu a moon over a
// sword, the game over a blade left standing in the ground under a red moon,
// the exit a moon setting behind the hills.
void screen_scenery(Canvas& c, const std::string& room) {
    // Two ridges of 51 points, 20 units apart, on the 1000 by 700 field that screens are drawn in.
    // The near ridge comes second and overlaps the far one.
    auto hills = [&](const Colour& far, const Colour& near) {
        std::vector<Point> a, b;
        for (int i = 0; i <= 50; ++i) {
            const double t = i / 50.0;
            a.push_back({1000 * t, 560 - 40 * std::sin(t * 8 + 0.5) - 20 * std::sin(t * 21)});
            b.push_back({1000 * t, 625 - 22 * std::sin(t * 5 + 2) - 10 * std::sin(t * 17)});
        }
        c.skyline(a, 700, far);
        c.skyline(b, 700, near);
    };
    // A sword standing on its point at (x, foot), with the guard len units up the blade. Tilt is
    // in radians from upright, positive to the right; the guard runs at right angles to the blade
    // and the grip goes on 36 units past it.
    auto blade = [&](double x, double foot, double len, double tilt, const Colour& edge) {
        const double tx = x + std::sin(tilt) * len, ty = foot - std::cos(tilt) * len;
        c.limb(x, foot, 3, tx, ty, 9, Fill(rgb(210, 218, 236), x, foot, rgb(120, 130, 160), tx, ty));
        c.line(tx - 24 * std::cos(tilt), ty - 24 * std::sin(tilt), tx + 24 * std::cos(tilt), ty + 24 * std::sin(tilt),
               7, edge);
        const double gx = tx + std::sin(tilt) * 36, gy = ty - std::cos(tilt) * 36;
        c.line(tx, ty, gx, gy, 8, rgb(60, 40, 34));
        c.circle(gx, gy, 7, edge);
    };
    if (room == "roommeno") {
        c.glow(500, 350, 300, rgb(255, 200, 150, 0.12));
        c.circle(500, 350, 230, rgb(255, 220, 180, 0.06));
        // The two swords lean towards each other: the right one stands at x 830 and its guard lies
        // near x 735, the left one mirrors it from 170 to about 265.
        for (double side : {-1.0, 1.0}) blade(500 + side * 330, 660, 320, -side * 0.3, rgb(170, 140, 70));
        // Drawn after the blades so that the hills hide their points: the near ridge never drops
        // past y 657, and the blades stand at 660.
        hills(rgb(30, 20, 44), rgb(16, 10, 24));
    } else if (room == "roomload") {
        c.glow(500, 120, 200, rgb(255, 210, 160, 0.18));
        hills(rgb(30, 20, 44), rgb(16, 10, 24));
    } else if (room == "roomexit") {
        c.glow(500, 560, 330, rgb(255, 170, 120, 0.3));
        c.circle(500, 560, 120, Fill(rgb(255, 220, 180, 0.9), 500, 440, rgb(230, 120, 90, 0.9), 500, 680));
        hills(rgb(44, 24, 50), rgb(14, 8, 20));
    } else if (room == "roomgameover") {
        c.rect(0, 0, 1000, 700, Fill(rgb(60, 6, 14, 0.85), 0, 0, rgb(6, 2, 4, 0.9), 0, 700));
        c.glow(500, 250, 260, rgb(255, 40, 30, 0.3));
        c.circle(500, 250, 110, Fill(rgb(230, 70, 50), 460, 170, rgb(120, 16, 20), 540, 360));
        blade(470, 660, 250, 0.18, rgb(150, 120, 60));
        hills(rgb(34, 8, 12), rgb(10, 3, 5));
        // The hero's red scarf, caught on the hilt and stirring.
        c.limb(488, 420, 5, 540, 446, 3, rgb(178, 26, 38));
        c.limb(540, 446, 3, 590, 436, 1, rgb(140, 20, 30));
    }
}
}  // namespace

// Gathers the backdrop's inputs from the world. A room counts as a landscape if it has a hero,
// alive or dead, or is larger than one 1000 by 700 view; the others are drawn as screens.
Scene scene_of(const rt::World& world) {
    Scene s;
    s.room = world.room_name();
    s.room_width = world.room_width();
    s.room_height = world.room_height();
    // The ground line lies under the hero's feet; after his death, under his body.
    rt::World& w = const_cast<rt::World&>(world);
    const rt::Instance* hero = w.first("saia1o");
    if (!hero) hero = w.first("samargo");
    s.landscape = hero != nullptr || s.room_width > 1000 || s.room_height > 700;
    // Measured from ystart and not the current position, so the ground stays put while the hero
    // jumps. With no hero it lies 100 units above the room's bottom, which is 600 in a room 700
    // high.
    s.ground_y = hero ? hero->ystart + 80 : s.room_height - 100;
    // Later rooms of the list get colder, then redder skies.
    int number = 0;
    // Joins the digits of the name into one number, wherever they stand; a name without digits
    // gives 0. For example, a name ending in 12 gives palette 1, since 9 to 15 is the second range
    // and 16 upwards the third.
    for (char ch : s.room)
        if (ch >= '0' && ch <= '9') number = number * 10 + (ch - '0');
    s.palette = number >= 16 ? 2 : number >= 9 ? 1 : 0;
    return s;
}

// ---- backdrop -----------------------------------------------------------------

void Compositor::backdrop(const rt::DrawList& list, const Scene& scene, Image& out) {
    const double s = out.width / 1000.0;  // pixels per unit at the normal view size
    // Rebuilds the cached layers when something they were painted from has changed. The room's
    // name counts for screens alone, so moving between landscapes of the same palette and size
    // repaints nothing here.
    if (s != cached_scale_ || scene.palette != cached_palette_ || scene.landscape != cached_landscape_ ||
        out.width != cached_w_ || out.height != cached_h_ || (!scene.landscape && scene.room != cached_room_)) {
        cached_scale_ = s, cached_palette_ = scene.palette, cached_landscape_ = scene.landscape;
        cached_room_ = scene.room;
        cached_w_ = out.width, cached_h_ = out.height;
        const Palette p = palette(scene.palette);
        sky_.resize(out.width, out.height);
        // The strips belong to the former scale or palette, and new ones are appended below;
        // without this they would pile up.
        strips_.clear();
        Canvas sky(sky_, s);
        if (!scene.landscape) {
            // A screen: a dark field lit from the middle.
            sky.rect(0, 0, 1000, 700, Fill(rgb(34, 26, 54), 0, 0, rgb(8, 6, 16), 0, 700));
            sky.glow(500, 330, 520, with_alpha(rgb(90, 60, 120), 0.55));
            sky.glow(500, 360, 260, with_alpha(rgb(160, 90, 110), 0.25));
            screen_scenery(sky, scene.room);
        } else {
            sky.rect(0, 0, 1000, 700, Fill(p.sky_top, 0, 0, p.sky_low, 0, 640));
            // A fixed seed for each palette, with positions in units and not pixels, so a rebuild
            // at another size puts the stars in the same places.
            ArtRandom r(7 + static_cast<std::uint64_t>(scene.palette));
            for (int i = 0; i < 90; ++i) {
                const double x = r.range(0, 1000), y = r.range(0, 360), b = r.next();
                // One random value sets both size and brightness, so larger stars are brighter,
                // and they fade towards the horizon. With b = 0.5 at y = 200 the radius is 1.15
                // and the alpha 0.25 + 0.6 * 0.5 * 0.5 = 0.4.
                sky.circle(x, y, 0.6 + b * 1.1, with_alpha(rgb(255, 250, 235), 0.25 + 0.6 * b * (1 - y / 400)));
            }
            sky.glow(760, 150, 150, with_alpha(p.glow, 0.35));
            sky.circle(760, 150, 46, Fill(lighten(p.glow, 0.6), 740, 120, p.glow, 780, 190));
            sky.circle(776, 140, 9, with_alpha(darken(p.glow, 0.2), 0.5));
            sky.circle(748, 168, 6, with_alpha(darken(p.glow, 0.2), 0.4));
            // Far mountains, hills with pines, and a near line of trees: each strip
            // tiles across its width, so any scroll shows a seamless line.
            const double tw = 1600;
            // Recipe of one strip, in units. Parallax is the share of the view's sideways movement
            // that the strip follows, lift raises its foot, and amp flattens the ridge as it goes
            // below 1.
            struct StripStyle {
                double height, parallax, lift;
                Colour top, base;
                int trees;
                double amp;
            };
            // Ordered from back to front, which is also the order of painting later. Nearer strips
            // scroll faster and sit lower.
            const StripStyle styles[] = {
                {300, 0.12, 120, lighten(p.far, 0.18), p.far, 0, 1.0},
                {220, 0.3, 60, lighten(p.mid, 0.08), p.mid, 26, 0.55},
                {170, 0.55, 0, mix(p.near, p.sky_low, 0.18), mix(p.near, p.sky_low, 0.12), 40, 0.3},
            };
            int layer = 0;
            for (const StripStyle& style : styles) {
                Strip st;
                st.parallax = style.parallax, st.lift = style.lift;
                st.image.resize(static_cast<int>(std::lround(tw * s)), static_cast<int>(std::ceil(style.height * s)));
                Canvas c(st.image, s);
                ArtRandom rr(100 + static_cast<std::uint64_t>(layer) * 31);
                double ph[4];
                for (double& v : ph) v = rr.range(0, 2 * kPi);
                // The ridge: a sum of whole waves across the strip, filled column by
                // column below it with an antialiased top pixel.
                auto ridge = [&](double x) {
                    const double t = 2 * kPi * x / tw;
                    const double y = 0.5 * std::sin(2 * t + ph[0]) + 0.3 * std::sin(5 * t + ph[1]) +
                                     0.15 * std::sin(11 * t + ph[2]) + 0.07 * std::sin(23 * t + ph[3]);
                    return style.height * (0.55 - 0.35 * y * style.amp);
                };
                // Samples of the ridge every 8 units, used to stand the pines on; the fill below
                // works from ridge() itself.
                std::vector<Point> poly;
                for (int i = 0; i <= 200; ++i) poly.push_back({tw * i / 200.0, ridge(tw * i / 200.0)});
                std::vector<std::uint32_t> column(static_cast<size_t>(st.image.height));
                for (int y = 0; y < st.image.height; ++y) {
                    // The top 15 percent keeps the top colour, then the mix runs to the base
                    // colour at the foot. In a strip 300 high it starts at 45 and is half way at
                    // 172.5.
                    const Colour col = mix(style.top, style.base,
                                           std::clamp((y / s - style.height * 0.15) / (style.height * 0.85), 0.0, 1.0));
                    column[static_cast<size_t>(y)] = opaque(
                        static_cast<int>(col.r * 255), static_cast<int>(col.g * 255), static_cast<int>(col.b * 255));
                }
                for (int x = 0; x < st.image.width; ++x) {
                    const double top = ridge((x + 0.5) / s) * s;
                    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
                    for (int y = y0; y < st.image.height; ++y) {
                        // The share of the pixel that lies below the ridge. With top = 10.3, row
                        // 10 is covered 0.7 and gets a scaled, partly transparent pixel; from row
                        // 11 on the cover is 1.
                        const double cover = std::clamp(y + 1 - top, 0.0, 1.0);
                        const std::uint32_t v = column[static_cast<size_t>(y)];
                        st.image.row(y)[x] = cover >= 1 ? v : scale_pixel(v, static_cast<std::uint32_t>(cover * 255));
                    }
                }
                for (int i = 0; i < style.trees; ++i) {  // pines, drawn twice across the seam
                    const double x = rr.range(0, tw), hgt = rr.range(40, 95) * (layer == 2 ? 1.3 : 0.8);
                    const double fx = x / tw * 200;
                    // Turns x into an index of the 201 samples: x = 804 gives 100.5 and so sample
                    // 100. The 12 units sink the foot into the hill, so a pine does not float
                    // where the ridge slopes.
                    const double base_y = poly[static_cast<size_t>(std::clamp(fx, 0.0, 200.0))].y + 12;
                    // A pine near one end needs its overhang at the other, so copies are tried one
                    // strip width to each side. The widest pine reaches about 47 units from its
                    // middle, so a copy skipped at 80 has nothing to show.
                    for (double off : {-tw, 0.0, tw}) {
                        const double cx = x + off;
                        if (cx < -80 || cx > tw + 80) continue;
                        // Three overlapping triangles, each lower and wider than the one before.
                        // The last ends 0.14 of the height above the foot, and the trunk starts at
                        // 0.2, so no gap shows between them.
                        for (int k = 0; k < 3; ++k) {
                            const double top = base_y - hgt + k * hgt * 0.22, w = hgt * (0.18 + 0.1 * k);
                            c.polygon({{cx, top}, {cx + w, top + hgt * 0.42}, {cx - w, top + hgt * 0.42}}, style.base);
                        }
                        c.rect(cx - 2.5, base_y - hgt * 0.2, cx + 2.5, style.height + 2, style.base);
                    }
                }
                // Has to follow all painting on the strip, as it records which rows ended up
                // opaque across the full width; those can be copied without blending.
                st.solid_row.resize(static_cast<size_t>(st.image.height));
                for (int y = 0; y < st.image.height; ++y) {
                    const std::uint32_t* row = st.image.row(y);
                    st.solid_row[static_cast<size_t>(y)] =
                        std::all_of(row, row + st.image.width, [](std::uint32_t v) { return alpha(v) == 255; });
                }
                strips_.push_back(std::move(st));
                ++layer;
            }
            // Grass along the ground line, tiling too.
            grass_.resize(static_cast<int>(std::lround(tw * s)), static_cast<int>(std::ceil(30 * s)));
            Canvas g(grass_, s);
            ArtRandom rg(55);
            // Row 19 of this picture is the ground line: the blades are rooted there, and the
            // later drawing lines it up with the ground. The soil starts one unit higher to cover
            // the roots.
            g.rect(0, 18, tw, 30, p.ground_top);
            for (int i = 0; i < 900; ++i) {
                const double x = rg.range(0, tw), h = rg.range(5, 17), lean = rg.range(-4, 4);
                const Colour col = mix(p.grass, p.ground_top, rg.next() * 0.6);
                // Wrapped like the pines. A blade leans at most 4 units, so one more than 10 units
                // outside the strip cannot reach into it.
                for (double off : {-tw, 0.0, tw}) {
                    if (x + off < -10 || x + off > tw + 10) continue;
                    g.limb(x + off, 19, 1.3, x + off + lean, 19 - h, 0.3, col);
                }
            }
        }
    }

    // The scrolled layers depend only on where the view stands: a frame drawn
    // between two steps, or with the view at rest, reuses the last one.
    const BackdropKey key{list.view_x, list.view_y, list.view_w, scene.ground_y, s};
    if (scene.landscape && composed_valid_ && key == composed_key_ && composed_.width == out.width &&
        composed_.height == out.height) {
        // A plain copy is enough because the sizes were just compared. Sprites are painted into
        // out and not into composed_, so the stored picture holds the backdrop alone.
        std::memcpy(out.pixels.data(), composed_.pixels.data(), out.pixels.size() * sizeof(std::uint32_t));
        return;
    }
    // Sky or screen field.
    std::memcpy(out.pixels.data(), sky_.pixels.data(), out.pixels.size() * sizeof(std::uint32_t));
    if (!scene.landscape) return;

    const Palette p = palette(scene.palette);
    // Differs from s when the view is zoomed: a frame 2000 wide showing 1600 units has k = 1.25,
    // while s stays 2. The strips keep scale s whatever the zoom; ground and grass follow k.
    const double k = out.width / list.view_w;  // pixels per room unit now
    const double ground = (scene.ground_y - list.view_y) * k;
    const double horizon = out.height * 0.86;
    for (size_t li = 0; li < strips_.size(); ++li) {
        const Strip& st = strips_[li];
        // How far a strip follows the ground up and down: 0.3, 0.55 and 0.8 from far to near, the
        // rest being held at the fixed horizon. If the ground moves down 100 pixels, the far strip
        // moves 30 and the near one 80.
        const double vp = 0.3 + 0.25 * static_cast<double>(li);
        const double bottom = ground * vp + horizon * (1 - vp) - st.lift * s;
        const int top = static_cast<int>(std::lround(bottom)) - st.image.height;
        const int w = st.image.width;
        int shift = static_cast<int>(std::lround(list.view_x * st.parallax * s)) % w;
        // The remainder keeps the sign of view_x, so a view left of zero needs this to get a valid
        // column: -30 in a strip 1600 wide becomes 1570.
        if (shift < 0) shift += w;
        // The bottom row lies below the ridge, so its first pixel is the plain foot colour. It
        // fills the frame beneath the strip, and nearer strips and the ground are then painted
        // over it.
        const std::uint32_t base = st.image.row(st.image.height - 1)[0];
        for (int y = std::max(0, top); y < out.height; ++y) {
            std::uint32_t* dst = out.row(y);
            const int sy = y - top;
            if (sy >= st.image.height) {  // below the strip: its foot colour
                std::fill(dst, dst + out.width, base);
                continue;
            }
            const std::uint32_t* src = st.image.row(sy);
            // An opaque row is copied in runs that restart at column 0 when the strip ends. With a
            // frame 1000 wide, a strip of 1600 and shift 900, that is 700 pixels and then 300.
            if (st.solid_row[static_cast<size_t>(sy)]) {
                int x = 0, sx = shift;
                while (x < out.width) {
                    const int n = std::min(out.width - x, w - sx);
                    std::memcpy(dst + x, src + sx, static_cast<size_t>(n) * sizeof(std::uint32_t));
                    x += n, sx = 0;
                }
            } else {
                // Rows that cross the ridge or the treetops are blended pixel by pixel, so what
                // lies behind shows through the gaps.
                for (int x = 0, sx = shift; x < out.width; ++x) {
                    const std::uint32_t v = src[sx];
                    if (v) dst[x] = over(v, dst[x]);
                    if (++sx == w) sx = 0;
                }
            }
        }
    }
    // The ground itself scrolls with the room.
    const int g0 = std::max(0, static_cast<int>(std::lround(ground)));
    for (int y = g0; y < out.height; ++y) {
        // Soil darkens over the first 260 units of depth and then stays at the low colour. The
        // clamp also covers the first row, which rounding can place slightly above the ground
        // line.
        const double t = std::clamp((y - ground) / (260 * k), 0.0, 1.0);
        const Colour c = mix(p.ground_top, p.ground_low, t);
        std::fill(out.row(y), out.row(y) + out.width,
                  opaque(static_cast<int>(c.r * 255), static_cast<int>(c.g * 255), static_cast<int>(c.b * 255)));
    }
    // The grass was painted at s pixels to a unit but is shown at k, so rows and columns are
    // resampled when the view is zoomed.
    const double gs = s / k;  // grass pixels per frame pixel
    const int gtop = static_cast<int>(std::lround(ground - 19 * k));
    const int gw = grass_.width;
    // Scratch space that keeps its memory between frames; every entry is written again below
    // before it is read.
    thread_local std::vector<int> gcols;
    gcols.resize(static_cast<size_t>(out.width));
    for (int x = 0; x < out.width; ++x) {
        // Frame column to room position to grass column, wrapped at the strip's width. There is no
        // parallax here, so the grass moves exactly with the room. The columns are the same for
        // each row and are worked out once.
        int sx = static_cast<int>((x / k + list.view_x) * s) % gw;
        gcols[static_cast<size_t>(x)] = sx < 0 ? sx + gw : sx;
    }
    // Runs to 11 units below the ground line, which with the 19 above makes up the strip's 30.
    for (int y = std::max(0, gtop); y < std::min(out.height, static_cast<int>(ground + 11 * k)); ++y) {
        const int sy = static_cast<int>((y - gtop) * gs);
        if (sy < 0 || sy >= grass_.height) continue;
        const std::uint32_t* src = grass_.row(sy);
        std::uint32_t* dst = out.row(y);
        for (int x = 0; x < out.width; ++x) {
            const std::uint32_t v = src[gcols[static_cast<size_t>(x)]];
            if (v) dst[x] = over(v, dst[x]);
        }
    }
    // Stored once every layer is in place and before any command is drawn. Screens returned
    // earlier and never get here.
    composed_ = out;
    composed_key_ = key;
    composed_valid_ = true;
}

// ---- commands -------------------------------------------------------------------

void Compositor::sprite(const rt::DrawCommand& c, double k, double ox, double oy, Image& out) {
    const Frame* f = bank_.frame(c.sprite, c.frame);
    // Zero scales have to stop here, since the mapping back divides by them. Negative ones pass
    // and mirror the picture.
    if (!f || f->image.empty() || c.alpha <= 0 || c.xscale == 0 || c.yscale == 0) return;
    const rt::SpriteDef& d = rt::sprite_def(c.sprite);
    const double ps = bank_.scale();
    const Image& im = f->image;
    const bool tinted = !(c.tint == rt::kWhite) || c.alpha < 1;
    const int tr = std::clamp(c.tint.r, 0, 255), tg = std::clamp(c.tint.g, 0, 255), tb = std::clamp(c.tint.b, 0, 255);
    const int a256 = static_cast<int>(std::clamp(c.alpha, 0.0, 1.0) * 256);
    const double px = (c.x - ox) * k, py = (c.y - oy) * k;  // origin on screen
    // Image corners relative to the origin, in sprite units.
    const double u0 = f->x / ps - d.origin_x, v0 = f->y / ps - d.origin_y;
    const double u1 = u0 + im.width / ps, v1 = v0 + im.height / ps;
    const double a = c.rotation * kPi / 180, ca = std::cos(a), sa = std::sin(a);
    // Scales first, then turns. As y grows downwards, a rotation of 90 takes a point on the right
    // of the origin to above it, so positive angles turn counterclockwise.
    auto to_screen = [&](double u, double v) {
        const double sx = u * c.xscale, sy = v * c.yscale;
        return Point{px + (sx * ca + sy * sa) * k, py + (-sx * sa + sy * ca) * k};
    };
    const Point q[4] = {to_screen(u0, v0), to_screen(u1, v0), to_screen(u0, v1), to_screen(u1, v1)};
    // Mirroring or turning can put any corner leftmost or topmost, so the bounds come from all
    // four.
    double bx0 = q[0].x, bx1 = q[0].x, by0 = q[0].y, by1 = q[0].y;
    for (const Point& p : q)
        bx0 = std::min(bx0, p.x), bx1 = std::max(bx1, p.x), by0 = std::min(by0, p.y), by1 = std::max(by1, p.y);
    // Clipped to the frame, with the upper bounds exclusive; the 1 keeps the last, partly touched
    // pixel.
    const int X0 = std::max(0, ifloor(bx0)), X1 = std::min(out.width, ifloor(bx1) + 1);
    const int Y0 = std::max(0, ifloor(by0)), Y1 = std::min(out.height, ifloor(by1) + 1);
    if (X0 >= X1 || Y0 >= Y1) return;

    if (c.rotation == 0) {
        // Axis-aligned: each output column and row maps to one image column and row.
        thread_local std::vector<int> cols;
        cols.resize(static_cast<size_t>(X1 - X0));
        for (int X = X0; X < X1; ++X) {
            // The inverse of to_screen for the pixel's centre. With k = 1, px = 100 and xscale =
            // -1, X = 105 gives u = -5.5, to the left of the origin in the image.
            const double u = ((X + 0.5 - px) / k) / c.xscale;
            cols[static_cast<size_t>(X - X0)] = ifloor((u + d.origin_x) * ps) - f->x;
        }
        for (int Y = Y0; Y < Y1; ++Y) {
            const double v = ((Y + 0.5 - py) / k) / c.yscale;
            const int iy = ifloor((v + d.origin_y) * ps) - f->y;
            // The box is rounded outwards, so its border rows can fall just outside the image;
            // columns are checked the same way below.
            if (iy < 0 || iy >= im.height) continue;
            const std::uint32_t* src = im.row(iy);
            std::uint32_t* dst = out.row(Y);
            for (int X = X0; X < X1; ++X) {
                const int ix = cols[static_cast<size_t>(X - X0)];
                if (ix < 0 || ix >= im.width) continue;
                std::uint32_t s = src[ix];
                if (!s) continue;
                if (tinted) s = modulate(s, tr, tg, tb, a256);
                dst[X] = over(s, dst[X]);
            }
        }
        return;
    }
    for (int Y = Y0; Y < Y1; ++Y) {
        std::uint32_t* dst = out.row(Y);
        for (int X = X0; X < X1; ++X) {
            const double rx = (X + 0.5 - px) / k, ry = (Y + 0.5 - py) / k;
            // Undoes the turn of to_screen with the opposite rotation; the next line undoes the
            // scale. The order matters when xscale and yscale differ.
            const double sx = rx * ca - ry * sa, sy = rx * sa + ry * ca;
            const double u = sx / c.xscale, v = sy / c.yscale;
            // Pixel centres lie at halves, and the 0.5 shifts them to whole numbers as bilinear()
            // expects.
            const double fx = (u + d.origin_x) * ps - f->x - 0.5, fy = (v + d.origin_y) * ps - f->y - 0.5;
            // Lets through one pixel beyond the image on each side, where bilinear() blends the
            // border into transparency.
            if (fx < -1 || fy < -1 || fx > im.width || fy > im.height) continue;
            std::uint32_t s = bilinear(im, fx, fy);
            if (!s) continue;
            if (tinted) s = modulate(s, tr, tg, tb, a256);
            dst[X] = over(s, dst[X]);
        }
    }
}

// Fills a rectangle whose corners may come in either order. Edges are rounded to whole pixels with
// the far one exclusive, so two rectangles sharing an edge meet without gap or overlap: 10.2 to
// 20.4 at k = 2 fills columns 20 to 40.
void Compositor::rect(const rt::DrawCommand& c, double k, double ox, double oy, Image& out) {
    const int x0 = std::max(0, static_cast<int>(std::lround((std::min(c.x, c.x2) - ox) * k)));
    const int x1 = std::min(out.width, static_cast<int>(std::lround((std::max(c.x, c.x2) - ox) * k)));
    const int y0 = std::max(0, static_cast<int>(std::lround((std::min(c.y, c.y2) - oy) * k)));
    const int y1 = std::min(out.height, static_cast<int>(std::lround((std::max(c.y, c.y2) - oy) * k)));
    const std::uint32_t v =
        opaque(std::clamp(c.tint.r, 0, 255), std::clamp(c.tint.g, 0, 255), std::clamp(c.tint.b, 0, 255));
    // The max keeps the range from running backwards when the rectangle lies wholly left of the
    // frame: x0 = 0 and x1 = -20 give an empty fill.
    for (int y = y0; y < y1; ++y) std::fill(out.row(y) + x0, out.row(y) + std::max(x0, x1), v);
}

void Compositor::effect(const rt::DrawCommand& c, double k, double ox, double oy, Image& out) {
    // The seed comes from the room position, kind and size, and not from progress or the view, so
    // an effect keeps the same seed while it ages or the view scrolls. At (10, 2) the position
    // part is 70 + 262 = 332 before the multiplication, which may wrap.
    const std::uint64_t seed = static_cast<std::uint64_t>(std::llround(c.x * 7.0 + c.y * 131.0)) * 2654435761ull +
                               static_cast<std::uint64_t>(c.effect) * 97 + static_cast<std::uint64_t>(c.effect_size);
    paint_effect(out, c.effect, c.effect_size, c.progress, (c.x - ox) * k, (c.y - oy) * k, k, c.tint, seed);
}

void Compositor::render(const rt::DrawList& list, const Scene& scene, Image& out) {
    if (out.empty()) return;
    backdrop(list, scene, out);
    const double k_room = out.width / list.view_w;
    const double k_gui = out.width / list.gui_w;
    // Nothing is sorted: a later command covers an earlier one, so the list has to hold the GUI
    // commands after the room's for them to end up on top.
    for (const rt::DrawCommand& c : list.commands) {
        const bool gui = c.layer == rt::DrawLayer::gui;
        // GUI commands have their own scale and no offset, so they stay in place while the view
        // moves or zooms.
        const double k = gui ? k_gui : k_room, ox = gui ? 0 : list.view_x, oy = gui ? 0 : list.view_y;
        switch (c.type) {
            case rt::DrawCommand::Type::sprite:
                sprite(c, k, ox, oy, out);
                break;
            case rt::DrawCommand::Type::rect:
                rect(c, k, ox, oy, out);
                break;
            case rt::DrawCommand::Type::effect:
                effect(c, k, ox, oy, out);
                break;
        }
    }
}

// Has to be called after render(), whose backdrop overwrites the whole frame. It uses the same
// view mapping as the room layer, so the outlines line up with the sprites.
void Compositor::draw_boxes(const rt::DrawList& list, const std::vector<rt::Box>& boxes, Image& out) {
    const double k = out.width / list.view_w;
    const std::uint32_t col = opaque(255, 60, 200);
    for (const rt::Box& b : boxes) {
        if (b.empty) continue;
        const int x0 = static_cast<int>(std::lround((b.left - list.view_x) * k));
        // Right and bottom are exclusive, so the line goes on the last pixel inside: a box from 10
        // to 20 at k = 1 is outlined on columns 10 and 19.
        const int x1 = static_cast<int>(std::lround((b.right - list.view_x) * k)) - 1;
        const int y0 = static_cast<int>(std::lround((b.top - list.view_y) * k));
        const int y1 = static_cast<int>(std::lround((b.bottom - list.view_y) * k)) - 1;
        // The length of a line is clipped to the frame, but an edge that lies outside is dropped
        // and not moved to the border, so a box partly in view shows just its visible sides.
        for (int x = std::max(0, x0); x <= std::min(out.width - 1, x1); ++x) {
            if (y0 >= 0 && y0 < out.height) out.row(y0)[x] = col;
            if (y1 >= 0 && y1 < out.height) out.row(y1)[x] = col;
        }
        for (int y = std::max(0, y0); y <= std::min(out.height - 1, y1); ++y) {
            if (x0 >= 0 && x0 < out.width) out.row(y)[x0] = col;
            if (x1 >= 0 && x1 < out.width) out.row(y)[x1] = col;
        }
    }
}

}  // namespace render
