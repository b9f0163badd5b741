// The two spiders, built from parts that are separate targets: the first
// spider's head, body and legs (dark violet with a red hourglass), the second
// spider's body and legs (bone-pale with ember eyes), the leg joint that a
// dying leg throws, the torn body and entrails of the second spider's
// finisher, and the boulder that breaks it. Every part faces left.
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
const Colour kInk = rgb(16, 10, 20);

struct Palette {
    Colour shell;
    Colour mark;
    Colour eye;
};
const Palette kFirst{rgb(70, 40, 86), rgb(200, 30, 40), rgb(255, 60, 40)};
const Palette kSecond{rgb(196, 186, 160), rgb(120, 30, 30), rgb(255, 170, 30)};

void outlined(Canvas& c, double x1, double y1, double r1, double x2, double y2, double r2, const Fill& f) {
    c.limb(x1, y1, r1 + 2.5, x2, y2, r2 + 2.5, kInk);
    c.limb(x1, y1, r1, x2, y2, r2, f);
}

// A leg as the fight sees it: from its root at the origin (right) up to a
// high knee and down to a claw `reach` to the left on the ground line. Struck
// (`stab`), the claw drives down and the joints lock straight.
void leg(Canvas& c, const rt::SpriteDef& d, int frame, const Palette& p, bool stab) {
    const double ox = d.origin_x, oy = d.origin_y, ground = d.height - 3.0;
    const double twitch = std::sin(2 * kPi * frame / std::max(1, d.frames)) * 4;
    const double kx = ox - (stab ? 170 : 150), ky = oy - (stab ? 140 : 155) + twitch;
    const double fx = ox - 290, fy = ground - 4;
    const Fill shell(lighten(p.shell, 0.25), 0, 0, darken(p.shell, 0.35), 0, d.height);
    outlined(c, ox, oy, 26, kx, ky, 18, shell);
    outlined(c, kx, ky, 18, fx + 16, fy - 20, 10, shell);
    c.circle(kx, ky, 22, kInk);
    c.circle(kx, ky, 19, lighten(p.shell, 0.1));
    c.circle(kx - 5, ky - 5, 6, with_alpha(rgb(255, 255, 255), 0.35));
    for (int i = 1; i < 6; ++i) {  // bristles along the upper segment
        const double t = i / 6.0, bx = ox + (kx - ox) * t, by = oy + (ky - oy) * t;
        c.line(bx, by - 20, bx - 6, by - 34, 2, kInk);
    }
    // The claw: a curved hook that stabs down into the ground.
    const Colour bone = rgb(236, 228, 206);
    c.polygon({{fx + 22, fy - 28}, {fx - 6, fy + (stab ? 10 : 4)}, {fx + 8, fy - 26}}, kInk);
    c.polygon({{fx + 19, fy - 25}, {fx - 2, fy + (stab ? 6 : 1)}, {fx + 10, fy - 24}}, bone);
    // The root joint: a shell ball with the family's mark at its heart, so the
    // leg ends in a knuckle wherever it stands from the body.
    c.circle(ox, oy, 27, kInk);
    c.circle(ox, oy, 24, Fill(lighten(p.shell, 0.2), ox, oy - 24, darken(p.shell, 0.3), ox, oy + 24));
    c.circle(ox, oy, 8, p.mark);
    c.circle(ox - 7, oy - 8, 5, with_alpha(rgb(255, 255, 255), 0.3));
    if (stab)
        for (int i = 0; i < 4; ++i)
            c.line(fx - 4, fy + 6, fx - 4 + std::cos(-kPi * (0.2 + 0.2 * i)) * 30,
                   fy + 6 + std::sin(-kPi * (0.2 + 0.2 * i)) * 14, 2.5, with_alpha(rgb(200, 190, 160), 0.8));
}

// Red eyes in a cluster, a pair of fangs below them.
void face(Canvas& c, double x, double y, double r, const Palette& p, bool dazed, double open) {
    const double eyes[][3] = {{-0.35, -0.25, 0.16}, {0.0, -0.35, 0.18}, {-0.62, 0.0, 0.12},
                              {0.28, -0.18, 0.12},  {-0.2, 0.05, 0.1},  {0.12, 0.0, 0.09}};
    for (const auto& e : eyes) {
        const double ex = x + e[0] * r, ey = y + e[1] * r, er = e[2] * r;
        if (dazed) {
            c.line(ex - er, ey - er, ex + er, ey + er, er * 0.5, kInk);
            c.line(ex - er, ey + er, ex + er, ey - er, er * 0.5, kInk);
            continue;
        }
        c.glow(ex, ey, er * 2.6, with_alpha(p.eye, 0.45));
        c.circle(ex, ey, er, p.eye);
        c.circle(ex - er * 0.3, ey - er * 0.3, er * 0.3, rgb(255, 240, 220));
    }
    const Colour fang = rgb(240, 232, 210);
    for (double side : {-1.0, 1.0}) {
        const double fx = x - r * 0.25 + side * r * 0.22, fy = y + r * 0.45;
        c.polygon(
            {{fx - r * 0.1, fy}, {fx + r * 0.1, fy}, {fx - side * r * 0.08 * open, fy + r * (0.45 + 0.15 * open)}},
            fang);
    }
}

