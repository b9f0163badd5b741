#include "render/backdrop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/art.h"

namespace render {

using namespace assets;

namespace {
constexpr double kTile = 1600;       // width of a strip and of the grass, units
constexpr double kGroundFade = 260;  // the ground darkens over this depth, room units
constexpr double kHorizon = 0.86;    // where the strips' feet meet at the far distance, of the height
constexpr double kGrassAbove = 19;   // the grass line's top above the ground line, room units

// palette() fills this by position, so a colour inserted or moved here shifts the ones after it in
// all three sets.
struct Palette {
    Colour sky_top, sky_low, glow, far, mid, near, ground_top, ground_low, grass;
};

// Any number other than 1 and 2 gets the default set, so a further palette needs its own case here
// as well as a larger kPalettes.
Palette palette(int which) {
    switch (which) {
        case 1:
            return {rgb(4, 8, 26),   rgb(46, 78, 128), rgb(200, 220, 255), rgb(34, 48, 84), rgb(18, 26, 48),
                    rgb(12, 16, 30), rgb(26, 30, 40),  rgb(8, 9, 14),      rgb(40, 60, 70)};
        case 2:
            return {rgb(26, 4, 10), rgb(214, 70, 34), rgb(255, 200, 120), rgb(86, 24, 30), rgb(48, 12, 18),
                    rgb(26, 8, 12), rgb(40, 20, 18),  rgb(12, 5, 6),      rgb(90, 40, 20)};
        default:
            return {rgb(22, 16, 50), rgb(236, 128, 92), rgb(255, 220, 170), rgb(84, 50, 96), rgb(46, 28, 62),
                    rgb(26, 16, 36), rgb(36, 26, 40),   rgb(10, 8, 14),     rgb(52, 58, 50)};
    }
}

// Clamps before scaling, so a channel outside 0 to 1 still ends within 0 to 255; 0.5 gives 127.5,
// which rounds to 128.
rt::Rgb to_rgb(const Colour& c) {
    auto ch = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b)};
}

Image sized(double w, double h, double scale) {
    return Image(std::max(1, static_cast<int>(std::lround(w * scale))),
                 std::max(1, static_cast<int>(std::ceil(h * scale))));
}

// A vertical gradient, a few pixels wide: the GPU stretches it smooth.
Painted gradient(const Colour& top, const Colour& low, double width, double height, double to, int pixels) {
    // The canvas scale comes from the height alone, so the four columns cover 4 * height / pixels
    // units. The sky has 256 rows for 700 units, which makes them about 10.9 units wide; the
    // returned width is what stretches them over the full 1000. The colour ramp ends at `to`,
    // which may lie above the bottom edge (640 of 700 for the sky).
    Image im(4, pixels);
    Canvas c(im, pixels / height);
    c.rect(0, 0, 4 * height / pixels, height, Fill(top, 0, 0, low, 0, to));
    return {std::move(im), width, height, 0, 0, Atlas::Edge::clamp};
}

// The screens' field: dark, lit from the middle. Smooth, so painted small.
Painted paint_field() {
    // A quarter of a pixel per unit gives an image of 250 by 175 pixels for the whole field,
    // whatever scale the other layers use.
    const double s = 0.25;
    Image im = sized(1000, 700, s);
    Canvas c(im, s);
    c.rect(0, 0, 1000, 700, Fill(rgb(34, 26, 54), 0, 0, rgb(8, 6, 16), 0, 700));
    c.glow(500, 330, 520, with_alpha(rgb(90, 60, 120), 0.55));
    c.glow(500, 360, 260, with_alpha(rgb(160, 90, 110), 0.25));
    return {std::move(im), 1000, 700, 0, 0, Atlas::Edge::clamp};
}

// What a screen shows behind its buttons, by the backdrop its room names: the
// menu a moon over two swords, the stage screen a rising moon, the game over
// a blade left standing in the ground under a red moon, the exit a moon
// setting behind the hills.
constexpr const char* kSceneries[] = {"moon and swords", "rising moon", "setting moon", "blade under a red moon"};

