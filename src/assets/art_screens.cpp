// The screens' pictures: the title, the menu and stage buttons, the level
// cards, and the remains that deaths leave behind. Buttons are plaques with a
// gold rim, an icon and a short stroked label, so they read as buttons.
#include <cmath>
#include <cstring>
#include <numbers>
#include <string_view>
#include <vector>

#include "assets/art.h"
#include "assets/painters.h"

namespace assets {

namespace {
constexpr double kPi = std::numbers::pi;

// Glyphs on a 4 by 6 grid, y down; each is a list of strokes.
using Stroke = std::vector<Point>;
// The tables are function-local statics, built on the first call and handed out by reference, so
// callers may keep the reference but must not expect a fresh copy. Upper-case letters and digits
// are covered. A lower-case letter or punctuation mark gets the empty list, which paint_text draws
// as a blank of normal glyph width.
const std::vector<Stroke>& glyph(char ch) {
    static const std::vector<Stroke> none;
    static const std::vector<Stroke> a = {{{0, 6}, {2, 0}, {4, 6}}, {{0.8, 3.9}, {3.2, 3.9}}};
    static const std::vector<Stroke> b = {{{0, 3}, {0, 0}, {3, 0}, {3.8, 0.8}, {3.8, 2.2}, {3, 3}, {0, 3}},
                                          {{0, 3}, {0, 6}, {3.2, 6}, {4, 5.1}, {4, 3.9}, {3.2, 3}}};
    static const std::vector<Stroke> c = {{{4, 0.9}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5.1}}};
    static const std::vector<Stroke> d = {{{0, 0}, {0, 6}, {2.4, 6}, {4, 4.4}, {4, 1.6}, {2.4, 0}, {0, 0}}};
    static const std::vector<Stroke> e = {{{4, 0}, {0, 0}, {0, 6}, {4, 6}}, {{0, 3}, {3, 3}}};
    static const std::vector<Stroke> f = {{{4, 0}, {0, 0}, {0, 6}}, {{0, 3}, {3, 3}}};
    static const std::vector<Stroke> j = {{{1.2, 0}, {4, 0}}, {{3, 0}, {3, 5}, {2, 6}, {1, 6}, {0, 5}}};
    static const std::vector<Stroke> z = {{{0, 0}, {4, 0}, {0, 6}, {4, 6}}};
    static const std::vector<Stroke> zero = {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}},
                                             {{3.6, 1}, {0.4, 5}}};
    static const std::vector<Stroke> four = {{{3, 6}, {3, 0}, {0, 4}, {4, 4}}};
    static const std::vector<Stroke> five = {
        {{4, 0}, {0.4, 0}, {0, 2.8}, {3, 2.8}, {4, 3.8}, {4, 5}, {3, 6}, {1, 6}, {0, 5.1}}};
    static const std::vector<Stroke> six = {
        {{3.6, 0.3}, {2, 0}, {1, 0.6}, {0, 2.4}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}, {1, 3}, {0, 4}}};
    static const std::vector<Stroke> seven = {{{0, 0}, {4, 0}, {1.6, 6}}};
    static const std::vector<Stroke> eight = {
        {{1, 0}, {3, 0}, {4, 0.9}, {4, 2.1}, {3, 3}, {1, 3}, {0, 2.1}, {0, 0.9}, {1, 0}},
        {{1, 3}, {0, 4}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 4}, {3, 3}}};
    static const std::vector<Stroke> nine = {
        {{4, 2}, {3, 3}, {1, 3}, {0, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 4}, {3.2, 5.6}, {2, 6}, {0.6, 5.7}}};
    static const std::vector<Stroke> g = {
        {{4, 0.9}, {3, 0}, {1, 0}, {0, 1}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 3.3}, {2.2, 3.3}}};
    static const std::vector<Stroke> hh = {{{0, 0}, {0, 6}}, {{4, 0}, {4, 6}}, {{0, 3}, {4, 3}}};
    static const std::vector<Stroke> i = {{{2, 0}, {2, 6}}, {{1, 0}, {3, 0}}, {{1, 6}, {3, 6}}};
    static const std::vector<Stroke> k = {{{0, 0}, {0, 6}}, {{4, 0}, {0, 3.6}}, {{1.4, 2.5}, {4, 6}}};
    static const std::vector<Stroke> l = {{{0, 0}, {0, 6}, {4, 6}}};
    static const std::vector<Stroke> m = {{{0, 6}, {0, 0}, {2, 3.2}, {4, 0}, {4, 6}}};
    static const std::vector<Stroke> n = {{{0, 6}, {0, 0}, {4, 6}, {4, 0}}};
    static const std::vector<Stroke> o = {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}}};
    static const std::vector<Stroke> p = {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.1}, {3, 3.1}, {0, 3.1}}};
    // The second stroke is the tail. It ends at (4.2, 6.3), slightly outside the 4 by 6 cell,
    // which the 1.6 gap between glyphs absorbs.
    static const std::vector<Stroke> q = {{{1, 0}, {3, 0}, {4, 1}, {4, 5}, {3, 6}, {1, 6}, {0, 5}, {0, 1}, {1, 0}},
                                          {{2.6, 4.6}, {4.2, 6.3}}};
    static const std::vector<Stroke> r = {{{0, 6}, {0, 0}, {3, 0}, {4, 1}, {4, 2.1}, {3, 3.1}, {0, 3.1}},
                                          {{2, 3.1}, {4, 6}}};
    static const std::vector<Stroke> s = {
        {{4, 0.9}, {3, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 3}, {3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5.1}}};
    static const std::vector<Stroke> t = {{{0, 0}, {4, 0}}, {{2, 0}, {2, 6}}};
    static const std::vector<Stroke> u = {{{0, 0}, {0, 5}, {1, 6}, {3, 6}, {4, 5}, {4, 0}}};
    static const std::vector<Stroke> v = {{{0, 0}, {2, 6}, {4, 0}}};
    static const std::vector<Stroke> w = {{{0, 0}, {1, 6}, {2, 2.6}, {3, 6}, {4, 0}}};
    static const std::vector<Stroke> x = {{{0, 0}, {4, 6}}, {{4, 0}, {0, 6}}};
    static const std::vector<Stroke> y = {{{0, 0}, {2, 3}, {4, 0}}, {{2, 3}, {2, 6}}};
    static const std::vector<Stroke> one = {{{0.9, 1.2}, {2.2, 0}, {2.2, 6}}, {{1, 6}, {3.4, 6}}};
    static const std::vector<Stroke> two = {{{0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 2.2}, {0, 6}, {4, 6}}};
    static const std::vector<Stroke> three = {{{0, 0.9}, {1, 0}, {3, 0}, {4, 1}, {4, 2}, {3, 3}, {1.6, 3}},
                                              {{3, 3}, {4, 4}, {4, 5}, {3, 6}, {1, 6}, {0, 5.1}}};
    switch (ch) {
        case 'A':
            return a;
        case 'B':
            return b;
        case 'C':
            return c;
        case 'D':
            return d;
        case 'E':
            return e;
        case 'F':
            return f;
        case 'G':
            return g;
        case 'H':
            return hh;
        case 'I':
            return i;
        case 'J':
            return j;
        case 'K':
            return k;
        case 'L':
            return l;
        case 'M':
            return m;
        case 'N':
            return n;
        case 'O':
            return o;
        case 'P':
            return p;
        case 'Q':
            return q;
        case 'R':
            return r;
        case 'S':
            return s;
        case 'T':
            return t;
        case 'U':
            return u;
        case 'V':
            return v;
        case 'W':
            return w;
        case 'X':
            return x;
        case 'Y':
            return y;
        case 'Z':
            return z;
        case '0':
            return zero;
        case '1':
            return one;
        case '2':
            return two;
        case '3':
            return three;
        case '4':
            return four;
        case '5':
            return five;
        case '6':
            return six;
        case '7':
            return seven;
        case '8':
            return eight;
        case '9':
            return nine;
        default:
            return none;
    }
}