void head(Canvas& c, const rt::SpriteDef& d, int frame, const Palette& p) {
    const double x = d.origin_x, y = d.origin_y, r = std::min(d.width, d.height) * 0.4;
    const double open = 0.5 + 0.5 * std::sin(2 * kPi * frame / std::max(1, d.frames));
    c.ellipse(x, y, r * 1.15 + 3, r + 3, kInk);
    c.ellipse(x, y, r * 1.15, r, Fill(lighten(p.shell, 0.3), x - r, y - r, darken(p.shell, 0.35), x + r, y + r));
    for (int i = 0; i < 7; ++i) {  // bristles on the crown
        const double a = kPi * (1.1 + 0.8 * i / 6.0);
        c.line(x + std::cos(a) * r, y + std::sin(a) * r, x + std::cos(a) * r * 1.25, y + std::sin(a) * r * 1.25, 2,
               kInk);
    }
    face(c, x - r * 0.2, y - r * 0.05, r, p, false, open);
}

// A great abdomen with the family's marking; `eyes` puts a face on its front
// (the second spider has no separate head). A torn body gapes red.
void body(Canvas& c, const rt::SpriteDef& d, int frame, const Palette& p, bool eyes, bool dazed, bool torn) {
    const double x = d.origin_x, y = d.origin_y, rx = d.width * 0.36, ry = d.height * 0.34;
    const double breathe = 1 + 0.02 * std::sin(2 * kPi * frame / std::max(1, d.frames));
    // Stubs of the legs that are not separate targets, drawn behind.
    for (int i = 0; i < 3; ++i) {
        const double lx = x - rx * 0.4 + i * rx * 0.45, ly = y + ry * 0.3;
        outlined(c, lx, ly, 12, lx - 40 + i * 30, y + ry * 1.25, 7, darken(p.shell, 0.35));
    }
    const double ax = x + rx * 0.18, ay = y - ry * 0.05;
    c.ellipse(ax, ay, rx * 0.82 * breathe + 3, ry * breathe + 3, kInk);
    c.ellipse(ax, ay, rx * 0.82 * breathe, ry * breathe,
              Fill(lighten(p.shell, 0.25), ax - rx * 0.5, ay - ry, darken(p.shell, 0.4), ax + rx * 0.5, ay + ry));
    // Hourglass marking.
    const double mx = ax + rx * 0.1, my = ay - ry * 0.1, m = ry * 0.45;
    c.polygon({{mx - m * 0.6, my - m}, {mx + m * 0.6, my - m}, {mx, my}}, p.mark);
    c.polygon({{mx - m * 0.6, my + m}, {mx + m * 0.6, my + m}, {mx, my}}, p.mark);
    for (int i = 0; i < 9; ++i) {  // hair along the back
        const double a = kPi * (1.05 + 0.9 * i / 8.0);
        c.line(ax + std::cos(a) * rx * 0.8, ay + std::sin(a) * ry, ax + std::cos(a) * rx * 0.9,
               ay + std::sin(a) * ry * 1.12, 2.5, kInk);
    }
    const double hx = x - rx * 0.62, hy = y + ry * 0.1, hr = ry * 0.55;
    c.circle(hx, hy, hr + 3, kInk);
    c.circle(hx, hy, hr, Fill(lighten(p.shell, 0.3), hx, hy - hr, darken(p.shell, 0.3), hx, hy + hr));
    if (eyes) face(c, hx - hr * 0.25, hy - hr * 0.1, hr, p, dazed, dazed ? 0 : 1);
    if (torn) {
        c.polygon({{ax - rx * 0.5, ay - ry * 0.2},
                   {ax - rx * 0.1, ay - ry * 0.55},
                   {ax + rx * 0.3, ay - ry * 0.1},
                   {ax + rx * 0.05, ay + ry * 0.5},
                   {ax - rx * 0.35, ay + ry * 0.3}},
                  rgb(150, 10, 20));
        c.ellipse(ax - rx * 0.1, ay, rx * 0.18, ry * 0.2, rgb(220, 90, 90));
        for (int i = 0; i < 5; ++i)
            c.circle(ax - rx * 0.5 + i * rx * 0.18, ay + ry * (0.6 + 0.1 * (i % 2)), 6, rgb(170, 20, 30));
    }
}