// Paints in units of a 1000 by 700 screen, back to front. The names compared here have to match
// kSceneries letter for letter, since a name without a branch paints nothing.
void screen_scenery(Canvas& c, const std::string& backdrop) {
    auto hills = [&](const Colour& far, const Colour& near) {
        std::vector<Point> a, b;
        // 51 points, one every 20 units, make each ridge. The far one stays between y 500 and 620,
        // the near one between 593 and 657.
        for (int i = 0; i <= 50; ++i) {
            const double t = i / 50.0;
            a.push_back({1000 * t, 560 - 40 * std::sin(t * 8 + 0.5) - 20 * std::sin(t * 21)});
            b.push_back({1000 * t, 625 - 22 * std::sin(t * 5 + 2) - 10 * std::sin(t * 17)});
        }
        c.skyline(a, 700, far);
        c.skyline(b, 700, near);
    };
    // Builds the sword from the foot upward: tilt is in radians from the vertical, positive to the
    // right, and (tx, ty) is where blade and guard meet. With foot (470, 660), length 250 and tilt
    // 0.18 that is about (515, 414). The guard runs 24 units to both sides at right angles to the
    // blade, and the grip goes on 36 units along it.
    auto blade = [&](double x, double foot, double len, double tilt, const Colour& edge) {
        const double tx = x + std::sin(tilt) * len, ty = foot - std::cos(tilt) * len;
        c.limb(x, foot, 3, tx, ty, 9, Fill(rgb(210, 218, 236), x, foot, rgb(120, 130, 160), tx, ty));
        c.line(tx - 24 * std::cos(tilt), ty - 24 * std::sin(tilt), tx + 24 * std::cos(tilt), ty + 24 * std::sin(tilt),
               7, edge);
        const double gx = tx + std::sin(tilt) * 36, gy = ty - std::cos(tilt) * 36;
        c.line(tx, ty, gx, gy, 8, rgb(60, 40, 34));
        c.circle(gx, gy, 7, edge);
    };
    if (backdrop == "moon and swords") {
        c.glow(500, 350, 300, rgb(255, 200, 150, 0.12));
        c.circle(500, 350, 230, rgb(255, 220, 180, 0.06));
        // The tilt is opposite in sign to the side, so both swords lean inward: the left one
        // stands at x 170 and its guard is near 265, the right one mirrors it at 830 and 735.
        for (double side : {-1.0, 1.0}) blade(500 + side * 330, 660, 320, -side * 0.3, rgb(170, 140, 70));
        // The hills come after the blades to bury their points: a foot at y 660 lies below the
        // lowest the near ridge can reach, 657.
        hills(rgb(30, 20, 44), rgb(16, 10, 24));
    } else if (backdrop == "rising moon") {
        c.glow(500, 120, 200, rgb(255, 210, 160, 0.18));
        hills(rgb(30, 20, 44), rgb(16, 10, 24));
    } else if (backdrop == "setting moon") {
        c.glow(500, 560, 330, rgb(255, 170, 120, 0.3));
        // The disc reaches down to y 680 and the far ridge lies no lower than 620, so the hills
        // painted next cut off its lower part.
        c.circle(500, 560, 120, Fill(rgb(255, 220, 180, 0.9), 500, 440, rgb(230, 120, 90, 0.9), 500, 680));
        hills(rgb(44, 24, 50), rgb(14, 8, 20));
    } else if (backdrop == "blade under a red moon") {
        c.rect(0, 0, 1000, 700, Fill(rgb(60, 6, 14, 0.85), 0, 0, rgb(6, 2, 4, 0.9), 0, 700));
        c.glow(500, 250, 260, rgb(255, 40, 30, 0.3));
        c.circle(500, 250, 110, Fill(rgb(230, 70, 50), 460, 170, rgb(120, 16, 20), 540, 360));
        blade(470, 660, 250, 0.18, rgb(150, 120, 60));
        hills(rgb(34, 8, 12), rgb(10, 3, 5));
        // The hero's red scarf, knotted round the grip, its two tails blown
        // out to the right: ribbons that narrow and ripple toward their ends.
        const double kx = 470 + std::sin(0.18) * 268, ky = 660 - std::cos(0.18) * 268;
        auto tail = [&](double len, double droop, double phase, double width, const Colour& col) {
            std::vector<Point> top, low;
            for (int i = 0; i <= 16; ++i) {
                const double t = i / 16.0, x = kx + len * t;
                // Droop and ripple both grow with t, so each tail starts exactly at the knot
                // however its phase is set.
                const double y = ky + droop * t * t + 7 * std::sin(t * 7 + phase) * t;
                // The ribbon narrows to a fifth of its width: 12 units at the knot, 2.4 at the
                // end.
                const double half = width * (1 - 0.8 * t) / 2;
                top.push_back({x, y - half});
                low.push_back({x, y + half});
            }
            // The lower edge is appended backwards so that the points run once round the ribbon;
            // in forward order the outline would cross itself.
            top.insert(top.end(), low.rbegin(), low.rend());
            c.polygon(top, col);
        };
        tail(120, 34, 0.6, 12, rgb(140, 20, 30));
        tail(150, 10, 2.2, 14, rgb(178, 26, 38));
        c.ellipse(kx, ky, 9, 7, rgb(196, 34, 46), -10);
    }
}