// Laid out in grid units: glyphs 4 wide, 1.6 apart, a space 3.
double text_width(const char* text) {
    double w = 0;
    const size_t n = std::strlen(text);
    // A glyph with anything after it counts 4 + 1.6 = 5.6, while the last one counts 4, so no
    // trailing gap pulls centred text to the left. "PLAY" gives 3 * 5.6 + 4 = 20.8 and "LEVEL 1"
    // gives 5 * 5.6 + 3 + 4 = 35. These advances must stay equal to those in paint_text, or labels
    // drift off centre.
    for (size_t i = 0; i < n; ++i) w += text[i] == ' ' ? 3 : (i + 1 < n ? 5.6 : 4);
    return w;
}

const Colour kGold = rgb(236, 200, 118);
const Colour kGoldDark = rgb(150, 104, 44);
const Colour kInk = rgb(10, 8, 16);

// A plaque: drop shadow, dark body lit from above, gold rim and an inner line.
void plaque(Canvas& c, double x0, double y0, double x1, double y1, const Colour& hue, double radius) {
    // The shadow reaches 2 past x1 and 3 past y1. Callers therefore stop the plaque short of the
    // sprite's right and bottom edges, for example at w - 6 and h - 6.
    c.rect(x0 + 2, y0 + 4, x1 + 2, y1 + 3, rgb(0, 0, 0, 0.45), radius);
    // The rim is not stroked. This gold rectangle is painted whole, and the body laid over it with
    // a 3 unit inset leaves the border showing, so the order of the two matters.
    c.rect(x0, y0, x1, y1, Fill(kGold, x0, y0, kGoldDark, x0, y1), radius);
    c.rect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, Fill(lighten(hue, 0.12), x0, y0, darken(hue, 0.6), x0, y1), radius - 2);
    // A faint white sheen over the upper half. Its radius is the plaque's less 5, so the radius
    // passed in has to be larger than 5; the callers here use 14 to 18.
    c.rect(x0 + 7, y0 + 6, x1 - 7, (y0 + y1) / 2, with_alpha(rgb(255, 255, 255), 0.08), radius - 5);
    c.line(x0 + radius, y0 + 6.5, x1 - radius, y0 + 6.5, 1.2, with_alpha(kGold, 0.45));
}

