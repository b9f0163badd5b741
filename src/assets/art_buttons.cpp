// The on-screen buttons: round badges for the strikes, tiles for the magic,
// pads for walking, each with an icon that says what it does.
#include <cmath>
#include <numbers>
#include <string_view>

#include "assets/art.h"
#include "assets/art_parts.h"
#include "assets/painters.h"

namespace assets {

namespace {
constexpr double kPi = std::numbers::pi;

// The round ground of a strike button. It covers the middle of the canvas, so a painter calls it
// before its icon. The radius comes from the shorter side, which keeps the badge a circle on an
// oblong sprite: 80 by 100 gives 80 / 2 - 2 = 38.
void badge(Canvas& c, double w, double h, const Colour& accent) {
    const double cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 2;
    c.circle(cx + 1.5, cy + 2.5, r, rgb(0, 0, 0, 0.45));  // drop shadow
    c.circle(cx, cy, r, Fill(rgb(52, 50, 72), cx, cy - r, rgb(14, 13, 24), cx, cy + r));
    c.ring(cx, cy, r - 2, 3.2, accent);
    c.arc(cx, cy, r - 6, 2.2, 100, 170, with_alpha(rgb(255, 255, 255), 0.35));
}

// The square-cornered counterpart of badge for the magic buttons, also to be drawn before the
// icon. The face stops 3 units short of the right and bottom edges, which leaves room for the
// shadow to show there.
void tile(Canvas& c, double w, double h, const Colour& top, const Colour& bottom, const Colour& edge) {
    c.rect(3.5, 5, w - 0.5, h, rgb(0, 0, 0, 0.45), 12);
    c.rect(2, 2, w - 3, h - 3, Fill(top, 0, 2, bottom, 0, h - 3), 12);
    c.rect(2, 2, w - 3, h - 3, Fill(with_alpha(edge, 0.0), 0, 2, with_alpha(edge, 0.0), 0, h), 12);
    // Edge line drawn as four bars to keep the tile's inside untouched.
    c.line(14, 3.5, w - 15, 3.5, 2.4, lighten(edge, 0.4));
    // The bars run only along the straight part of each side. The face begins at 2 and its corners
    // are rounded by 12, so a bar starts at 2 + 12 = 14 and ends at w - 3 - 12 = w - 15, or h - 15
    // on the upright sides.
    c.line(14, h - 4.5, w - 15, h - 4.5, 2.4, darken(edge, 0.4));
    c.line(3.5, 14, 3.5, h - 15, 2.4, edge);
    c.line(w - 4.5, 14, w - 4.5, h - 15, 2.4, edge);
    c.rect(8, 7, w - 9, h * 0.42, with_alpha(rgb(255, 255, 255), 0.12), 8);  // gloss
}

// A cut that is thickest in the middle: two limbs meet at the halfway point with the same width w,
// so no step shows, and each thins to 0.6 at its outer end.
void slash(Canvas& c, double x1, double y1, double x2, double y2, double w, const Colour& col) {
    c.limb(x1, y1, 0.6, (x1 + x2) / 2, (y1 + y2) / 2, w, col);
    c.limb((x1 + x2) / 2, (y1 + y2) / 2, w, x2, y2, 0.6, col);
}

// A sword with its guard at (x1, y1) and its tip at (x2, y2). The two points must differ, since
// the direction is divided by their distance. The grip reaches w * 2.4 back beyond the first
// point, so the whole icon is longer than the two points suggest.
void sword_icon(Canvas& c, double x1, double y1, double x2, double y2, double w) {
    c.limb(x1, y1, w * 0.55, x2, y2, w * 0.15, rgb(235, 240, 255));
    const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
    // The blade's direction turned by a right angle, at length 1; the guard runs w * 2 along it to
    // either side. From (-13, 13) to (15, -15) it is (0.71, 0.71), so with w = 4 the guard goes
    // from about (-7.3, 18.7) to (-18.7, 7.3).
    const double nx = -dy / len, ny = dx / len;
    c.line(x1 + nx * w * 2, y1 + ny * w * 2, x1 - nx * w * 2, y1 - ny * w * 2, w * 0.8, rgb(210, 170, 70));
    c.line(x1, y1, x1 - dx / len * w * 2.4, y1 - dy / len * w * 2.4, w * 0.9, rgb(120, 80, 50));
}

// dirx multiplies the x offsets only, so 1 points right and -1 gives the mirror image. The arrow
// reaches size to each side of cx: with size 27 it is 54 long, and its barbs stand 21.6 above and
// below the shaft's middle line.
void arrow(Canvas& c, double cx, double cy, double dirx, double size, const Colour& col) {
    c.polygon({{cx + dirx * size, cy},
               {cx - dirx * size * 0.2, cy - size * 0.8},
               {cx - dirx * size * 0.2, cy - size * 0.32},
               {cx - dirx * size, cy - size * 0.32},
               {cx - dirx * size, cy + size * 0.32},
               {cx - dirx * size * 0.2, cy + size * 0.32},
               {cx - dirx * size * 0.2, cy + size * 0.8}},
              col);
}

// A round flask, built from back to front: the bulb is painted after the neck to cover its lower
// end, and the liquid after the bulb with a smaller radius (0.29 against 0.33 of the width), which
// leaves a rim of glass. Radii follow the width and heights follow the height, so the parts keep
// together only on a sprite that is roughly square.
void flask(Canvas& c, double w, double h, const Colour& liquid, bool heart) {
    const double cx = w / 2;
    c.circle(cx + 1.5, h * 0.62 + 2, w * 0.33, rgb(0, 0, 0, 0.4));
    c.rect(cx - 6, h * 0.12, cx + 6, h * 0.4, rgb(170, 190, 210, 0.9), 2);
    c.rect(cx - 8, h * 0.06, cx + 8, h * 0.16, rgb(120, 80, 50), 2);
    c.circle(cx, h * 0.62, w * 0.33, rgb(190, 210, 230, 0.85));
    c.circle(cx, h * 0.64, w * 0.29, Fill(lighten(liquid, 0.3), cx, h * 0.45, darken(liquid, 0.3), cx, h * 0.9));
    c.circle(cx - w * 0.12, h * 0.55, w * 0.07, with_alpha(rgb(255, 255, 255), 0.7));
    if (heart) {
        // The icon's offsets are meant for a flask 60 wide, where s is 1. The two circles reach 4
        // + 4.5 = 8.5 units out and the triangle starts at 8.6, so the heart's sides join without
        // a notch.
        const double y = h * 0.64, s = w / 60;
        c.circle(cx - 4 * s, y - 2 * s, 4.5 * s, rgb(255, 240, 240));
        c.circle(cx + 4 * s, y - 2 * s, 4.5 * s, rgb(255, 240, 240));
        c.polygon({{cx - 8.6 * s, y}, {cx + 8.6 * s, y}, {cx, y + 10 * s}}, rgb(255, 240, 240));
    } else {
        const double y = h * 0.64, s = w / 60;
        c.polygon({{cx, y - 10 * s},
                   {cx + 3 * s, y - 3 * s},
                   {cx + 10 * s, y},
                   {cx + 3 * s, y + 3 * s},
                   {cx, y + 10 * s},
                   {cx - 3 * s, y + 3 * s},
                   {cx - 10 * s, y},
                   {cx - 3 * s, y - 3 * s}},
                  rgb(235, 245, 255));
    }
}
}  // namespace

// Two nested shapes; the inner must come second or the outer would hide it. At s = 1 the flame
// reaches 26 above (cx, cy) and 21 below, so callers who want it centred pass a point a little
// below the middle. Its sides differ slightly, which makes the tip lean.
void paint_flame(Canvas& c, double cx, double cy, double s, const Colour& outer, const Colour& inner) {
    c.polygon({{cx, cy - 26 * s},
               {cx + 9 * s, cy - 8 * s},
               {cx + 15 * s, cy + 4 * s},
               {cx + 12 * s, cy + 16 * s},
               {cx, cy + 21 * s},
               {cx - 12 * s, cy + 16 * s},
               {cx - 15 * s, cy + 4 * s},
               {cx - 6 * s, cy - 6 * s}},
              outer);
    c.polygon({{cx + 1 * s, cy - 10 * s},
               {cx + 7 * s, cy + 4 * s},
               {cx + 6 * s, cy + 14 * s},
               {cx, cy + 17 * s},
               {cx - 6 * s, cy + 14 * s},
               {cx - 7 * s, cy + 6 * s}},
              inner);
}

namespace {
// A walk pad with its arrow pointing d (-1 left, +1 right).
void walk_pad(Canvas& c, const rt::SpriteDef& def, double d) {
    const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
    c.rect(4, 6, w - 1, h - 1, rgb(0, 0, 0, 0.4), 18);
    c.rect(2, 2, w - 4, h - 4, Fill(rgb(60, 58, 84, 0.92), 0, 0, rgb(18, 16, 30, 0.92), 0, h), 18);
    c.rect(2, 2, w - 4, h - 4, Fill(rgb(0, 0, 0, 0)), 18);
    c.line(16, 4.5, w - 20, 4.5, 2, rgb(170, 170, 210, 0.7));
    // The face runs from 2 to w - 4, so its middle is (w - 2) / 2 = cx - 1, and the same holds for
    // the height; the arrow is centred there, not on the sprite.
    arrow(c, cx - 1, cy - 1, d, 27, rgb(222, 226, 245));
}
}  // namespace

// One row for each button, its name being the key that paint_frame looks up; a button without a
// row would show as the round creature of paint_fallback. The painters take no notice of the frame
// number, so a button with several frames looks the same in each. Icon offsets are fixed units
// from the sprite's middle and do not grow with its size.
std::vector<PainterRow> button_painters() {
    return {
        // light strike: one quick cut
        {"morabas",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             badge(c, w, h, rgb(220, 226, 240));
             sword_icon(c, cx - 13, cy + 13, cx + 15, cy - 15, 4);
             slash(c, cx - 20, cy - 4, cx + 6, cy - 22, 2.2, with_alpha(rgb(180, 220, 255), 0.8));
         }},
        // medium strike: two crossed blades
        {"mosalass",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             badge(c, w, h, rgb(255, 150, 50));
             sword_icon(c, cx - 14, cy + 14, cx + 15, cy - 15, 4);
             sword_icon(c, cx + 14, cy + 14, cx - 15, cy - 15, 4);
         }},
        // circle strike: a blade riding a circle
        {"dayeres",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             badge(c, w, h, rgb(190, 110, 255));
             // The sweep is 400 - 120 = 280 degrees, which leaves a gap of 80. It ends at 400 -
             // 360 = 40 degrees, to the upper right, and the triangle below sits there as the
             // arrow's head, so a change to either angle must move it too.
             c.arc(cx, cy, 17, 4.5, 120, 400, rgb(220, 180, 255));
             c.polygon({{cx + 8, cy - 24}, {cx + 19, cy - 14}, {cx + 5, cy - 9}}, rgb(220, 180, 255));
             sword_icon(c, cx - 6, cy + 6, cx + 9, cy - 9, 3);
         }},
        // guard: a shield
        {"zarbdars",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             badge(c, w, h, rgb(70, 210, 200));
             c.polygon({{cx - 16, cy - 17}, {cx + 16, cy - 17}, {cx + 15, cy + 2}, {cx, cy + 20}, {cx - 15, cy + 2}},
                       Fill(rgb(150, 235, 225), cx, cy - 17, rgb(40, 120, 120), cx, cy + 20));
             c.polygon({{cx - 2, cy - 13}, {cx + 2, cy - 13}, {cx + 2, cy + 13}, {cx - 2, cy + 13}},
                       rgb(230, 255, 250, 0.8));
             c.polygon({{cx - 12, cy - 4}, {cx + 12, cy - 4}, {cx + 12, cy}, {cx - 12, cy}}, rgb(230, 255, 250, 0.8));
         }},
        // fire
        {"jachaojados",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             tile(c, w, h, rgb(200, 70, 20), rgb(90, 12, 8), rgb(255, 140, 60));
             // With s = 1.15 the flame goes 29.9 up and 24.15 down from its point; placed 4 below
             // the middle it spans about -26 to +28 and looks centred.
             paint_flame(c, cx, cy + 4, 1.15, rgb(255, 150, 30), rgb(255, 240, 140));
         }},
        // thunder
        {"jaraads",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             tile(c, w, h, rgb(60, 70, 150), rgb(16, 16, 50), rgb(250, 230, 90));
             c.polygon({{cx + 4, cy - 28},
                        {cx - 14, cy + 4},
                        {cx - 1, cy + 4},
                        {cx - 7, cy + 28},
                        {cx + 15, cy - 6},
                        {cx + 2, cy - 6},
                        {cx + 10, cy - 28}},
                       rgb(255, 236, 90));
         }},
        // earth: spikes out of the ground
        {"jazamins",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             tile(c, w, h, rgb(120, 96, 60), rgb(40, 30, 18), rgb(190, 160, 100));
             // The ground line that the three spikes share. Their feet overlap by 2 or 3 units
             // (the left one ends at -9, the middle one starts at -11), so no gap opens between
             // them above the slab.
             const double g = cy + 20;
             c.polygon({{cx - 26, g}, {cx - 17, cy - 6}, {cx - 9, g}}, rgb(210, 190, 150));
             c.polygon({{cx - 11, g}, {cx, cy - 26}, {cx + 11, g}}, rgb(235, 220, 180));
             c.polygon({{cx + 8, g}, {cx + 18, cy - 2}, {cx + 27, g}}, rgb(200, 180, 140));
             c.rect(cx - 30, g, cx + 30, g + 5, rgb(70, 50, 30), 2);
         }},
        // five strikes: five cuts fanned out
        {"panjkobs",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             tile(c, w, h, rgb(120, 40, 160), rgb(36, 8, 56), rgb(230, 150, 255));
             for (int i = 0; i < 5; ++i) {
                 // The angles are -60, -30, 0, 30 and 60 degrees. Each cut runs from 18 units
                 // before the point (cx - 6, cy + 6) to 22 beyond it, so all five cross there. The
                 // sine's sign is turned because y grows downwards: the last cut goes from about
                 // (-15, 21.6) up to (5, -13).
                 const double a = (-60 + 30 * i) * kPi / 180;
                 slash(c, cx - 18 * std::cos(a) - 6, cy + 18 * std::sin(a) + 6, cx + 22 * std::cos(a) - 6,
                       cy - 22 * std::sin(a) + 6, 2.6, rgb(250, 225, 255));
             }
         }},
        // dash: a runner's arrow with speed lines
        {"savahs",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             tile(c, w, h, rgb(30, 140, 170), rgb(6, 40, 60), rgb(120, 240, 255));
             // The arrow spans cx - 12 to cx + 24, and the speed lines end at cx - 17, which keeps
             // 5 units clear behind its tail.
             arrow(c, cx + 6, cy, 1, 18, rgb(220, 252, 255));
             for (int i = 0; i < 3; ++i)
                 c.line(cx - 30, cy - 12 + 12 * i, cx - 17, cy - 12 + 12 * i, 3, rgb(170, 240, 255));
         }},
        // spin: a whirl
        {"charcahrs",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             tile(c, w, h, rgb(180, 40, 90), rgb(56, 8, 28), rgb(255, 140, 190));
             // Three arcs with radii 8, 15 and 22, each of 250 degrees and each begun a third of a
             // turn after the one inside it, so their gaps do not line up and the rings seem to
             // turn.
             for (int i = 0; i < 3; ++i)
                 c.arc(cx, cy, 8.0 + 7 * i, 3.2, 120.0 * i, 120.0 * i + 250, rgb(255, 220, 235));
             c.circle(cx, cy, 3.5, rgb(255, 240, 245));
         }},
        // walk pads
        {"chaps", [](Canvas& c, const rt::SpriteDef& def, int) { walk_pad(c, def, -1); }},
        {"rasts", [](Canvas& c, const rt::SpriteDef& def, int) { walk_pad(c, def, 1); }},
        // back: a curved arrow home
        {"backs",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             c.rect(3, 5, w - 1, h - 1, rgb(0, 0, 0, 0.4), 14);
             c.rect(2, 2, w - 4, h - 4, Fill(rgb(80, 40, 50), 0, 0, rgb(30, 10, 18), 0, h), 14);
             c.line(14, 4.5, w - 18, 4.5, 2, rgb(230, 150, 160, 0.8));
             // The arc ends at 120 degrees, which is about (-4.5, -7.3) from the middle. The
             // triangle's base stands at x = -4 and is centred on y = -7, so the shaft runs
             // straight into the head.
             c.arc(cx + 2, cy + 4, 13, 5, -80, 120, rgb(255, 225, 225));
             c.polygon({{cx - 20, cy - 7}, {cx - 4, cy - 19}, {cx - 4, cy + 5}}, rgb(255, 225, 225));
         }},
        // rage: a blazing eye
        {"rages",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height, cx = w / 2, cy = h / 2;
             badge(c, w, h, rgb(255, 50, 30));
             paint_flame(c, cx, cy + 2, 0.9, rgb(230, 30, 20), rgb(255, 170, 60));
             // The eye is painted over the flame, and is wider than its inner part (8 against 6.3
             // to a side) but inside the outer one (13.5), so it stands out against both colours.
             c.ellipse(cx, cy + 6, 8, 4.5, rgb(255, 245, 200));
             c.circle(cx, cy + 6, 2.6, rgb(120, 0, 0));
         }},
        {"khonezs",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height;
             // The flag picks the heart; the other flask passes false and gets the four-pointed
             // star, so the two differ in shape as well as in colour.
             flask(c, w, h, rgb(40, 200, 70), true);
         }},
        {"jadoezs",
         [](Canvas& c, const rt::SpriteDef& def, int) {
             const double w = def.width, h = def.height;
             flask(c, w, h, rgb(40, 90, 255), false);
         }},
    };
}

}  // namespace assets