// The knee joint a dying leg throws.
void pacharkhs(Canvas& c, const rt::SpriteDef& d, int) {
    const double x = d.width / 2.0, y = d.height / 2.0, r = d.width * 0.3;
    outlined(c, x - r, y + r * 0.4, r * 0.45, x + r * 0.9, y - r * 0.6, r * 0.35, kFirst.shell);
    c.circle(x, y, r * 0.75 + 2.5, kInk);
    c.circle(x, y, r * 0.75, lighten(kFirst.shell, 0.1));
    c.circle(x - r, y + r * 0.4, r * 0.4, rgb(170, 20, 30));
}

// Entrails.
void rodeos(Canvas& c, const rt::SpriteDef& d, int) {
    const double w = d.width, h = d.height;
    for (int i = 0; i < 6; ++i) {
        const double x0 = w * (0.1 + 0.13 * i), y0 = h * (0.55 + 0.15 * std::sin(i * 1.7));
        c.limb(x0, y0, h * 0.14, x0 + w * 0.12, h * (0.5 + 0.2 * std::cos(i * 2.3)), h * 0.12,
               Fill(rgb(200, 80, 90), x0, y0 - h * 0.2, rgb(120, 20, 30), x0, y0 + h * 0.2));
    }
    c.ellipse(w / 2, h * 0.85, w * 0.45, h * 0.12, with_alpha(rgb(120, 0, 10), 0.8));
}

// The boulder.
void breakos(Canvas& c, const rt::SpriteDef& d, int) {
    const double x = d.width / 2.0, y = d.height / 2.0, r = std::min(d.width, d.height) * 0.45;
    std::vector<Point> rock;
    ArtRandom rnd(hash_name(d.name));
    for (int i = 0; i < 11; ++i) {
        const double a = 2 * kPi * i / 11, k = rnd.range(0.82, 1.0);
        rock.push_back({x + std::cos(a) * r * k, y + std::sin(a) * r * k});
    }
    c.polygon(rock, kInk);
    for (Point& q : rock) q = {x + (q.x - x) * 0.94, y + (q.y - y) * 0.94};
    c.polygon(rock, Fill(rgb(150, 140, 130), x - r, y - r, rgb(70, 64, 60), x + r, y + r));
    c.line(x - r * 0.4, y - r * 0.1, x + r * 0.1, y + r * 0.3, 3, with_alpha(kInk, 0.6));
    c.line(x + r * 0.1, y + r * 0.3, x + r * 0.4, y + r * 0.1, 3, with_alpha(kInk, 0.6));
}

}  // namespace

std::vector<PainterRow> spider_painters() {
    auto first_leg = [](bool stab) {
        return [stab](Canvas& c, const rt::SpriteDef& d, int frame) { leg(c, d, frame, kFirst, stab); };
    };
    auto second_leg = [](Canvas& c, const rt::SpriteDef& d, int frame) { leg(c, d, frame, kSecond, false); };
    auto second_body = [](bool dazed, bool torn) {
        return [dazed, torn](Canvas& c, const rt::SpriteDef& d, int frame) {
            body(c, d, frame, kSecond, true, dazed, torn);
        };
    };
    return {
        {"ansars", [](Canvas& c, const rt::SpriteDef& d, int frame) { head(c, d, frame, kFirst); }},
        {"ankos", [](Canvas& c, const rt::SpriteDef& d, int frame) { body(c, d, frame, kFirst, false, false, false); }},
        {"paans", first_leg(false)},
        {"pazarbs", first_leg(true)},
        {"paan2s", second_leg},
        {"paan22s", second_leg},
        {"ank2s", second_body(false, false)},
        {"ank2days", second_body(true, false)},
        {"ankjers", second_body(true, true)},
        {"pacharkhs", pacharkhs},
        {"rodeos", rodeos},
        {"breakos", breakos},
        // The head's holder is never seen.
        {"jaandays", {}},
    };
}

// The head's shriek, which the wolf also gives as it lunges.
std::vector<RecipeRow> spider_recipes() {
    return {
        {"temseda",
         [](std::string_view, double L) {
             return std::vector<Voice>{{Wave::noise, 1, 1, 0, L, 0.03, 0.4, 0, 0.7},
                                       {Wave::square, 1800, 1300, 0, L * 0.7, 0.02, 0.08, 0.1},
                                       {Wave::saw, 420, 300, 0, L * 0.5, 0.02, 0.12, 0.06}};
         }},
    };
}

// The wind-up poses: where each gathers and what glints.
std::vector<PoseRow> spider_poses() {
    return {
        {"paans", wind_up_pose("paans", {0.04, -0.04, 0.16, 0.7, 0.07})},  // the leg's claw
        {"ank2s", wind_up_pose("ank2s", {0.04, -0.05, 0.2, 0.55, 0.07})},  // the darts' mouth
    };
}

}  // namespace assets