// Two strokes that meet at the tip, (x + dir * s / 2, y). A dir of 1 points right and -1 points
// left. Here s is half the height: s = 9 gives a mark 18 high and 9 wide, before the stroke's
// thickness.
void chevron(Canvas& c, double x, double y, double s, double dir, const Colour& col) {
    c.line(x - dir * s * 0.5, y - s, x + dir * s * 0.5, y, s * 0.42, col);
    c.line(x + dir * s * 0.5, y, x - dir * s * 0.5, y + s, s * 0.42, col);
}

// Icons, each drawn within a square of side `s` centred at (x, y).
void icon_play(Canvas& c, double x, double y, double s) {
    c.glow(x, y, s * 0.8, rgb(255, 200, 120, 0.35));
    // The triangle runs from -0.25 s to +0.38 s, which puts its centre of mass 0.04 s left of x.
    // That is why menu_button passes an x slightly to the right of the disc's centre.
    c.polygon({{x - s * 0.25, y - s * 0.38}, {x + s * 0.38, y}, {x - s * 0.25, y + s * 0.38}},
              Fill(rgb(255, 244, 210), x, y - s * 0.4, kGold, x, y + s * 0.4));
}
void icon_door(Canvas& c, double x, double y, double s) {
    c.rect(x - s * 0.3, y - s * 0.42, x + s * 0.3, y + s * 0.42, kGoldDark, s * 0.06);
    // The dark opening shares its bottom edge with the frame, so the doorway has no sill.
    c.rect(x - s * 0.24, y - s * 0.36, x + s * 0.24, y + s * 0.42, rgb(20, 14, 30));
    // The leaf is hinged on the left. Its free edge stops at 0.1 s and sits 0.08 s lower than the
    // hinge edge, which makes it look swung open and leaves a dark strip of the opening visible up
    // to 0.24 s.
    c.polygon({{x - s * 0.24, y - s * 0.36},
               {x + s * 0.1, y - s * 0.28},
               {x + s * 0.1, y + s * 0.5},
               {x - s * 0.24, y + s * 0.42}},
              Fill(rgb(180, 120, 60), x, y - s * 0.3, rgb(110, 60, 30), x, y + s * 0.4));
    c.circle(x + s * 0.02, y + s * 0.05, s * 0.04, kGold);
}
void icon_power(Canvas& c, double x, double y, double s) {
    // The arc sweeps 300 degrees, from 120 to 420, and leaves a 60 degree gap centred on 90, where
    // the upright bar passes through.
    c.arc(x, y + s * 0.04, s * 0.32, s * 0.1, 120, 420, rgb(255, 140, 120));
    c.line(x, y - s * 0.42, x, y - s * 0.02, s * 0.1, rgb(255, 140, 120));
}
void icon_scroll(Canvas& c, double x, double y, double s) {
    c.rect(x - s * 0.32, y - s * 0.3, x + s * 0.32, y + s * 0.3, rgb(236, 220, 180), s * 0.04);
    c.circle(x - s * 0.32, y - s * 0.3, s * 0.08, rgb(200, 180, 140));
    c.circle(x + s * 0.32, y + s * 0.3, s * 0.08, rgb(200, 180, 140));
    for (int i = 0; i < 3; ++i)
        c.line(x - s * 0.2, y - s * 0.12 + i * s * 0.13, x + s * 0.2, y - s * 0.12 + i * s * 0.13, s * 0.035,
               rgb(120, 90, 60));
    // Drawn last so that it lies over the sheet's lower right part.
    c.circle(x + s * 0.18, y + s * 0.24, s * 0.1, rgb(190, 30, 40));  // seal
}
void back_arrow(Canvas& c, double cx, double cy, const Colour& col) {
    // With angles counted counterclockwise from the right, the end at 120 degrees falls near (cx -
    // 4.5, cy - 7.3). That is the middle of the arrowhead's base at (cx - 4, cy - 7), so moving
    // either shape alone breaks the join. Sizes are in canvas units and do not follow the sprite.
    c.arc(cx + 2, cy + 4, 13, 5, -80, 120, col);
    c.polygon({{cx - 20, cy - 7}, {cx - 4, cy - 19}, {cx - 4, cy + 5}}, col);
}

