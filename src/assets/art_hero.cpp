// The hero: a shadow warrior drawn from a small skeleton. Each pose sprite is
// a list of key poses, and its frames step through them, so every frame of a
// strike shows a distinct moment of the swing.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <vector>

#include "assets/art.h"
#include "assets/painters.h"

namespace assets {

namespace {
constexpr double kPi = std::numbers::pi;

// Angles in degrees: 0 points down, 90 forward (the way he faces), 180 up.
struct Pose {
    double hx = 0, hy = 0;                // hip offset from the standing hip
    double lean = 6;                      // torso
    double head = 0;                      // head tilt
    double fa1 = 35, fa2 = 80;            // front arm: upper, fore
    double ba1 = -20, ba2 = 10;           // back arm
    double fl1 = 14, fl2 = 2;             // front leg: thigh, shin
    double bl1 = -14, bl2 = -6;           // back leg
    double sword = 110;                   // blade
    double spin = 0;                      // whole figure turned about the hip
    double trail_from = 0, trail_to = 0;  // a slash arc swept by the blade tip
};

Pose lerp(const Pose& a, const Pose& b, double t) {
    Pose p;
    const double* pa = &a.hx;
    const double* pb = &b.hx;
    double* out = &p.hx;
    for (size_t i = 0; i < sizeof(Pose) / sizeof(double); ++i) out[i] = pa[i] + (pb[i] - pa[i]) * t;
    // Trails belong to the frame they are set on, not to a blend.
    p.trail_from = t < 0.5 ? a.trail_from : b.trail_from;
    p.trail_to = t < 0.5 ? a.trail_to : b.trail_to;
    return p;
}

struct Figure {
    Canvas& c;
    double hip_x, hip_y;  // picture position of the standing hip
    double scale;         // figure size
    int frame;
    double phase;  // 0..1 through the sprite, for cloth
};

Point dir(double deg) { return {std::sin(deg * kPi / 180), std::cos(deg * kPi / 180)}; }

const Colour kBody = rgb(14, 13, 22);
const Colour kBack = rgb(7, 6, 12);
const Colour kRim = rgb(150, 140, 210);
const Colour kScarf = rgb(178, 26, 38);
const Colour kEye = rgb(255, 236, 170);
const Colour kBlade = rgb(214, 222, 238);
const Colour kEdge = rgb(130, 150, 190);

void draw_figure(const Figure& f, const Pose& p) {
    const double s = f.scale;
    const double cs = std::cos(p.spin * kPi / 180), sn = std::sin(p.spin * kPi / 180);
    const double hx = f.hip_x + p.hx, hy = f.hip_y + p.hy;
    // Local coordinates (x forward, y down, from the hip) to picture coordinates.
    auto at = [&](double x, double y) { return Point{hx + s * (x * cs - y * sn), hy + s * (x * sn + y * cs)}; };
    auto step = [](Point a, double deg, double len) {
        const Point d = dir(deg);
        return Point{a.x + d.x * len, a.y + d.y * len};
    };
    // Joints in local units.
    const Point hip{0, 0};
    const Point neck = step(hip, 180 - p.lean, 46);
    const Point head = step(neck, 180 - p.lean - p.head, 15);
    const Point sh = step(hip, 180 - p.lean, 40);
    const Point fe = step(sh, p.fa1, 25), fh = step(fe, p.fa2, 23);
    const Point be = step(sh, p.ba1, 25), bh = step(be, p.ba2, 23);
    const Point fk = step(hip, p.fl1, 37), ff = step(fk, p.fl2, 36);
    const Point bk = step(hip, p.bl1, 37), bf = step(bk, p.bl2, 36);
    const Point tip = step(fh, p.sword, 66), guard = step(fh, p.sword, 6), pommel = step(fh, p.sword + 180, 9);

    Canvas& c = f.c;
    auto L = [&](Point a, double ra, Point b, double rb, const Fill& col, double grow = 0, double dx = 0,
                 double dy = 0) {
        const Point A = at(a.x, a.y), B = at(b.x, b.y);
        c.limb(A.x + dx, A.y + dy, (ra + grow) * s, B.x + dx, B.y + dy, (rb + grow) * s, col);
    };
    auto C = [&](Point a, double r, const Fill& col, double grow = 0, double dx = 0, double dy = 0) {
        const Point A = at(a.x, a.y);
        c.circle(A.x + dx, A.y + dy, (r + grow) * s, col);
    };

    // Slash trail behind everything: the arc swept by the blade tip, as one
    // ribbon that widens and brightens toward the blade, with a lighter core,
    // so that it reads as a single sweep at any scale.
    if (p.trail_from != p.trail_to) {
        const double r = (66 + 46) * 0.93;
        auto ribbon = [&](double half_width, const Colour& faint, const Colour& bright) {
            constexpr int n = 40;
            std::vector<Point> edge(2 * (n + 1));
            for (int i = 0; i <= n; ++i) {
                const double t = static_cast<double>(i) / n;
                const double a = p.trail_from + (p.trail_to - p.trail_from) * t;
                const double w = half_width * (0.2 + 0.8 * t);
                const Point out = step(sh, a, r + w), in = step(sh, a, r - w);
                edge[static_cast<size_t>(i)] = at(out.x, out.y);
                edge[static_cast<size_t>(2 * n + 1 - i)] = at(in.x, in.y);
            }
            const Point a0 = at(step(sh, p.trail_from, r).x, step(sh, p.trail_from, r).y);
            const Point a1 = at(step(sh, p.trail_to, r).x, step(sh, p.trail_to, r).y);
            c.polygon(edge, Fill(faint, a0.x, a0.y, bright, a1.x, a1.y));
        };
        ribbon(7, rgb(170, 210, 255, 0.04), rgb(200, 230, 255, 0.5));
        ribbon(2.6, rgb(235, 245, 255, 0.06), rgb(245, 250, 255, 0.75));
    }

    // Scarf tails from the neck, streaming back and fluttering with the frame.
    {
        const double wave = std::sin(f.phase * 2 * kPi + f.frame * 1.7);
        const Point n0 = step(neck, 0, 2);
        const Point t1{n0.x - 22, n0.y + 6 + wave * 4};
        const Point t2{n0.x - 44, n0.y + 2 - wave * 6};
        const Point A = at(n0.x, n0.y), B = at(t1.x, t1.y), D = at(t2.x, t2.y);
        c.limb(A.x, A.y, 4.5 * s, B.x, B.y, 3.5 * s, kScarf);
        c.limb(B.x, B.y, 3.5 * s, D.x, D.y, 1.2 * s, darken(kScarf, 0.25));
        const Point t3{n0.x - 30, n0.y + 14 + wave * 3};
        const Point E = at(t3.x, t3.y);
        c.limb(A.x, A.y, 3 * s, E.x, E.y, 1.0 * s, darken(kScarf, 0.4));
    }

    // Rim light: the whole silhouette once, grown and nudged toward the light.
    const double g = 1.3, ox = -1.1 * s, oy = -1.1 * s;
    auto parts = [&](const Fill& back, const Fill& body, double grow, double dx, double dy) {
        L(sh, 5, be, 4.2, back, grow, dx, dy);
        L(be, 4.2, bh, 3.6, back, grow, dx, dy);
        L(hip, 6.5, bk, 5.5, back, grow, dx, dy);
        L(bk, 5.5, bf, 3.8, back, grow, dx, dy);
        L(bf, 3.8, step(bf, 90, 9), 2.6, back, grow, dx, dy);
        L(hip, 9, neck, 11, body, grow, dx, dy);                        // torso
        L(step(hip, 180 - p.lean, 4), 10, hip, 8, body, grow, dx, dy);  // belt and hips
        L(hip, 6.8, fk, 5.8, body, grow, dx, dy);
        L(fk, 5.8, ff, 4, body, grow, dx, dy);
        L(ff, 4, step(ff, 90, 10), 2.8, body, grow, dx, dy);
        C(head, 11.5, body, grow, dx, dy);
        L(neck, 5, head, 6, body, grow, dx, dy);
        L(sh, 5.4, fe, 4.5, body, grow, dx, dy);
        L(fe, 4.5, fh, 3.8, body, grow, dx, dy);
    };
    parts(kRim, kRim, g, ox, oy);
    parts(kBack, kBody, 0, 0, 0);

    // Hood point and headband tails.
    {
        const Point top = step(head, 180 - p.lean - p.head - 35, 14);
        const Point back = step(head, -60 - p.lean, 13);
        const Point A = at(top.x, top.y), B = at(head.x, head.y), D = at(back.x, back.y);
        c.limb(B.x, B.y, 8 * s, A.x, A.y, 2 * s, kBody);
        c.limb(B.x, B.y, 5 * s, D.x, D.y, 1.5 * s, kBody);
    }
    // Eyes: a bright slit looking forward.
    {
        const Point e1 = step(head, 90 - p.head - p.lean * 0.5 + 75, 0);
        const Point eye{e1.x + 6, e1.y - 1.5};
        const Point A = at(eye.x - 3.5, eye.y), B = at(eye.x + 3.5, eye.y - 0.8);
        c.glow((A.x + B.x) / 2, (A.y + B.y) / 2, 7 * s, with_alpha(rgb(255, 180, 80), 0.45));
        c.limb(A.x, A.y, 1.2 * s, B.x, B.y, 0.9 * s, kEye);
    }
    // The sword in the front hand.
    {
        const Point T = at(tip.x, tip.y), G = at(guard.x, guard.y), P = at(pommel.x, pommel.y), H = at(fh.x, fh.y);
        c.limb(G.x, G.y, 2.8 * s, T.x, T.y, 0.6 * s, kEdge);
        c.limb(G.x, G.y, 1.7 * s, T.x, T.y, 0.3 * s, kBlade);
        c.limb(P.x, P.y, 1.8 * s, H.x, H.y, 1.8 * s, rgb(40, 30, 30));
        // Crossguard, square to the blade.
        const double bx = T.x - G.x, by = T.y - G.y, bl = std::max(1e-6, std::hypot(bx, by));
        const double nx = -by / bl * 6 * s, ny = bx / bl * 6 * s;
        c.line(G.x - nx, G.y - ny, G.x + nx, G.y + ny, 3.2 * s, rgb(170, 140, 60));
        c.circle(H.x, H.y, 3.6 * s, kBody);
    }
}

// Key poses shared by the strikes.
Pose stand() { return Pose{}; }
Pose crouch(double by) {
    Pose p;
    p.hy = by;
    p.fl1 = 40, p.fl2 = -5, p.bl1 = -35, p.bl2 = -25, p.lean = 16;
    return p;
}
Pose with(Pose p, double fa1, double fa2, double sword) {
    p.fa1 = fa1, p.fa2 = fa2, p.sword = sword;
    return p;
}
Pose trail(Pose p, double from, double to) {
    p.trail_from = from, p.trail_to = to;
    return p;
}
Pose lunge(double lean) {
    Pose p;
    p.hy = 10, p.lean = lean, p.fl1 = 55, p.fl2 = 8, p.bl1 = -48, p.bl2 = -62, p.ba1 = -50, p.ba2 = -30;
    return p;
}
Pose air(double up) {
    Pose p;
    p.hy = -up, p.fl1 = 70, p.fl2 = -10, p.bl1 = 20, p.bl2 = -40, p.lean = 10;
    return p;
}

struct Keys {
    std::vector<Pose> keys;
};

Pose run_pose(int frame, int frames) {
    const double ph = 2 * kPi * frame / frames;
    Pose p;
    p.lean = 22, p.hy = 4 - 4 * std::fabs(std::sin(ph));
    p.fl1 = 38 * std::sin(ph), p.bl1 = -38 * std::sin(ph);
    p.fl2 = p.fl1 - 34 * std::max(0.0, std::cos(ph)) - 6;
    p.bl2 = p.bl1 - 34 * std::max(0.0, -std::cos(ph)) - 6;
    p.fa1 = -35 - 20 * std::sin(ph), p.fa2 = -10 - 20 * std::sin(ph), p.sword = -118;
    p.ba1 = 30 * std::sin(ph) + 10, p.ba2 = p.ba1 + 50;
    return p;
}

std::vector<Pose> keys_for(std::string_view n) {
    const Pose up = with(stand(), 160, 200, 215);
    if (n == "mor1s")  // light strike: raise, slash across, follow through
        return {with(crouch(4), 150, 190, 210), trail(with(lunge(20), 110, 120, 150), 215, 150),
                trail(with(lunge(26), 85, 90, 85), 170, 85), with(lunge(22), 60, 55, 40), with(stand(), 40, 80, 100)};
    if (n == "mor2s")  // backhand rising slash
        return {with(crouch(6), 30, 20, 20),
                with(crouch(10), -10, 10, -20),
                trail(with(lunge(12), 60, 90, 110), 10, 110),
                trail(with(stand(), 120, 160, 170), 90, 175),
                with(stand(), 140, 180, 190),
                with(stand(), 60, 90, 110)};
    if (n == "mos1s") {  // heavy turning slash with the whole body
        std::vector<Pose> k = {with(crouch(6), 150, 190, 220), with(crouch(10), 170, 220, 250)};
        for (int i = 0; i < 6; ++i) {
            Pose p = trail(with(lunge(18), 95, 100, 95 - i * 8.0), 200 - i * 10.0, 70 - i * 10.0);
            p.spin = i * 8.0;
            k.push_back(p);
        }
        k.push_back(with(lunge(24), 70, 60, 45));
        k.push_back(with(crouch(4), 50, 60, 60));
        k.push_back(with(stand(), 40, 80, 100));
        return k;
    }
    if (n == "mos2s") {  // leap and cleave
        Pose hold = with(air(10), 170, 200, 200);
        return {with(crouch(8), 60, 100, 120),
                with(crouch(16), 20, 40, 60),
                with(air(8), 120, 170, 180),
                with(air(26), 160, 200, 210),
                with(air(36), 175, 215, 230),
                with(air(40), 185, 220, 240),
                hold,
                trail(with(air(30), 120, 140, 150), 235, 150),
                trail(with(air(14), 90, 90, 80), 170, 80),
                trail(with(lunge(30), 70, 50, 20), 120, 20),
                with(crouch(20), 60, 40, 10),
                with(crouch(18), 55, 45, 15),
                with(crouch(10), 45, 60, 50),
                with(crouch(4), 40, 70, 80),
                with(stand(), 35, 80, 110)};
    }
    if (n == "grefts")  // reaching thrust that seizes a stunned foe
        return {with(crouch(6), 40, 60, 100), with(lunge(20), 80, 88, 92), trail(with(lunge(28), 92, 92, 92), 95, 88),
                with(lunge(18), 70, 100, 120)};
    if (n == "defas") {  // guard: blade upright across the body
        Pose g = crouch(8);
        g.fa1 = 60, g.fa2 = 120, g.sword = 172, g.ba1 = 55, g.ba2 = 115, g.lean = 4;
        Pose g2 = g;
        g2.hy = 10, g2.sword = 168;
        return {g, g2};
    }
    if (n == "zarbsaias") {  // knocked back
        Pose h;
        h.lean = -22, h.head = -15, h.fa1 = -30, h.fa2 = -5, h.ba1 = -70, h.ba2 = -40, h.sword = -140;
        h.fl1 = 30, h.fl2 = 20, h.bl1 = -8, h.bl2 = -10;
        Pose h2 = h;
        h2.lean = -14, h2.hx = -4;
        return {h, h2};
    }
    if (n == "sachar2s" || n == "sagards") {  // whirls: the body turning with the blade out
        std::vector<Pose> k;
        for (int i = 0; i < 4; ++i) {
            Pose p = with(stand(), 90, 90, 90 + 90.0 * i);
            p.ba1 = -90, p.ba2 = -90;
            p.trail_from = 90 + 90.0 * i - 150, p.trail_to = 90 + 90.0 * i;
            if (n == "sachar2s") p.spin = 90.0 * i, p.hy = -10;
            k.push_back(p);
        }
        return k;
    }
    // The big finishers' poses, each from a first key to a last across its frames.
    if (n == "saupers")  // rising uppercut, from a crouch
        return {with(crouch(12), 60, 80, 100), trail(with(lunge(-5), 150, 175, 185), 40, 185)};
    if (n == "saatoms") {  // somersault: one turn across the frames
        Pose a = air(20), b = air(30);
        a.spin = -30, b.spin = -330;
        a.fa1 = b.fa1 = 120, a.fa2 = b.fa2 = 160, a.sword = b.sword = 200;
        return {a, b};
    }
    if (n == "sajams")  // poised above the creature, the blade drawn back
        return {with(air(30), 140, 170, 190), with(air(34), 160, 200, 220)};
    if (n == "sajamkobs")  // the diving blows
        return {with(air(24), 170, 210, 230), trail(with(air(20), 80, 60, 30), 200, 30)};
    if (n == "sagerchas")  // the seized creature swung round
        return {with(lunge(6), 60, 90, 120), trail(with(lunge(10), 110, 150, 200), 60, 200)};
    if (n == "sakeshs") {  // hauling back on something seized, then harder
        Pose a = lunge(-12), b = lunge(-24);
        a.fa1 = 80, a.fa2 = 90, a.sword = -150;
        b.fa1 = 70, b.fa2 = 75, b.sword = -160, b.hx = -8;
        return {a, b};
    }
    (void)up;
    return {};
}
}  // namespace

void paint_hero_figure(Canvas& c, double hip_x, double hip_y, double scale, bool poised) {
    Figure fig{c, hip_x, hip_y, scale, 0, 0.25};
    Pose p;
    if (poised) p = with(lunge(14), 150, 200, 215);  // blade raised over the shoulder
    draw_figure(fig, p);
}

namespace {

// The standing hip sits where the instance's origin is, feet on the sprite's bottom.
Figure figure_of(Canvas& c, const rt::SpriteDef& def, int frame) {
    const double phase = def.frames > 1 ? static_cast<double>(frame) / def.frames : 0;
    return Figure{c, static_cast<double>(def.origin_x), def.height - 76.0, 1.0, frame, phase};
}

void idle(Canvas& c, const rt::SpriteDef& def, int frame) {
    const Figure fig = figure_of(c, def, frame);
    Pose p;
    p.hy = 1.5 * std::sin(fig.phase * 2 * kPi);
    p.fa2 = 80 + 3 * std::sin(fig.phase * 2 * kPi);
    p.sword = 112 + 4 * std::sin(fig.phase * 2 * kPi);
    draw_figure(fig, p);
}

void running(Canvas& c, const rt::SpriteDef& def, int frame) {
    draw_figure(figure_of(c, def, frame), run_pose(frame, def.frames));
}

void fallen(Canvas& c, const rt::SpriteDef& def, int frame) {  // lying on his back
    Figure lying{c, def.width / 2.0 + 10, def.height / 2.0 + 6, 0.9, frame, 0};
    Pose p;
    p.spin = -90, p.lean = 0, p.fa1 = 10, p.fa2 = 0, p.ba1 = -10, p.ba2 = -20, p.sword = 70, p.fl1 = 4, p.fl2 = 0,
    p.bl1 = -4, p.bl2 = -2, p.head = -10;
    draw_figure(lying, p);
}

// A strike or guard: the key poses of the sprite, blended across its frames.
void posed(Canvas& c, const rt::SpriteDef& def, int frame) {
    const std::vector<Pose> keys = keys_for(def.name);
    Pose p;
    if (keys.size() == 1 || def.frames <= 1) {
        p = keys[std::min(keys.size() - 1, static_cast<size_t>(std::max(0, frame)))];
    } else {
        const double pos = static_cast<double>(frame) * static_cast<double>(keys.size() - 1) / (def.frames - 1);
        const size_t i = std::min(keys.size() - 2, static_cast<size_t>(pos));
        p = lerp(keys[i], keys[i + 1], pos - static_cast<double>(i));
    }
    draw_figure(figure_of(c, def, frame), p);
}

}  // namespace

std::vector<PainterRow> hero_painters() {
    std::vector<PainterRow> rows = {{"saiaists", idle}, {"saiarahs", running}, {"samargs", fallen}};
    for (const char* name : {"mor1s", "mor2s", "mos1s", "mos2s", "grefts", "defas", "zarbsaias", "sachar2s", "sagards",
                             "sagerchas", "sajamkobs", "sajams", "sakeshs", "saupers", "saatoms"})
        rows.push_back({name, posed});
    return rows;
}

}  // namespace assets