// The scenery painted over the whole screen, cut down to its visible pixels.
Painted scenery(const std::string& backdrop, double s) {
    Image im = sized(1000, 700, s);
    Canvas c(im, s);
    screen_scenery(c, backdrop);
    Frame f = trim(std::move(im));
    // Sizes are read before the image is moved out. The negative anchor puts the trimmed picture
    // back in its place: with 100 columns cut at the left and s = 2, the anchor is -50, so a draw
    // at x 0 starts the picture at 50.
    const double w = f.image.width / s, h = f.image.height / s;
    return {std::move(f.image), w, h, -f.x / s, -f.y / s, Atlas::Edge::clear};
}

// The canvas origin is moved to the image's middle and the anchor is the same point, so a draw's
// position is the moon's centre. The glow's radius equals r, which makes it just fit the square.
Painted moon(const Palette& p, double s) {
    const double r = 150;
    Image im = sized(2 * r, 2 * r, s);
    Canvas c(im, s, r * s, r * s);
    c.glow(0, 0, 150, with_alpha(p.glow, 0.35));
    c.circle(0, 0, 46, Fill(lighten(p.glow, 0.6), -20, -30, p.glow, 20, 40));
    c.circle(16, -10, 9, with_alpha(darken(p.glow, 0.2), 0.5));
    c.circle(-12, 18, 6, with_alpha(darken(p.glow, 0.2), 0.4));
    return {std::move(im), 2 * r, 2 * r, r, r, Atlas::Edge::clear};
}

// Filled by position in strip_styles. Height and lift are in units, parallax is the share of the
// view's movement that the strip follows, and amp scales the ridge's waves.
struct StripStyle {
    double height, parallax, lift;
    Colour top, base;
    int trees;
    double amp;
};

// The order is far to near and carries meaning: strip() takes the index as its layer for seed and
// tree size, and draw() derives from it how closely a strip follows the ground line.
std::array<StripStyle, 3> strip_styles(const Palette& p) {
    // Far mountains, hills with pines, and a near line of trees.
    return {{
        {300, 0.12, 120, lighten(p.far, 0.18), p.far, 0, 1.0},
        {220, 0.3, 60, lighten(p.mid, 0.08), p.mid, 26, 0.55},
        {170, 0.55, 0, mix(p.near, p.sky_low, 0.18), mix(p.near, p.sky_low, 0.12), 40, 0.3},
    }};
}