// A small landscape in a level's colours for its card: 0 dusk, 1 night, 2 ember.
void vignette(Canvas& c, double x0, double y0, double x1, double y1, int level) {
    // The four tables are indexed by level without a check, so level must be 0, 1 or 2. A further
    // level needs an entry in each of them.
    const Colour top[] = {rgb(40, 26, 70), rgb(6, 12, 34), rgb(40, 8, 14)};
    const Colour low[] = {rgb(236, 128, 92), rgb(56, 88, 140), rgb(220, 80, 36)};
    const Colour hill[] = {rgb(46, 28, 62), rgb(18, 26, 48), rgb(48, 12, 18)};
    const Colour moon[] = {rgb(255, 226, 180), rgb(215, 230, 255), rgb(255, 190, 110)};
    c.rect(x0, y0, x1, y1, Fill(top[level], x0, y0, low[level], x0, y1), 6);
    const double w = x1 - x0, h = y1 - y0;
    c.glow(x0 + w * 0.7, y0 + h * 0.35, h * 0.5, with_alpha(moon[level], 0.35));
    c.circle(x0 + w * 0.7, y0 + h * 0.35, h * 0.16, moon[level]);
    // The outline starts at the bottom left corner and ends at the bottom right one. Without these
    // two points the polygon would close straight across the ridge line instead of filling the
    // ground.
    std::vector<Point> ridge = {{x0, y1}};
    for (int i = 0; i <= 16; ++i) {
        const double t = i / 16.0;
        // The two sines move the ridge by at most 0.18 h around 0.62 h, so it stays between 0.44 h
        // and 0.80 h from the top. The level shifts the phase of the slower wave, which gives each
        // card its own outline.
        ridge.push_back({x0 + w * t, y0 + h * (0.62 + 0.12 * std::sin(t * 7 + level * 2) + 0.06 * std::sin(t * 19))});
    }
    ridge.push_back({x1, y1});
    c.polygon(ridge, hill[level]);
    for (int i = 0; i < 5; ++i) {  // pines
        // The remainder varies the heights without random numbers. For level 0 the five trees take
        // 0, 1, 2, 0, 1, that is 0.26, 0.32, 0.38, 0.26 and 0.32 of h; other levels start the
        // cycle elsewhere.
        const double px = x0 + w * (0.12 + 0.19 * i), base = y1 - 2, ph = h * (0.26 + 0.06 * ((i * 7 + level) % 3));
        c.polygon({{px, base - ph}, {px + ph * 0.28, base}, {px - ph * 0.28, base}}, darken(hill[level], 0.45));
    }
}

