// The three lunging ground creatures, facing left toward the hero: the dog
// (brown, short-haired, small), the wolf (a grey giant with a mane) and the
// soldier (a spearman in a helmet), with what their fights leave: the dog's
// broken body, the fallen wolf, its wounds and drops of blood, and the
// soldier's falling body.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "assets/art_parts.h"
#include "assets/painters.h"
#include "audio/synth.h"

namespace assets {

using namespace audio;  // the voices beside the pictures

namespace {
constexpr double kPi = std::numbers::pi;
const Colour kInk = rgb(22, 18, 24);
const Colour kBlood = rgb(150, 14, 20);
const Colour kMoon = rgb(200, 220, 255);  // the night's light on steel

void outlined(Canvas& c, double x1, double y1, double r1, double x2, double y2, double r2, const Fill& f, double o) {
    c.limb(x1, y1, r1 + o, x2, y2, r2 + o, kInk);
    c.limb(x1, y1, r1, x2, y2, r2, f);
}

struct Hound {
    Colour coat;
    Colour belly;
    Colour iris;
    double size;  // 1 for the dog's proportions
    bool mane;
    Colour rim;  // the light of its level on its back: the night's moon, the embers' glow
};

enum class Gait { stand, lunge, back, howl, down, dead };

Point rotated(Point p, double deg) {
    const double a = deg * kPi / 180, ca = std::cos(a), sa = std::sin(a);
    return {p.x * ca - p.y * sa, p.x * sa + p.y * ca};
}

// A four-legged beast with its feet on the sprite's bottom row, facing left:
// a deep chest before a tucked waist and a haunch, legs jointed as a hound's
// are (the fore leg straight down through elbow and wrist, the hind leg bent
// forward at the knee and back at the hock), a long head with two jaws and
// upright ears, and fur shaded dark along the back, light under the belly and
// lit along the top by its level's light.
void hound(Canvas& c, const rt::SpriteDef& d, int frame, const Hound& h, Gait g) {
    const double s = h.size, ground = d.height - 1.0, o = 2.2 * s;
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    const double cx = d.origin_x + 6 * s;
    const bool lying = g == Gait::down || g == Gait::dead;
    const double breathe = std::sin(ph) * 1.2 * s;
    const double body_y = lying ? ground - 22 * s : ground - 60 * s - (g == Gait::lunge ? 5 * s : 0) + breathe * 0.5;
    const double stretch = g == Gait::lunge ? 1.15 : 1.0;
    const Colour back = darken(h.coat, 0.35), deep = darken(h.coat, 0.55);
    const Colour light = lighten(h.coat, 0.18);
    auto P = [&](double u, double v) { return Point{cx + u * s * stretch, body_y + v * s}; };
    auto part = [&](Point a, double ra, Point b, double rb, const Fill& f) {
        c.limb(a.x, a.y, ra * s + o, b.x, b.y, rb * s + o, kInk);
        c.limb(a.x, a.y, ra * s, b.x, b.y, rb * s, f);
    };

    // Tail: thick at the root, a brush for the wolf.
    {
        const double wag = g == Gait::howl ? 0 : std::sin(ph * 2) * 7;
        const Point root = P(50, -10);
        const Point mid = P(68, lying ? 2 : -26 + wag * 0.5), tip = P(84, lying ? 10 : -34 + wag);
        const double r0 = h.mane ? 8 : 5, r1 = h.mane ? 10 : 4, r2 = h.mane ? 4 : 2;
        part(root, r0, mid, r1, Fill(h.coat, root.x, root.y, back, tip.x, tip.y));
        part(mid, r1, tip, r2, Fill(back, mid.x, mid.y, deep, tip.x, tip.y));
    }

    // One leg from its top, each joint an offset from the last (dog units),
    // the whole chain swung by `swing` degrees; no paw below the ground.
    auto leg = [&](Point top, std::vector<Point> joints, std::vector<double> radii, double swing, const Colour& col) {
        std::vector<Point> at{top};
        for (const Point& j : joints) {
            const Point r = rotated(j, swing);
            at.push_back({at.back().x + r.x * s, at.back().y + r.y * s});
        }
        // Standing on it: the joints spread down so that the paw meets the ground.
        const double foot = ground - 4 * s, reach = at.back().y - top.y;
        if (reach > 1)
            for (Point& q : at) q.y = top.y + (q.y - top.y) * (foot - top.y) / reach;
        // Outlines first and fills over them, so that the joints run smooth;
        // the top's outline starts inside the body, where the leg grows from it.
        const Point a0 = at[0], b0 = at[1];
        const Point mid0{a0.x + (b0.x - a0.x) * 0.45, a0.y + (b0.y - a0.y) * 0.45};
        const double rmid = radii[0] + (radii[1] - radii[0]) * 0.45;
        c.limb(mid0.x, mid0.y, rmid * s + o, b0.x, b0.y, radii[1] * s + o, kInk);
        for (size_t i = 1; i + 1 < at.size(); ++i)
            c.limb(at[i].x, at[i].y, radii[i] * s + o, at[i + 1].x, at[i + 1].y, radii[i + 1] * s + o, kInk);
        const Point paw = at.back();
        c.ellipse(paw.x - 3 * s, paw.y + 1 * s, 6.5 * s + o * 0.6, 3.8 * s + o * 0.6, kInk);
        for (size_t i = 0; i + 1 < at.size(); ++i) {
            const Fill f(lighten(col, 0.08), at[i].x - 6 * s, at[i].y, darken(col, 0.2), at[i].x + 6 * s, at[i].y);
            c.limb(at[i].x, at[i].y, radii[i] * s, at[i + 1].x, at[i + 1].y, radii[i + 1] * s, f);
        }
        c.ellipse(paw.x - 3 * s, paw.y + 1 * s, 6.5 * s, 3.8 * s, darken(col, 0.15));
    };
    const double run = g == Gait::lunge ? 30 : g == Gait::back ? 20 : g == Gait::stand ? 4 : 0;
    const double sw = std::sin(ph) * run;
    auto fore = [&](double swing, const Colour& col, double dx) {
        if (lying) {
            leg(P(-30 + dx, 8), {{-16, 6}, {-16, 4}}, {8, 6, 4.5}, 0, col);
            return;
        }
        leg(P(-32 + dx, 6), {{2, 24}, {-2, 22}, {-3, 6}}, {10, 6.5, 4.5, 4}, swing, col);
    };
    auto hind = [&](double swing, const Colour& col, double dx) {
        if (lying) {
            leg(P(34 + dx, 6), {{-10, 12}, {-18, 4}}, {12, 7, 4.5}, 0, col);
            return;
        }
        leg(P(36 + dx, 0), {{-10, 26}, {12, 18}, {-3, 10}}, {14, 7.5, 4.5, 4}, swing, col);
    };
    // The far pair, in shadow.
    fore(g == Gait::lunge ? 40 + sw : sw, back, 6);
    hind(g == Gait::lunge ? -35 - sw : -sw, back, 6);

    // Body: haunch, barrel and chest, outlined together, then the fur.
    const Point chest = P(-28, 2), barrel = P(6, 0), haunch = P(36, -3);
    c.ellipse(chest.x, chest.y, 30 * s + o, 26 * s + o, kInk);
    c.ellipse(haunch.x, haunch.y, 26 * s + o, 22 * s + o, kInk);
    c.ellipse(barrel.x, barrel.y - 2 * s, 44 * s + o, 18 * s + o, kInk);
    const Fill coat(light, cx, body_y - 26 * s, back, cx, body_y + 24 * s);
    c.ellipse(chest.x, chest.y, 30 * s, 26 * s, coat);
    c.ellipse(haunch.x, haunch.y, 26 * s, 22 * s, coat);
    c.ellipse(barrel.x, barrel.y - 2 * s, 44 * s, 18 * s, coat);
    // The belly and the chest's front lighter, the waist tucked up in shadow.
    c.ellipse(chest.x - 6 * s, chest.y + 12 * s, 20 * s, 12 * s, with_alpha(h.belly, 0.7));
    c.ellipse(barrel.x, barrel.y + 12 * s, 30 * s, 5 * s, with_alpha(h.belly, 0.45));
    c.ellipse(P(18, 16).x, P(18, 16).y, 12 * s, 5 * s, with_alpha(deep, 0.5));
    // A dark saddle along the back and the level's light along its top.
    c.ellipse(barrel.x + 4 * s, barrel.y - 13 * s, 40 * s, 7 * s, with_alpha(back, 0.8));
    {
        const Point top[] = {P(-50, -16), P(-30, -23), P(-4, -19), P(24, -21), P(50, -17)};
        for (size_t i = 0; i + 1 < std::size(top); ++i)
            c.limb(top[i].x, top[i].y, 1.4 * s, top[i + 1].x, top[i + 1].y, 1.4 * s, with_alpha(h.rim, 0.4));
    }
    // Fur: short strokes that lie back along the body.
    ArtRandom fur(static_cast<std::uint64_t>(s * 100) + static_cast<std::uint64_t>(g));
    for (int i = 0; i < 26; ++i) {
        const double u = -50 + 100 * fur.next(), v = -16 + 30 * fur.next();
        const Point a = P(u, v), b = P(u + 7, v + 2 + 2 * fur.next());
        c.line(a.x, a.y, b.x, b.y, 1.2 * s, with_alpha(v < 0 ? deep : back, 0.45));
    }
    // The near pair, over the body.
    fore(g == Gait::lunge ? 55 - sw : -sw, h.coat, 0);
    hind(g == Gait::lunge ? -45 + sw : sw, h.coat, 0);

    // Neck up to the head, and the wolf's ruff.
    double hx = cx - 62 * s * stretch, hy = body_y - 30 * s;
    if (g == Gait::lunge) hx -= 10 * s, hy += 14 * s;
    if (g == Gait::howl) hx += 10 * s, hy -= 18 * s;
    if (lying) hx = cx - 66 * s, hy = body_y - 4 * s;
    part(P(-30, -6), 18, {hx + 6 * s, hy + 6 * s}, 12, Fill(light, hx, hy - 12 * s, h.coat, hx, hy + 20 * s));
    // The wolf's ruff: shaggy tufts over the neck and shoulders, lying back.
    if (h.mane)
        for (int i = 0; i < 8; ++i) {
            const double t = i / 7.0;
            const double mx = hx + 10 * s + (cx - 34 * s - hx) * t;
            const double my = hy - 8 * s + (body_y - 20 * s - hy) * t;
            const double tx = mx + 18 * s, ty = my + (6 + 6 * t) * s;
            c.limb(mx, my, 7 * s, tx, ty, 1.5 * s, i % 2 ? back : deep);
            c.limb(mx, my + 1 * s, 4 * s, mx + 12 * s, ty - 1 * s, 1 * s, with_alpha(light, 0.6));
        }

    // The head: a skull, a long upper jaw ending in the nose, a lower jaw
    // hinged under the cheek that drops open to bite or howl.
    const double tilt = g == Gait::howl ? -50 : lying ? 10 : g == Gait::lunge ? 10 : 0;
    auto at = [&](double u, double v) {
        const Point r = rotated({u * s, v * s}, tilt);
        return Point{hx + r.x, hy + r.y};
    };
    const bool open = g == Gait::lunge || g == Gait::howl;
    // Ears: tall, pointed, a little back; the far one darker.
    for (int side = 0; side < 2; ++side) {
        const Point base = at(side ? 10 : 3, -10), tip = at(side ? 18 : 12, -34);
        const Colour col = side ? back : h.coat;
        c.polygon({{base.x - 8 * s, base.y + 3 * s}, tip, {base.x + 8 * s, base.y + 5 * s}}, kInk);
        c.polygon({{base.x - 6 * s, base.y + 2 * s}, {tip.x, tip.y + 3 * s}, {base.x + 6 * s, base.y + 4 * s}}, col);
        if (!side)
            c.polygon(
                {{base.x - 3 * s, base.y + 1 * s}, {tip.x + 1 * s, tip.y + 9 * s}, {base.x + 3 * s, base.y + 2 * s}},
                rgb(120, 70, 70, 0.8));
    }
    const Point skull = at(2, 0);
    c.ellipse(skull.x, skull.y, 17 * s + o, 14 * s + o, kInk, tilt);
    c.ellipse(skull.x, skull.y, 17 * s, 14 * s,
              Fill(light, skull.x, skull.y - 14 * s, h.coat, skull.x, skull.y + 14 * s), tilt);
    const double drop = open ? (g == Gait::howl ? 24 : 30) : 4;
    const Point hinge = at(-4, 8), chin = rotated({-26 * s, 0}, tilt + drop);
    const Point jaw_tip{hinge.x + chin.x, hinge.y + chin.y};
    if (open) {
        // The mouth's inside and the teeth along both jaws.
        const Point upper_tip = at(-32, 3);
        c.polygon({hinge, upper_tip, jaw_tip}, rgb(110, 18, 28));
        for (int i = 0; i < 3; ++i) {
            const double t = 0.35 + 0.25 * i;
            const Point u{hinge.x + (upper_tip.x - hinge.x) * t, hinge.y + (upper_tip.y - hinge.y) * t};
            const Point l{hinge.x + (jaw_tip.x - hinge.x) * t, hinge.y + (jaw_tip.y - hinge.y) * t};
            c.polygon({{u.x - 2.5 * s, u.y}, {u.x, u.y + 6 * s}, {u.x + 2.5 * s, u.y}}, rgb(245, 240, 225));
            c.polygon({{l.x - 2.5 * s, l.y}, {l.x, l.y - 5 * s}, {l.x + 2.5 * s, l.y}}, rgb(235, 228, 210));
        }
    }
    part(hinge, 6, jaw_tip, 3.5, darken(h.coat, 0.15));
    const Point muzzle0 = at(-6, 0), muzzle1 = at(-30, 2);
    part(muzzle0, 10, muzzle1, 6, Fill(light, muzzle0.x, muzzle0.y - 10 * s, h.coat, muzzle0.x, muzzle0.y + 8 * s));
    c.limb(muzzle0.x, muzzle0.y + 5 * s, 4 * s, muzzle1.x, muzzle1.y + 4 * s, 2.5 * s, with_alpha(h.belly, 0.6));
    const Point nose = at(-35, 1);
    c.ellipse(nose.x, nose.y, 5 * s, 4 * s, kInk, tilt);
    c.circle(nose.x - 1.5 * s, nose.y - 1.5 * s, 1.2 * s, rgb(200, 200, 210, 0.7));
    // The eye under a heavy brow.
    const Point eye = at(-6, -4);
    if (lying) {
        c.line(eye.x - 5 * s, eye.y - 3 * s, eye.x + 5 * s, eye.y + 3 * s, 2 * s, kInk);
        c.line(eye.x - 5 * s, eye.y + 3 * s, eye.x + 5 * s, eye.y - 3 * s, 2 * s, kInk);
    } else {
        c.glow(eye.x, eye.y, 11 * s, with_alpha(h.iris, 0.45));
        c.ellipse(eye.x, eye.y, 5 * s, 3.5 * s, h.iris, tilt - 15);
        c.circle(eye.x - 1.2 * s, eye.y, 2 * s, kInk);
        c.circle(eye.x + 1 * s, eye.y - 1.2 * s, 0.9 * s, rgb(255, 255, 255));
        const Point b0 = at(-12, -9), b1 = at(2, -8);
        c.limb(b0.x, b0.y, 1.2 * s, b1.x, b1.y, 2.4 * s, deep);
    }
    // The level's light along the top of the neck and the skull.
    const Point n0 = at(14, -8), n1 = at(2, -13);
    c.limb(n0.x, n0.y, 1.4 * s, n1.x, n1.y, 0.8 * s, with_alpha(h.rim, 0.4));
    if (g == Gait::dead) c.ellipse(cx - 10 * s, ground - 2, 50 * s, 6 * s, with_alpha(kBlood, 0.85));
}

// The dog runs at night, under the moon; the wolf among the embers.
const Hound kDog{rgb(150, 104, 62), rgb(220, 190, 150), rgb(255, 200, 60), 1.0, false, rgb(170, 200, 255)};
const Hound kWolf{rgb(104, 110, 124), rgb(190, 196, 205), rgb(120, 220, 255), 2.1, true, rgb(255, 160, 90)};

// The soldier: a spearman in a rounded helmet and a red tunic.
struct Soldier {
    double thrust = 0;  // 0 spear upright, 1 thrust full length to the left
    double slump = 0;   // 0 alive, 1 dying: knees giving way
};

void soldier(Canvas& c, const rt::SpriteDef& d, int frame, const Soldier& p) {
    // Local units from the feet, scaled to the hero's height.
    constexpr double k = 0.85;
    const double gx0 = d.origin_x, gy0 = d.height - 1.0, o = 2.5;
    auto X = [&](double x) { return gx0 + x * k; };
    auto Y = [&](double y) { return gy0 + y * k; };
    auto L = [&](double x1, double y1, double r1, double x2, double y2, double r2, const Fill& f) {
        outlined(c, X(x1), Y(y1), r1 * k, X(x2), Y(y2), r2 * k, f, o);
    };
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    const double hip_y = -92 + p.slump * 30, lean = p.thrust * 14 + p.slump * 20;
    const Colour tunic = rgb(150, 36, 40), metal = rgb(176, 180, 192), skin = rgb(210, 160, 120);
    const double step = p.thrust * 22 + std::sin(ph) * 2;
    L(8, hip_y, 11, 18 + step * 0.3, -44, 9, darken(tunic, 0.5));
    L(18 + step * 0.3, -44, 9, 22, -8, 8, rgb(70, 50, 40));
    L(-8, hip_y, 11, -20 - step, -46 + p.slump * 20, 9, darken(tunic, 0.3));
    L(-20 - step, -46 + p.slump * 20, 9, -26 - step, -8, 8, rgb(80, 58, 44));
    const double sx = -lean, sy = hip_y - 78;
    L(0, hip_y, 20, sx, sy, 24, Fill(lighten(tunic, 0.2), X(sx), Y(sy), darken(tunic, 0.3), X(0), Y(hip_y)));
    c.rect(X(-22), Y(hip_y - 12), X(22), Y(hip_y), rgb(80, 56, 30), 3);
    // The breastplate: dark steel lit from above by the night's moon, a
    // bright edge along its top and a ridge down its middle; a plate on the
    // near shoulder.
    c.rect(X(sx - 23), Y(sy - 7), X(sx + 23), Y(sy + 27), kInk, 9);
    c.rect(X(sx - 22), Y(sy - 6), X(sx + 22), Y(sy + 26),
           Fill(lighten(metal, 0.25), X(sx - 22), Y(sy - 6), darken(metal, 0.45), X(sx + 10), Y(sy + 26)), 8);
    c.rect(X(sx - 19), Y(sy - 4), X(sx + 19), Y(sy + 1), with_alpha(kMoon, 0.65), 3);
    c.line(X(sx - 6), Y(sy), X(sx - 4), Y(sy + 24), 2.5 * k, with_alpha(lighten(metal, 0.4), 0.8));
    c.ellipse(X(sx - 14), Y(sy - 4), 13 * k + o, 9 * k + o, kInk, -15);
    c.ellipse(X(sx - 14), Y(sy - 4), 13 * k, 9 * k,
              Fill(lighten(metal, 0.3), X(sx - 20), Y(sy - 12), darken(metal, 0.4), X(sx - 8), Y(sy + 4)), -15);
    c.arc(X(sx - 14), Y(sy - 4), 11 * k, 2 * k, 200, 300, with_alpha(kMoon, 0.8));
    // The head, facing left: a face under a round steel helmet with a brim,
    // a nose guard and a cheek guard.
    const double hx = sx - 6, hy = sy - 34;
    const bool dying = p.slump > 0.5;
    c.circle(X(hx), Y(hy), 19 * k + o, kInk);
    c.circle(X(hx), Y(hy), 19 * k, Fill(lighten(skin, 0.1), X(hx - 19), Y(hy), darken(skin, 0.3), X(hx + 19), Y(hy)));
    // The face: a brow, an eye looking ahead, the nose, a mouth and a short beard.
    c.circle(X(hx - 17), Y(hy + 6), 4.5 * k, darken(skin, 0.05));  // nose
    if (dying) {
        c.line(X(hx - 12), Y(hy + 2), X(hx - 5), Y(hy + 5), 2 * k, kInk);
    } else {
        c.ellipse(X(hx - 9), Y(hy + 2), 3.6 * k, 2.6 * k, rgb(240, 236, 228));
        c.circle(X(hx - 10.5), Y(hy + 2), 1.8 * k, kInk);
        c.line(X(hx - 14), Y(hy - 2), X(hx - 4), Y(hy - 1), 2.2 * k, rgb(60, 40, 30));
    }
    c.ellipse(X(hx - 6), Y(hy + 15), 11 * k, 6 * k, rgb(90, 62, 44));  // beard
    c.line(X(hx - 14), Y(hy + 12), X(hx - 8), Y(hy + (dying ? 14 : 12)), 1.8 * k, kInk);
    // The helmet: a dome of steel, bright where the moon strikes it.
    auto dome = [&](double r) {
        std::vector<Point> pts;
        for (int i = 0; i <= 16; ++i) {
            const double a = kPi * i / 16;
            pts.push_back({X(hx - r * std::cos(a)), Y(hy - 2 - r * std::sin(a))});
        }
        return pts;
    };
    c.polygon(dome(21 + o / k), kInk);
    c.polygon(dome(20), Fill(lighten(metal, 0.35), X(hx - 14), Y(hy - 22), darken(metal, 0.35), X(hx + 16), Y(hy)));
    c.arc(X(hx - 2), Y(hy - 4), 14 * k, 3 * k, 110, 165, with_alpha(kMoon, 0.9));
    c.rect(X(hx - 25), Y(hy - 5), X(hx + 25), Y(hy + 1), kInk, 3);
    c.rect(X(hx - 24), Y(hy - 4), X(hx + 24), Y(hy), Fill(metal, X(hx - 24), 0, darken(metal, 0.35), X(hx + 24), 0), 2);
    c.rect(X(hx - 15), Y(hy - 3), X(hx - 11), Y(hy + 11), darken(metal, 0.25), 1.5);  // nose guard
    c.rect(X(hx + 2), Y(hy - 1), X(hx + 12), Y(hy + 16), Fill(metal, 0, Y(hy), darken(metal, 0.4), 0, Y(hy + 16)),
           4);  // cheek guard
    // The spear in both hands: upright at rest, driven far ahead in the lunge.
    const double a = (10 + 80 * p.thrust) * kPi / 180;  // from straight up toward the left
    const double gx = sx - 24 - 20 * p.thrust, gy = sy + 30 - 12 * p.thrust;
    const double len = 150 + 165 * p.thrust;
    const double tx = gx - std::sin(a) * len * 0.75, ty = gy - std::cos(a) * len * 0.75;
    const double bx = gx + std::sin(a) * len * 0.25, by = gy + std::cos(a) * len * 0.25;
    c.line(X(bx), Y(by), X(tx), Y(ty), 6 * k + o, kInk);
    c.line(X(bx), Y(by), X(tx), Y(ty), 5 * k, rgb(120, 84, 50));
    const double ux = -std::sin(a), uy = -std::cos(a), nx = -uy, ny = ux;
    c.polygon({{X(tx + ux * 26), Y(ty + uy * 26)}, {X(tx + nx * 7), Y(ty + ny * 7)}, {X(tx - nx * 7), Y(ty - ny * 7)}},
              metal);
    L(sx + 12, sy + 4, 7, gx + 16, gy, 6, skin);
    L(sx - 12, sy + 4, 7, gx, gy, 6, skin);
    // A round shield on the back arm.
    c.circle(X(sx + 22), Y(sy + 34), 26 * k + o, kInk);
    c.circle(X(sx + 22), Y(sy + 34), 26 * k,
             Fill(rgb(170, 130, 60), X(sx + 4), Y(sy + 10), rgb(100, 70, 30), X(sx + 40), Y(sy + 60)));
    c.circle(X(sx + 22), Y(sy + 34), 7 * k, metal);
}

void sarbazs(Canvas& c, const rt::SpriteDef& d, int frame) { soldier(c, d, frame, {0, 0}); }
void sarzarbs(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double t = d.frames > 1 ? static_cast<double>(frame) / (d.frames - 1) : 0;
    soldier(c, d, frame, {std::min(1.0, 0.4 + t), 0});
}
// Bleeding, the knees going.
void sarmargs(Canvas& c, const rt::SpriteDef& d, int frame) {
    soldier(c, d, frame, {0.2, 1});
    c.ellipse(d.origin_x, d.height - 4.0, 40, 5, with_alpha(kBlood, 0.8));
}
// A gash.
void zakhms(Canvas& c, const rt::SpriteDef& d, int) {
    const double w = d.width, h = d.height;
    c.ellipse(w / 2, h / 2, w * 0.42, h * 0.16, kBlood, -30);
    c.ellipse(w / 2, h / 2, w * 0.3, h * 0.07, rgb(60, 0, 6), -30);
}
// A drop of blood.
void drop(Canvas& c, const rt::SpriteDef& d, int) {
    const double w = d.width, h = d.height, r = w * 0.4;
    c.polygon({{w / 2, 1}, {w / 2 + r * 0.8, h - r * 1.3}, {w / 2 - r * 0.8, h - r * 1.3}}, kBlood);
    c.circle(w / 2, h - r - 1, r, kBlood);
    c.circle(w / 2 - r * 0.35, h - r * 1.3, r * 0.25, rgb(230, 120, 120));
}

Painter hound_of(const Hound& look, Gait gait) {
    return [&look, gait](Canvas& c, const rt::SpriteDef& d, int frame) { hound(c, d, frame, look, gait); };
}

}  // namespace

std::vector<PainterRow> hound_painters() {
    return {
        {"sags", hound_of(kDog, Gait::stand)},
        {"sagrams", hound_of(kDog, Gait::lunge)},
        {"sagrahs", hound_of(kDog, Gait::back)},
        {"sagdayers", hound_of(kDog, Gait::down)},
        {"saglehs", hound_of(kDog, Gait::dead)},
        {"gorgs", hound_of(kWolf, Gait::stand)},
        {"gorgzarbs", hound_of(kWolf, Gait::lunge)},
        {"gorgzos", hound_of(kWolf, Gait::howl)},
        {"gorgdays", hound_of(kWolf, Gait::down)},
        {"gorgmargs", hound_of(kWolf, Gait::dead)},
        {"sarbazs", sarbazs},
        {"sarzarbs", sarzarbs},
        {"sarmargs", sarmargs},
        {"zakhms", zakhms},
        {"ghatre1s", drop},
        {"ghatre2s", drop},
    };
}

// Their voices: the dog's rolling growl, the wolf's howl rising and falling,
// and the soldier's short battle cry (also the second spider's, at its alert).
std::vector<RecipeRow> hound_recipes() {
    return {
        {"saghar",
         [](std::string_view, double L) {
             return std::vector<Voice>{{Wave::saw, 86, 78, 0, L, 0.05, 0.42, 0.14},
                                       {Wave::noise, 1, 1, 0, L, 0.05, 0.4, 0, 0.05}};
         }},
        {"hio1",
         [](std::string_view, double L) {
             return std::vector<Voice>{{Wave::sine, 380, 640, 0, L * 0.5, 0.06, 0.45, 0.02},
                                       {Wave::sine, 640, 420, L * 0.45, L * 0.55, 0.02, 0.45, 0.03},
                                       {Wave::triangle, 760, 1100, 0, L * 0.6, 0.06, 0.1, 0.02}};
         }},
        {"mon1",
         [](std::string_view, double L) {
             return std::vector<Voice>{{Wave::saw, 230, 170, 0, L * 0.8, 0.01, 0.4, 0.04},
                                       {Wave::noise, 1, 1, 0, L * 0.3, 0.005, 0.3, 0, 0.3}};
         }},
    };
}

// The wind-up poses: where each gathers and what glints.
std::vector<PoseRow> hound_poses() {
    return {
        {"sagrams", wind_up_pose("sagrams", {0.06, 0.03, 0.14, 0.5, 0.08})},       // the dog's jaws
        {"gorgzarbs", wind_up_pose("gorgzarbs", {0.05, 0.03, 0.16, 0.45, 0.07})},  // the wolf's jaws
        {"sarzarbs", wind_up_pose("sarzarbs", {0.05, 0.02, 0.42, 0.31, 0.06})},    // the spear's head
    };
}

}  // namespace assets