// One strip: a ridge of whole waves across the tile, so that it tiles without
// a seam, filled column by column under it with an antialiased top pixel.
Painted strip(const StripStyle& style, int layer, double s) {
    const double tw = kTile;
    Image im = sized(tw, style.height, s);
    Canvas c(im, s);
    ArtRandom rr(100 + static_cast<std::uint64_t>(layer) * 31);
    double ph[4];
    for (double& v : ph) v = rr.range(0, 2 * std::numbers::pi);
    auto ridge = [&](double x) {
        const double t = 2 * std::numbers::pi * x / tw;
        const double y = 0.5 * std::sin(2 * t + ph[0]) + 0.3 * std::sin(5 * t + ph[1]) +
                         0.15 * std::sin(11 * t + ph[2]) + 0.07 * std::sin(23 * t + ph[3]);
        return style.height * (0.55 - 0.35 * y * style.amp);
    };
    std::vector<Point> poly;
    for (int i = 0; i <= 200; ++i) poly.push_back({tw * i / 200.0, ridge(tw * i / 200.0)});
    std::vector<std::uint32_t> column(static_cast<size_t>(im.height));
    for (int y = 0; y < im.height; ++y) {
        const Colour col =
            mix(style.top, style.base, std::clamp((y / s - style.height * 0.15) / (style.height * 0.85), 0.0, 1.0));
        column[static_cast<size_t>(y)] =
            opaque(static_cast<int>(col.r * 255), static_cast<int>(col.g * 255), static_cast<int>(col.b * 255));
    }
    for (int x = 0; x < im.width; ++x) {
        const double top = ridge((x + 0.5) / s) * s;
        const int y0 = std::max(0, static_cast<int>(std::floor(top)));
        for (int y = y0; y < im.height; ++y) {
            const double cover = std::clamp(y + 1 - top, 0.0, 1.0);
            const std::uint32_t v = column[static_cast<size_t>(y)];
            im.row(y)[x] = cover >= 1 ? v : scale_pixel(v, static_cast<std::uint32_t>(cover * 255));
        }
    }
    for (int i = 0; i < style.trees; ++i) {  // pines, drawn twice across the seam
        const double x = rr.range(0, tw), hgt = rr.range(40, 95) * (layer == 2 ? 1.3 : 0.8);
        const double fx = x / tw * 200;
        const double base_y = poly[static_cast<size_t>(std::clamp(fx, 0.0, 200.0))].y + 12;
        for (double off : {-tw, 0.0, tw}) {
            const double cx = x + off;
            if (cx < -80 || cx > tw + 80) continue;
            for (int k = 0; k < 3; ++k) {
                const double top = base_y - hgt + k * hgt * 0.22, w = hgt * (0.18 + 0.1 * k);
                c.polygon({{cx, top}, {cx + w, top + hgt * 0.42}, {cx - w, top + hgt * 0.42}}, style.base);
            }
            c.rect(cx - 2.5, base_y - hgt * 0.2, cx + 2.5, style.height + 2, style.base);
        }
    }
    return {std::move(im), tw, im.height / s, 0, 0, Atlas::Edge::wrap_x};
}

// Grass along the ground line, tiling too; its top row is kGrassAbove over the line.
Painted grass(const Palette& p, double s) {
    // Blades root at row 19, which has to equal kGrassAbove for draw() to set them on the ground
    // line. At most 17 units high, their tips stay at row 2 or below, inside the picture.
    const double tw = kTile;
    Image im = sized(tw, 30, s);
    Canvas g(im, s);
    ArtRandom rg(55);
    g.rect(0, 18, tw, 30, p.ground_top);
    for (int i = 0; i < 900; ++i) {
        const double x = rg.range(0, tw), h = rg.range(5, 17), lean = rg.range(-4, 4);
        // Every random number is drawn before the loop over the copies, so a blade cut by one edge
        // goes on unchanged at the other.
        const Colour col = mix(p.grass, p.ground_top, rg.next() * 0.6);
        for (double off : {-tw, 0.0, tw}) {
            if (x + off < -10 || x + off > tw + 10) continue;
            g.limb(x + off, 19, 1.3, x + off + lean, 19 - h, 0.3, col);
        }
    }
    return {std::move(im), tw, im.height / s, 0, 0, Atlas::Edge::wrap_x};
}

}  // namespace