// Menu plaque, 300 by 100: an icon at the left and the label.
void menu_button(Canvas& c, const rt::SpriteDef& d, const char* label, const Colour& hue, int which) {
    const double w = d.width, h = d.height;
    plaque(c, 4, 4, w - 6, h - 6, hue, 18);
    // The icon's place and size are fixed numbers, while the plaque follows the sprite's size, so
    // a much smaller sprite would crowd the label.
    const double ix = 58, iy = h / 2 - 1, is = 52;
    c.circle(ix, iy, is * 0.55, Fill(darken(hue, 0.5), ix, iy - is * 0.5, darken(hue, 0.8), ix, iy + is * 0.5));
    c.ring(ix, iy, is * 0.55, 2, with_alpha(kGold, 0.8));
    // The disc and ring come first because the icon is painted over them. A value of which other
    // than 0, 1 or 2 leaves the disc empty.
    if (which == 0) icon_play(c, ix + 3, iy, is);
    if (which == 1) icon_door(c, ix, iy, is);
    if (which == 2) icon_power(c, ix, iy, is);
    // The label is centred in the room right of the icon, between ix + 0.6 * is = 89.2 and w - 10.
    // For a width of 300 that is x = 189.6. The gradient spans iy - 17 to iy + 17, exactly the
    // text height of 34.
    paint_text(c, label, (ix + is * 0.6 + w - 10) / 2, iy, 34, Fill(rgb(255, 246, 220), 0, iy - 17, kGold, 0, iy + 17),
               kInk);
}

