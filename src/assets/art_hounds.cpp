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

#include "assets/painters.h"
#include "audio/synth.h"

namespace assets {

using namespace audio;  // the voices beside the pictures

namespace {
constexpr double kPi = std::numbers::pi;
const Colour kInk = rgb(22, 18, 24);
const Colour kBlood = rgb(150, 14, 20);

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
};

enum class Gait { stand, lunge, back, howl, down, dead };

// A four-legged beast with its feet on the sprite's bottom row and its chest
// `height` above it; x grows to the right, the head is on the left.
void hound(Canvas& c, const rt::SpriteDef& d, int frame, const Hound& h, Gait g) {
    const double s = h.size, ground = d.height - 1.0, o = 2.2 * s;
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    const double cx = d.origin_x + 6 * s;
    const bool lying = g == Gait::down || g == Gait::dead;
    const double body_y = lying ? ground - 22 * s : ground - 58 * s - (g == Gait::lunge ? 4 * s : 0);
    const double stretch = g == Gait::lunge ? 1.18 : 1.0;
    const double bw = 56 * s * stretch, bh = 24 * s;
    const Colour back = darken(h.coat, 0.3);
    // Tail.
    const double wag = g == Gait::howl ? 0 : std::sin(ph * 2) * 8 * s;
    outlined(c, cx + bw * 0.9, body_y - bh * 0.3, 7 * s, cx + bw * 1.5, body_y - bh * (lying ? 0.2 : 1.2) + wag, 3 * s,
             h.coat, o);
    // Legs: far pair darker, near pair over the body's edge.
    auto leg = [&](double hip_x, double swing, const Colour& col) {
        if (lying) {
            outlined(c, hip_x, body_y + bh * 0.4, 7 * s, hip_x - 34 * s, body_y + bh * 0.6 + swing, 5 * s, col, o);
            return;
        }
        const double a = swing * kPi / 180;
        const double kx = hip_x - std::sin(a) * 26 * s, ky = body_y + bh * 0.5 + std::cos(a) * 22 * s;
        const double fx = kx - std::sin(a * 0.4) * 20 * s + 4 * s, fy = ground - 4 * s;
        outlined(c, hip_x, body_y + bh * 0.3, 9 * s, kx, ky, 6 * s, col, o);
        outlined(c, kx, ky, 6 * s, fx, fy, 4.5 * s, col, o);
        c.ellipse(fx - 4 * s, fy, 8 * s, 4 * s, kInk);
    };
    const double run = g == Gait::lunge ? 38 : g == Gait::back ? 22 : g == Gait::stand ? 6 : 0;
    leg(cx - bw * 0.6, std::sin(ph) * run + (g == Gait::lunge ? 30 : 0), back);
    leg(cx + bw * 0.6, -std::sin(ph) * run - (g == Gait::lunge ? 25 : 0), back);
    // Body.
    c.ellipse(cx, body_y, bw + o, bh + o, kInk);
    c.ellipse(cx, body_y, bw, bh, Fill(lighten(h.coat, 0.15), cx, body_y - bh, back, cx, body_y + bh));
    c.ellipse(cx - bw * 0.1, body_y + bh * 0.45, bw * 0.7, bh * 0.4, with_alpha(h.belly, 0.6));
    leg(cx - bw * 0.75, -std::sin(ph) * run + (g == Gait::lunge ? 45 : 0), h.coat);
    leg(cx + bw * 0.45, std::sin(ph) * run - (g == Gait::lunge ? 35 : 0), h.coat);
    if (h.mane)
        for (int i = 0; i < 7; ++i) {
            const double t = i / 6.0;
            const double mx = cx - bw * (0.95 - 0.5 * t), my = body_y - bh * (0.9 - 0.3 * t);
            c.polygon({{mx - 10 * s, my + 6 * s}, {mx + 2 * s, my - 18 * s}, {mx + 10 * s, my + 6 * s}},
                      darken(h.coat, 0.45));
        }
    // Neck and head.
    double hx = cx - bw * 1.05, hy = body_y - bh * 1.3;
    if (g == Gait::lunge) hx -= 12 * s, hy += bh * 0.5;
    if (g == Gait::howl) hx += 6 * s, hy -= 16 * s;
    if (lying) hx = cx - bw * 1.1, hy = body_y - 2 * s;
    outlined(c, cx - bw * 0.65, body_y - bh * 0.3, 16 * s, hx + 6 * s, hy + 6 * s, 12 * s, h.coat, o);
    const double tilt = g == Gait::howl ? -50 : lying ? 10 : g == Gait::lunge ? 8 : 0;
    const double ca = std::cos(tilt * kPi / 180), sa = std::sin(tilt * kPi / 180);
    auto at = [&](double u, double v) { return Point{hx + (u * ca - v * sa) * s, hy + (u * sa + v * ca) * s}; };
    const Point ear1 = at(10, -14), ear2 = at(18, -12);
    for (const Point& e : {ear2, ear1})
        c.polygon({{e.x - 6 * s, e.y + 4 * s}, {e.x + 1 * s, e.y - 16 * s}, {e.x + 7 * s, e.y + 4 * s}}, back);
    c.circle(hx, hy, 16 * s + o, kInk);
    c.circle(hx, hy, 16 * s, Fill(lighten(h.coat, 0.2), hx, hy - 16 * s, h.coat, hx, hy + 16 * s));
    const bool open = g == Gait::lunge || g == Gait::howl;
    const Point snout = at(-26, 4), jaw = at(-24, open ? 16 : 10), nose = at(-34, 2);
    outlined(c, hx - 4 * s, hy + 2 * s, 11 * s, snout.x, snout.y, 7 * s, h.coat, o);
    if (open) {
        const Point j0 = at(-6, 10);
        c.polygon({{j0.x, j0.y}, {snout.x, snout.y + 4 * s}, {jaw.x, jaw.y}}, rgb(120, 20, 30));
        c.polygon({{snout.x + 4 * s, snout.y + 4 * s},
                   {snout.x + 7 * s, snout.y + 10 * s},
                   {snout.x + 10 * s, snout.y + 4 * s}},
                  rgb(245, 240, 225));
        outlined(c, j0.x, j0.y, 6 * s, jaw.x, jaw.y, 4 * s, h.coat, o);
    }
    c.circle(nose.x, nose.y, 4 * s, kInk);
    const Point eye = at(-6, -4);
    if (lying) {
        c.line(eye.x - 5 * s, eye.y - 3 * s, eye.x + 5 * s, eye.y + 3 * s, 2 * s, kInk);
        c.line(eye.x - 5 * s, eye.y + 3 * s, eye.x + 5 * s, eye.y - 3 * s, 2 * s, kInk);
    } else {
        c.glow(eye.x, eye.y, 10 * s, with_alpha(h.iris, 0.4));
        c.circle(eye.x, eye.y, 4 * s, h.iris);
        c.circle(eye.x - 1 * s, eye.y, 2 * s, kInk);
    }
    if (g == Gait::dead) c.ellipse(cx - bw * 0.2, ground - 2, bw * 0.9, 6 * s, with_alpha(kBlood, 0.85));
}

const Hound kDog{rgb(150, 104, 62), rgb(220, 190, 150), rgb(255, 200, 60), 1.0, false};
const Hound kWolf{rgb(104, 110, 124), rgb(190, 196, 205), rgb(120, 220, 255), 2.1, true};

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
    c.rect(X(sx - 22), Y(sy - 6), X(sx + 22), Y(sy + 26), with_alpha(metal, 0.8), 8);  // breastplate
    // Head with a rounded helmet and a nose guard.
    const double hx = sx - 6, hy = sy - 34;
    c.circle(X(hx), Y(hy), 19 * k + o, kInk);
    c.circle(X(hx), Y(hy), 19 * k, skin);
    c.arc(X(hx), Y(hy - 2), 20 * k, 10 * k, 0, 180, metal);
    c.rect(X(hx - 24), Y(hy - 4), X(hx + 24), Y(hy + 1), darken(metal, 0.2), 2);
    c.line(X(hx - 12), Y(hy - 2), X(hx - 12), Y(hy + 10), 3 * k, darken(metal, 0.3));
    if (p.slump > 0.5)
        c.line(X(hx - 8), Y(hy + 4), X(hx - 2), Y(hy + 8), 2 * k, kInk);
    else
        c.circle(X(hx - 9), Y(hy + 5), 2.2 * k, kInk);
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

}  // namespace assets