// The jobs keep pointers into landscapes and screens. Another call clears and refills screens, so
// jobs from an earlier call must not run after it.
void Backdrops::jobs(double scale, std::vector<PaintJob>& out) {
    // A group per palette's landscape, one for the field and one per scenery.
    for (int which = 0; which < kPalettes; ++which) {
        const size_t first = out.size();
        const Palette p = palette(which);
        Landscape& l = landscapes[static_cast<size_t>(which)];
        // Painters run later, possibly on other threads, so they capture the palette and the scale
        // by value; p ends with this turn of the loop.
        out.push_back({[p] { return gradient(p.sky_top, p.sky_low, 1000, 700, 640, 256); }, &l.sky});
        out.push_back({[p, scale] { return moon(p, scale); }, &l.moon});
        const auto styles = strip_styles(p);
        for (int i = 0; i < 3; ++i) {
            Landscape::Strip& st = l.strips[static_cast<size_t>(i)];
            const StripStyle& style = styles[static_cast<size_t>(i)];
            // Repeats the rounding of sized(), so that the height used in draw() is the painted
            // one: 170 units at 1.25 make 213 rows, or 170.4 units. With the plain 170 the strip
            // would hang past its foot line.
            st.parallax = style.parallax, st.lift = style.lift, st.height = std::ceil(style.height * scale) / scale;
            st.foot = to_rgb(styles[static_cast<size_t>(i)].base);
            out.push_back(
                {[style = styles[static_cast<size_t>(i)], i, scale] { return strip(style, i, scale); }, &st.picture});
        }
        out.push_back(
            {[p] { return gradient(p.ground_top, p.ground_low, 1000, kGroundFade, kGroundFade, 128); }, &l.ground});
        l.ground_low = to_rgb(p.ground_low);
        // The only job here with a cost, 960000, which marks it as the big one to start early; the
        // others stay at 0.
        out.push_back({[p, scale] { return grass(p, scale); }, &l.grass, nullptr, kTile * 30 * 20});
        // A fixed seed per palette gives the same stars each time the jobs are made.
        ArtRandom r(7 + static_cast<std::uint64_t>(which));
        l.stars.clear();
        for (int i = 0; i < 90; ++i) {
            const double x = r.range(0, 1000), y = r.range(0, 360), b = r.next();
            // Brighter stars are also larger, and they fade toward the horizon: b = 0.5 at y = 200
            // gives a radius of 1.15 and an alpha of 0.4.
            l.stars.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(0.6 + b * 1.1),
                               static_cast<float>(0.25 + 0.6 * b * (1 - y / 400))});
        }
        for (size_t j = first; j < out.size(); ++j) out[j].group = which;
    }
    out.push_back({[] { return paint_field(); }, &field, nullptr, 0, kPalettes});
    screens.clear();
    // All the entries go in before any address is taken, because a growing vector moves its
    // elements and would leave the jobs with dangling slots.
    for (const char* backdrop : kSceneries) screens.push_back({backdrop});
    for (ScreenBackdrop& sb : screens)
        out.push_back({[backdrop = sb.backdrop, scale] { return scenery(backdrop, scale); }, &sb.scenery, nullptr, 0,
                       kPalettes + 1 + static_cast<int>(&sb - screens.data())});
}