// The title: the hero on a crag under a great moon, and the name of the game.
void title(Canvas& c, const rt::SpriteDef& d, int frame) {
    // The sky and far range scale with the sprite, but the moon, crag and lettering use fixed
    // coordinates laid out for a width of 1000. Changing the sprite's size means moving those too.
    const double w = d.width, h = d.height;
    c.rect(0, 0, w, h, Fill(rgb(20, 12, 42), 0, 0, rgb(214, 104, 84), 0, h * 0.82));
    // The seed is constant, so every frame draws the same stars. A seed that depended on the frame
    // would make the sky flicker.
    ArtRandom r(91);
    for (int i = 0; i < 120; ++i) {
        // Each star takes three numbers in this order, x, y, then brightness. Adding or reordering
        // a draw changes the whole sky.
        const double x = r.range(0, w), y = r.range(0, h * 0.5), b = r.next();
        // Stars fade towards the horizon. They stop at 0.5 h while the divisor is 0.55 h, so the
        // fade factor stays above about 0.09 and the alpha cannot turn negative.
        c.circle(x, y, 0.7 + 1.2 * b, with_alpha(rgb(255, 250, 235), 0.2 + 0.7 * b * (1 - y / (h * 0.55))));
    }
    c.glow(650, 300, 330, rgb(255, 210, 160, 0.35));
    // Painted after the stars so that the disc hides those behind it.
    c.circle(650, 300, 150, Fill(rgb(255, 244, 220), 600, 200, rgb(255, 196, 150), 700, 430));
    c.circle(700, 262, 22, rgb(240, 200, 160, 0.45));
    c.circle(610, 350, 14, rgb(240, 200, 160, 0.4));
    // Far range and the crag.
    std::vector<Point> far;
    for (int i = 0; i <= 40; ++i) {
        const double t = i / 40.0;
        // The heights stay within 0.64 h plus or minus 0.13 h. Unlike the ridge in vignette, the
        // list holds just the crest, and the bottom is passed to skyline as h.
        far.push_back({w * t, h * (0.64 - 0.08 * std::sin(t * 9 + 1) - 0.05 * std::sin(t * 23))});
    }
    c.skyline(far, h, rgb(84, 44, 86));
    const std::vector<Point> near = {{0, 560},   {120, 540}, {230, 520}, {330, 470}, {410, 455},
                                     {480, 470}, {540, 520}, {640, 560}, {800, 585}, {1000, 570}};
    c.skyline(near, h, Fill(rgb(36, 20, 44), 0, 450, rgb(10, 6, 14), 0, h));
    // The hero stands on the crag's top as a screen object of his own, so that he breathes.
    // Name, with a faint glow behind it.
    c.glow(500, 118, 300, rgb(120, 40, 60, 0.35));
    // This is the drop shadow, offset by (2, 4). Its outline has alpha 0, which makes paint_text
    // skip the outline pass; the real name is then painted on top.
    paint_text(c, "DUSKBLADE", 502, 122, 86, rgb(40, 10, 20, 0.6), rgb(0, 0, 0, 0));
    paint_text(c, "DUSKBLADE", 500, 118, 86, Fill(rgb(255, 248, 225), 0, 75, rgb(226, 170, 80), 0, 160), kInk);
    c.line(290, 186, 710, 186, 3, with_alpha(kGold, 0.8));
    c.polygon({{500, 178}, {512, 186}, {500, 194}, {488, 186}}, kGold);
    // A call to touch that glows with the frames.
    const double pulse = 0.55 + 0.45 * std::sin(2 * kPi * frame / std::max(1, d.frames));
    // pulse runs from 0.1 to 1, so the alpha runs from 0.55 to 1 and the text stays readable at
    // its dimmest. With 8 frames, frame 0 gives 0.775, frame 2 gives 1 and frame 6 gives 0.55.
    paint_text(c, "TOUCH TO BEGIN", 500, 640, 26, rgb(255, 240, 215, 0.5 + 0.5 * pulse), kInk);
}

void sword_remains(Canvas& c, const rt::SpriteDef& d) {
    const double w = d.width, h = d.height, y = h * 0.6;
    c.ellipse(w / 2, y + 6, w * 0.42, 3, rgb(0, 0, 0, 0.35));
    // The blade tapers from 3 at the guard to 0.8 at the tip and rises by 4 along the way. The
    // guard is painted next and covers its blunt end.
    c.limb(w * 0.22, y, 3, w * 0.92, y - 4, 0.8, Fill(rgb(226, 232, 244), 0, y - 4, rgb(130, 140, 160), 0, y + 3));
    c.line(w * 0.2, y - 9, w * 0.22, y + 9, 4, rgb(170, 140, 60));
    c.line(w * 0.06, y + 1, w * 0.2, y, 5, rgb(80, 50, 30));
}

void wings(Canvas& c, const rt::SpriteDef& d) {
    const double w = d.width, h = d.height, y = h * 0.62;
    c.ellipse(w * 0.4, y, w * 0.2, h * 0.12, rgb(190, 240, 220, 0.5), -15);
    c.ellipse(w * 0.62, y + 2, w * 0.18, h * 0.1, rgb(190, 240, 220, 0.4), 20);
    // The opaque body goes on last to cover the place where the two translucent wings overlap.
    c.ellipse(w * 0.5, y + 3, w * 0.08, h * 0.07, rgb(40, 50, 40));
}

void carcass(Canvas& c, const rt::SpriteDef& d, const Colour& col) {
    const double w = d.width, h = d.height, y = h * 0.66;
    c.ellipse(w / 2, y + 8, w * 0.44, 4, rgb(0, 0, 0, 0.35));
    c.ellipse(w * 0.5, y, w * 0.34, h * 0.16, Fill(col, 0, y - 10, darken(col, 0.5), 0, y + 10));
    // Four ribs, starting at 0.30, 0.42, 0.54 and 0.66 of the width, each leaning right by 0.03 w,
    // so they all stay on the body, which spans 0.16 w to 0.84 w.
    for (int i = 0; i < 4; ++i)
        c.line(w * (0.3 + 0.12 * i), y - 6, w * (0.33 + 0.12 * i), y + 5, 1.5, rgb(226, 216, 190));
    // The head is centred on the body's left end, 0.5 w - 0.34 w = 0.16 w. Change the body's width
    // and this has to move with it.
    c.ellipse(w * 0.16, y + 2, w * 0.08, h * 0.1, darken(col, 0.2));
}

