// The parts that creatures are painted from: eyes, a beast built from a body,
// a head, legs or wings, a giant hand and a spider's leg. A family's own
// painter rows are in art_<family>.cpp.
#include <cmath>
#include <numbers>
#include <vector>

#include "assets/art_parts.h"

namespace assets {

namespace {
constexpr double kPi = std::numbers::pi;
}

void paint_eye(Canvas& c, double x, double y, double r, const Colour& iris) {
    c.glow(x, y, r * 3, with_alpha(iris, 0.35));
    c.circle(x, y, r, rgb(250, 245, 220));
    c.circle(x - r * 0.25, y, r * 0.55, iris);
    c.circle(x - r * 0.35, y - r * 0.25, r * 0.18, rgb(255, 255, 255));
}

void paint_beast(Canvas& c, const rt::SpriteDef& d, int frame, const Beast& b, bool down, bool attack) {
    const double w = d.width, h = d.height;
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    const Colour body = down ? mix(b.body, rgb(90, 90, 100), 0.5) : b.body;
    const double s = std::min(w, h);
    const double cx = w * 0.55, ground = h - 2;
    if (b.legs == 0) {  // floating: fly, fairy, bird
        const double cy = h * 0.5 + std::sin(ph) * h * 0.05;
        const double r = s * 0.22;
        if (b.wings) {
            const double flap = std::sin(ph * 2);
            const Colour wing = with_alpha(lighten(b.accent, 0.3), 0.55);
            c.ellipse(cx + r * 0.4, cy - r * (0.9 + 0.5 * flap), r * 1.3, r * 0.5, wing, -30 - 25 * flap);
            c.ellipse(cx + r * 0.9, cy - r * (0.7 + 0.4 * flap), r * 1.1, r * 0.45, with_alpha(wing, 0.4),
                      -50 - 25 * flap);
        }
        c.glow(cx, cy, r * 2.2, with_alpha(b.accent, 0.25));
        c.ellipse(cx, cy, r * 1.3, r, Fill(lighten(body, 0.3), cx, cy - r, darken(body, 0.35), cx, cy + r));
        c.circle(cx - r * 1.1, cy - r * 0.3, r * 0.7, body);
        if (attack)
            c.polygon({{cx - r * 1.6, cy - r * 0.2}, {cx - r * 2.6, cy}, {cx - r * 1.6, cy + r * 0.2}}, b.accent);
        if (down) {
            c.line(cx - r * 1.4, cy - r * 0.6, cx - r * 0.9, cy - r * 0.1, 1.5, rgb(20, 20, 20));
        } else {
            for (int i = 0; i < b.eyes; ++i) paint_eye(c, cx - r * (1.3 - 0.35 * i), cy - r * 0.45, r * 0.22, b.iris);
        }
        return;
    }
    if (b.legs == 8) {  // spider: round body and bent legs
        const double cy = ground - h * 0.42;
        const double r = s * 0.26;
        for (int i = 0; i < 4; ++i) {
            const double sway = std::sin(ph + i) * 4;
            const double kx = cx - r * 1.4 + i * r * 0.9, ky = cy - r * 1.1 + sway;
            c.limb(cx - r * 0.3 + i * r * 0.25, cy, r * 0.12, kx, ky, r * 0.1, darken(body, 0.3));
            c.limb(kx, ky, r * 0.1, kx - r * 0.4, ground, r * 0.05, darken(body, 0.3));
        }
        c.circle(cx + r * 0.5, cy, r * 1.05, Fill(lighten(body, 0.2), cx, cy - r, darken(body, 0.4), cx, cy + r));
        c.circle(cx - r * 0.7, cy + r * 0.1, r * 0.6, body);
        c.polygon({{cx + r * 0.4, cy - r * 0.5},
                   {cx + r * 0.7, cy - r * 0.1},
                   {cx + r * 0.4, cy + r * 0.3},
                   {cx + r * 0.1, cy - r * 0.1}},
                  b.accent);
        if (!down)
            for (int i = 0; i < b.eyes; ++i)
                paint_eye(c, cx - r * (0.95 - 0.22 * i), cy - r * (0.05 + 0.12 * (i % 2)), r * 0.12, b.iris);
        return;
    }
    const double bw = w * b.body_w;
    if (b.legs == 4) {  // dog and wolf: long body on four legs
        const double cy = ground - h * 0.42;
        const double bh = h * 0.2;
        const double run = attack ? 1.0 : 0.4;
        for (int i = 0; i < 4; ++i) {
            const double lx = cx - bw * 0.35 + (i % 2) * bw * 0.15 + (i / 2) * bw * 0.55;
            const double a = std::sin(ph + i * 1.6) * 30 * run;
            const double fx = lx + std::sin(a * kPi / 180) * h * 0.35;
            c.limb(lx, cy, bh * 0.3, fx, ground, bh * 0.15, i % 2 ? darken(body, 0.3) : body);
        }
        c.ellipse(cx, cy, bw * 0.5, bh, Fill(lighten(body, 0.2), cx, cy - bh, darken(body, 0.3), cx, cy + bh));
        c.limb(cx + bw * 0.45, cy - bh * 0.4, bh * 0.25, cx + bw * 0.75, cy - bh * (1.2 + 0.3 * std::sin(ph)),
               bh * 0.08,
               body);  // tail
        const double hx = cx - bw * 0.55, hy = cy - bh * (attack ? 0.6 : 1.1);
        c.ellipse(hx, hy, bh * 0.9, bh * 0.7, body);
        c.polygon({{hx - bh * 0.5, hy - bh * 0.1}, {hx - bh * 1.7, hy + bh * 0.2}, {hx - bh * 0.5, hy + bh * 0.6}},
                  body);
        c.polygon({{hx + bh * 0.1, hy - bh * 0.5}, {hx + bh * 0.3, hy - bh * 1.3}, {hx + bh * 0.6, hy - bh * 0.4}},
                  darken(body, 0.2));
        if (attack)
            c.polygon({{hx - bh * 0.6, hy + bh * 0.3}, {hx - bh * 1.6, hy + bh * 0.4}, {hx - bh * 0.6, hy + bh * 0.7}},
                      rgb(150, 20, 30));
        if (!down) paint_eye(c, hx - bh * 0.3, hy - bh * 0.15, bh * 0.16, b.iris);
        return;
    }
    // Upright: archer, soldier, cyclops, hands.
    const double hip = ground - h * 0.33;
    const double tw = bw * 0.5;
    const double sway = std::sin(ph) * 2;
    c.limb(cx - tw * 0.3, hip, tw * 0.3, cx - tw * 0.5 - sway, ground - 2, tw * 0.22, darken(body, 0.25));
    c.limb(cx + tw * 0.3, hip, tw * 0.3, cx + tw * 0.5 + sway, ground - 2, tw * 0.22, body);
    const double top = ground - h * 0.72;
    c.limb(cx, hip, tw * 0.8, cx - tw * 0.1, top + tw * 0.6, tw,
           Fill(lighten(body, 0.2), cx, top, darken(body, 0.3), cx, hip));
    c.limb(cx - tw * 0.2, top + tw * 0.8, tw * 0.3, cx - tw * (attack ? 2.2 : 0.9), top + tw * (attack ? 0.8 : 2.2),
           tw * 0.24, b.accent);
    const double hr = tw * (b.eyes == 1 ? 0.95 : 0.62);
    const double hx = cx - tw * 0.15, hy = top - hr * 0.6;
    c.circle(hx, hy, hr, Fill(lighten(body, 0.25), hx, hy - hr, darken(body, 0.2), hx, hy + hr));
    if (down) {
        c.line(hx - hr * 0.6, hy - hr * 0.3, hx, hy + hr * 0.2, 1.8, rgb(20, 20, 20));
        c.line(hx - hr * 0.6, hy + hr * 0.2, hx, hy - hr * 0.3, 1.8, rgb(20, 20, 20));
    } else if (b.eyes == 1) {
        paint_eye(c, hx - hr * 0.2, hy - hr * 0.1, hr * 0.42, b.iris);
    } else {
        paint_eye(c, hx - hr * 0.55, hy - hr * 0.15, hr * 0.22, b.iris);
        paint_eye(c, hx - hr * 0.05, hy - hr * 0.15, hr * 0.22, b.iris);
    }
}

void paint_hand(Canvas& c, const rt::SpriteDef& d, int, bool sweep, bool down) {
    const double w = d.width, h = d.height, s = std::min(w, h);
    const Colour skin = down ? rgb(120, 110, 110) : rgb(170, 120, 110);
    const double cx = w / 2, cy = h * 0.62;
    const double r = s * 0.26;
    if (sweep) {
        c.ellipse(cx, h * 0.7, w * 0.4, h * 0.16,
                  Fill(lighten(skin, 0.2), 0, h * 0.55, darken(skin, 0.3), 0, h * 0.85));
        for (int i = 0; i < 4; ++i)
            c.limb(w * 0.2, h * (0.62 + 0.05 * i), h * 0.06, w * 0.02, h * (0.6 + 0.06 * i), h * 0.05, skin);
        return;
    }
    c.ellipse(cx, cy, r * 1.05, r * 1.2, Fill(lighten(skin, 0.2), cx, cy - r, darken(skin, 0.3), cx, cy + r));
    for (int i = 0; i < 4; ++i) {
        const double fx = cx - r * 0.8 + i * r * 0.53;
        const double len = r * (1.2 + (i == 1 || i == 2 ? 0.35 : 0.1));
        c.limb(fx, cy - r * 0.5, r * 0.24, fx + (i - 1.5) * r * 0.12, cy - r * 0.5 - len, r * 0.2, skin);
        c.circle(fx + (i - 1.5) * r * 0.12, cy - r * 0.5 - len, r * 0.12, rgb(230, 200, 190));
    }
    c.limb(cx + r * 0.9, cy + r * 0.2, r * 0.28, cx + r * 1.6, cy - r * 0.7, r * 0.22, skin);
    c.rect(cx - r * 0.7, cy + r * 1.0, cx + r * 0.7, h - 2, darken(skin, 0.35), r * 0.2);
}

void paint_leg(Canvas& c, const rt::SpriteDef& d, int, bool strike) {
    const double w = d.width, h = d.height;
    const Colour col = rgb(60, 36, 70);
    const double y = h / 2;
    const double kx = w * 0.5, ky = strike ? y - h * 0.35 : y - h * 0.2;
    c.limb(w * 0.95, y, h * 0.18, kx, ky, h * 0.13, Fill(lighten(col, 0.2), 0, 0, darken(col, 0.3), 0, h));
    c.limb(kx, ky, h * 0.13, w * 0.08, y + h * 0.1, h * 0.05, col);
    c.polygon({{w * 0.1, y}, {w * 0.01, y + h * 0.3}, {w * 0.14, y + h * 0.15}}, rgb(220, 210, 190));
}

void paint_archer(Canvas& c, const rt::SpriteDef& d, int frame, bool down, bool attack) {
    paint_beast(c, d, frame, kArcherLook, down, attack);
    const double w = d.width, h = d.height;
    c.arc(w * 0.3, h * 0.45, h * 0.22, 2.5, 100, 260, rgb(150, 100, 50));
    c.line(w * 0.3 - h * 0.04, h * 0.24, w * 0.3 - h * 0.04, h * 0.66, 1, rgb(230, 230, 210));
}

void paint_soldier(Canvas& c, const rt::SpriteDef& d, int frame, bool down, bool attack) {
    paint_beast(c, d, frame, kSoldierLook, down, attack);
    const double w = d.width, h = d.height;
    c.line(w * 0.2, h * (attack ? 0.35 : 0.2), w * 0.2, h * 0.75, 2, rgb(200, 200, 210));  // spear
    c.polygon({{w * 0.2, h * (attack ? 0.25 : 0.1)},
               {w * 0.23, h * (attack ? 0.35 : 0.2)},
               {w * 0.17, h * (attack ? 0.35 : 0.2)}},
              rgb(230, 230, 240));
}

}  // namespace assets