void Backdrops::draw(const Scene& scene, double view_x, double view_y, double view_w, const Shapes& shapes,
                     FrameList& out) const {
    auto picture = [&](PictureId id, double x, double y, double sx, double sy, rt::Rgb tint = rt::kWhite,
                       double alpha = 1) {
        Draw d;
        d.picture = id;
        d.x = static_cast<float>(x), d.y = static_cast<float>(y);
        d.sx = static_cast<float>(sx), d.sy = static_cast<float>(sy);
        d.r = static_cast<std::uint8_t>(tint.r), d.g = static_cast<std::uint8_t>(tint.g);
        d.b = static_cast<std::uint8_t>(tint.b);
        d.alpha = static_cast<float>(alpha);
        out.draws.push_back(d);
    };
    // A filled band from y0 to the bottom of the screen.
    auto band = [&](double y0, rt::Rgb colour) {
        y0 = std::max(0.0, y0);
        // The white shape counts as one unit square, so its scale is directly the band's size.
        if (y0 < kScreenHeight) picture(shapes.white, 0, y0, kScreenWidth, kScreenHeight - y0, colour);
    };
    // A tiling picture across the screen, its left edge at x (any value).
    auto tiles = [&](PictureId id, double x, double y, double k) {
        const double w = kTile * k;
        // fmod keeps the sign, so x is then moved into the range above -w up to 0, and the first
        // tile covers the left edge. With w = 1600, x = -2000 starts at -400, and x = 300 starts
        // at -1300.
        x = std::fmod(x, w);
        if (x > 0) x -= w;
        for (; x < kScreenWidth; x += w) picture(id, x, y, k, k);
    };
    if (!scene.landscape) {
        picture(field, 0, 0, 1, 1);
        // A backdrop name with no entry leaves just the field.
        for (const ScreenBackdrop& sb : screens)
            if (sb.backdrop == scene.backdrop) picture(sb.scenery, 0, 0, 1, 1);
        return;
    }
    const Landscape& l = landscapes[static_cast<size_t>(std::clamp(scene.palette, 0, kPalettes - 1))];
    picture(l.sky, 0, 0, 1, 1);
    for (const Landscape::Star& s : l.stars)
        picture(shapes.disc, s.x, s.y, 2 * s.radius, 2 * s.radius, {255, 250, 235}, s.alpha);
    picture(l.moon, 760, 150, 1, 1);
    // The strips stand at the screen's scale; only their feet follow the ground
    // line as the view zooms, each less the farther it is.
    const double k = kScreenWidth / view_w;
    const double ground = (scene.ground_y - view_y) * k;
    const double horizon = kScreenHeight * kHorizon;
    for (size_t i = 0; i < l.strips.size(); ++i) {
        const Landscape::Strip& st = l.strips[i];
        // The strips take 0.3, 0.55 and 0.8 of the ground line's movement, the rest being the
        // fixed horizon: when the ground line drops by 100, they drop by 30, 55 and 80.
        const double vp = 0.3 + 0.25 * static_cast<double>(i);
        const double bottom = std::round(ground * vp + horizon * (1 - vp) - st.lift);
        tiles(st.picture, -view_x * st.parallax, bottom - st.height, 1);
        // Fills from the strip's foot to the bottom in its own base colour, since a lifted strip
        // ends well above the next one; the nearer layers then cover most of it.
        band(bottom, st.foot);
    }
    // The ground itself scrolls with the room.
    picture(l.ground, 0, ground, 1, k);
    band(ground + kGroundFade * k, l.ground_low);
    // Moves by the full view_x * k, unlike the strips, so it stays fixed to the room, and comes
    // last to hide the ground's upper edge.
    tiles(l.grass, -view_x * k, ground - kGrassAbove * k, k);
}

void register_looks(rt::Registry& registry) {
    registry.add_names("palette", {kPaletteNames.begin(), kPaletteNames.end()});
    // A plain sky, a playing room's landscape, or a screen's scenery.
    std::vector<std::string> backdrops = {"", "landscape"};
    backdrops.insert(backdrops.end(), std::begin(kSceneries), std::end(kSceneries));
    registry.add_names("backdrop", backdrops);
}

}  // namespace render