void severed_leg(Canvas& c, const rt::SpriteDef& d) {
    const double w = d.width, h = d.height, y = h * 0.6;
    const Colour col = rgb(60, 36, 70);
    c.ellipse(w / 2, y + 10, w * 0.44, 4, rgb(0, 0, 0, 0.35));
    // Both segments share the joint at (0.5 w, y - 10) and the thickness 5 there, so the leg bends
    // without a step.
    c.limb(w * 0.9, y + 4, 7, w * 0.5, y - 10, 5, Fill(lighten(col, 0.2), 0, y - 10, darken(col, 0.3), 0, y + 8));
    c.limb(w * 0.5, y - 10, 5, w * 0.1, y + 6, 2, col);
    // Painted over the thick end to show the cut.
    c.circle(w * 0.9, y + 4, 6, rgb(140, 20, 30));
}
}  // namespace

// Turns text into line strokes, centred on (cx, cy) through text_width. It sits outside the
// unnamed namespace because other files can call it through the header, and title and menu_button
// use it before this definition. The text must be a valid, zero-terminated string; an empty one
// draws nothing.
void paint_text(Canvas& c, const char* text, double cx, double cy, double height, const Fill& fill,
                const Colour& outline) {
    // The grid is 6 units high, so u is the size of one grid unit. Height measures the strokes'
    // centre lines: at 34, u is about 5.67 and the painted letters stand taller by one stroke
    // width, about 5.1.
    const double u = height / 6, half_w = text_width(text) * u / 2;
    // The floor of 1 keeps the strokes from getting thinner than one unit, which takes effect for
    // heights below about 6.7.
    const double stroke = std::max(1.0, u * 0.9);
    // The outline of the whole text is painted before any of the fill. Doing both glyph by glyph
    // would let a letter's outline cut into the fill of its left neighbour.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 0 && outline.a <= 0) continue;
        double x = cx - half_w;
        for (const char* p = text; *p; ++p) {
            if (*p == ' ') {
                x += 3 * u;
                continue;
            }
            for (const Stroke& s : glyph(*p))
                for (size_t i = 0; i + 1 < s.size(); ++i) {
                    // Subtracting 3 u puts the middle of the grid on cy, so grid rows 0 to 6 map
                    // to cy - height / 2 through cy + height / 2.
                    const double x1 = x + s[i].x * u, y1 = cy - 3 * u + s[i].y * u;
                    const double x2 = x + s[i + 1].x * u, y2 = cy - 3 * u + s[i + 1].y * u;
                    // The outline is the same line, wider by 0.9 u, so it shows 0.45 u on either
                    // side of the fill.
                    if (pass == 0)
                        c.line(x1, y1, x2, y2, stroke + u * 0.9, outline);
                    else
                        c.line(x1, y1, x2, y2, stroke, fill);
                }
            // Advances for a character without a glyph as well, in step with text_width.
            x += 5.6 * u;
        }
    }
}

namespace {
// A level's card on the level board: its scene in a frame, its name below.
void level_card(Canvas& c, const rt::SpriteDef& d, int level) {
    const double w = d.width, h = d.height;
    // level counts from 0 while the label counts from 1.
    const char* label = level == 0 ? "LEVEL 1" : level == 1 ? "LEVEL 2" : "LEVEL 3";
    plaque(c, 4, 4, w - 6, h - 6, rgb(60, 40, 80), 14);
    // The picture ends at h - 50 and the plaque at h - 6, which leaves a strip 44 high for the
    // label centred at h - 29.
    vignette(c, 14, 14, w - 16, h - 50, level);
    c.rect(14, 14, w - 16, h - 50, Fill(rgb(0, 0, 0, 0)), 6);
    paint_text(c, label, w / 2, h - 29, 22, Fill(rgb(255, 246, 220), 0, h - 40, kGold, 0, h - 18), kInk);
}
}  // namespace

// Each row pairs a name with a painter taking the canvas, the sprite's definition and the frame.
// The lambdas capture nothing and fix the label, hue, icon or level for the shared functions
// above. Only the title uses the frame; the rest paint the same picture for each one.
std::vector<PainterRow> screen_painters() {
    return {
        {"zuros", [](Canvas& c, const rt::SpriteDef& d, int frame) { title(c, d, frame); }},
        {"marahelos", [](Canvas& c, const rt::SpriteDef& d, int) { menu_button(c, d, "PLAY", rgb(150, 60, 40), 0); }},
        {"exitos", [](Canvas& c, const rt::SpriteDef& d, int) { menu_button(c, d, "EXIT", rgb(60, 60, 120), 1); }},
        {"endos", [](Canvas& c, const rt::SpriteDef& d, int) { menu_button(c, d, "QUIT", rgb(110, 30, 50), 2); }},
        {"level1s", [](Canvas& c, const rt::SpriteDef& d, int) { level_card(c, d, 0); }},
        {"level2s", [](Canvas& c, const rt::SpriteDef& d, int) { level_card(c, d, 1); }},
        {"level3s", [](Canvas& c, const rt::SpriteDef& d, int) { level_card(c, d, 2); }},
        {"loadkonos",
         [](Canvas& c, const rt::SpriteDef& d, int) {
             const double w = d.width, h = d.height;
             plaque(c, 4, 4, w - 6, h - 6, rgb(40, 70, 70), 14);
             c.glow(w / 2, 56, 50, rgb(255, 230, 170, 0.3));
             // The scroll has a fixed size and reaches down to about y = 86, while the label's
             // outline starts near h - 45. The sprite must be higher than about 131 to keep them
             // apart.
             icon_scroll(c, w / 2, 56, 80);
             paint_text(c, "LOAD", w / 2, h - 29, 24, Fill(rgb(255, 246, 220), 0, h - 40, kGold, 0, h - 18), kInk);
         }},
        {"back2s",
         [](Canvas& c, const rt::SpriteDef& d, int) {
             const double w = d.width, h = d.height;
             // The margins are tighter than on the menu buttons, but the shadow still ends inside
             // the sprite, at w - 2 and h - 1.
             plaque(c, 2, 2, w - 4, h - 4, rgb(100, 40, 50), 14);
             back_arrow(c, w / 2, h / 2 - 1, rgb(255, 230, 215));
         }},
        {"skips",
         [](Canvas& c, const rt::SpriteDef& d, int) {
             const double w = d.width, h = d.height;
             plaque(c, 3, 3, w - 5, h - 5, rgb(50, 70, 110), 16);
             // The word and the chevrons with a clear gap between them.
             paint_text(c, "SKIP", w / 2 - 24, h / 2 - 1, 22,
                        Fill(rgb(255, 246, 220), 0, h / 2 - 11, kGold, 0, h / 2 + 11), kInk);
             // The word is placed from the middle and the chevrons from the right edge, so their
             // gap depends on the width. "SKIP" at height 22 is about 76 wide and ends near w / 2
             // + 14, and this chevron starts at w - 48.5. The gap is thus about w / 2 - 63, less
             // the stroke widths.
             chevron(c, w - 44, h / 2 - 1, 9, 1, kGold);
             chevron(c, w - 31, h / 2 - 1, 9, 1, rgb(255, 246, 220));
         }},
        {"shamshirs", [](Canvas& c, const rt::SpriteDef& d, int) { sword_remains(c, d); }},
        {"magasmargs", [](Canvas& c, const rt::SpriteDef& d, int) { wings(c, d); }},
        {"sarsags", [](Canvas& c, const rt::SpriteDef& d, int) { carcass(c, d, rgb(140, 100, 60)); }},
        {"pachar2s", [](Canvas& c, const rt::SpriteDef& d, int) { severed_leg(c, d); }},
    };
}

}  // namespace assets
