// The creatures. They face left, toward a hero who comes from the left of the
// room; a mirrored instance turns them. Each family is a small painter.
#include <cmath>
#include <string_view>
#include <vector>

#include "render/art.h"

namespace render {

namespace {
constexpr double kPi = 3.14159265358979323846;

bool has(std::string_view n, std::string_view part) { return n.find(part) != std::string_view::npos; }
// The parts match anywhere in the name, so a new sprite whose name merely contains "day" or "dead"
// is painted in the stunned pose.
bool stunned(std::string_view n) { return has(n, "dayer") || has(n, "day") || has(n, "dead"); }

// The iris and the glint sit left of the centre, by 0.25 and 0.35 of the radius, so that the gaze
// follows the way the creatures face. The glow reaches three radii, well outside the eyeball.
void eye(Canvas& c, double x, double y, double r, const Colour& iris) {
    c.glow(x, y, r * 3, with_alpha(iris, 0.35));
    c.circle(x, y, r, rgb(250, 245, 220));
    c.circle(x - r * 0.25, y, r * 0.55, iris);
    c.circle(x - r * 0.35, y - r * 0.25, r * 0.18, rgb(255, 255, 255));
}

// A snake gliding left; striking, it rears and opens its jaws.
void snake(Canvas& c, const rt::SpriteDef& d, int frame, bool strike, bool down) {
    const double w = d.width, h = d.height;
    // One full turn is spread over the frames, so the last frame leads back into the first: 4
    // frames give 0, a quarter, a half and three quarters of a turn. The max keeps a sprite with 0
    // frames from dividing by zero.
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    const Colour back = down ? rgb(70, 84, 60) : rgb(34, 110, 52),
                 belly = down ? rgb(140, 140, 100) : rgb(200, 190, 90);
    const double base = h * 0.85;  // the belly on the sprite's bottom edge, where the ground is
    const int n = 22;
    // The spine as points from the head (t = 0) to the tail (t = 1); the body is
    // drawn as a smooth tapered tube along it, outline first, then the scales'
    // shading, the pale belly and a row of bright back spots.
    std::vector<Point> spine;
    std::vector<double> radius;
    for (int i = 0; i <= n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double x = w * 0.18 + t * w * 0.74;
        // The wave's height grows with t, so the head end lies still and the tail swings by up to
        // 0.06 of the height.
        double y = base - std::sin(t * 3 * kPi + ph) * h * 0.06 * t;
        // The lift is 0.4 of the height at the head and fades to nothing at t = 0.35, so the
        // raised neck joins the body without a step.
        if (strike && t < 0.35) y -= (0.35 - t) / 0.35 * h * 0.4;
        if (down) {  // dazed: the body slack, the head lolling up under the ring
            // This replaces y instead of adding to it, so a dazed snake loses both the gliding
            // wave and any lift from a strike.
            y = base + 4 + std::sin(t * 2 * kPi) * 1.5;
            if (t < 0.4) y -= (0.4 - t) / 0.4 * h * (0.42 + 0.05 * std::sin(ph));
        }
        spine.push_back({x, y});
        // The thickness starts near 0.058 of the height at the head, peaks at 0.13 around t = 0.35
        // and narrows again. The min holds the sine's argument from about t = 0.69 on, so the rest
        // of the tail keeps about 0.061 instead of shrinking to a point.
        radius.push_back(h * (0.03 + 0.1 * std::sin(std::min(1.0, t * 1.3 + 0.1) * kPi * 0.9)));
    }
    // Draws the whole spine once as joined limbs. Here dy shifts the strip by a share of the local
    // radius (negative is up), k scales that radius, and grow adds a fixed width. It runs from
    // tail to head, so segments nearer the head cover those behind them.
    auto tube = [&](double grow, double dy, double k, const Colour& col) {
        for (int i = n; i > 0; --i)
            c.limb(spine[static_cast<size_t>(i)].x,
                   spine[static_cast<size_t>(i)].y + dy * radius[static_cast<size_t>(i)],
                   radius[static_cast<size_t>(i)] * k + grow, spine[static_cast<size_t>(i - 1)].x,
                   spine[static_cast<size_t>(i - 1)].y + dy * radius[static_cast<size_t>(i - 1)],
                   radius[static_cast<size_t>(i - 1)] * k + grow, col);
    };
    // The fixed growth of 1.3 leaves a dark rim of even width around the next tube, on the thin
    // tail as on the thick neck.
    tube(1.3, 0, 1, darken(back, 0.6));
    tube(0, 0, 1, darken(back, 0.25));
    // Shift and scale together stay below 1 in this strip and the next two, so they keep inside
    // the body: 0.25 + 0.72 = 0.97 here, 0.45 + 0.38 = 0.83 for the highlight, 0.55 + 0.42 = 0.97
    // for the belly.
    tube(0, -0.25, 0.72, back);
    tube(0, -0.45, 0.38, lighten(back, 0.22));
    tube(0, 0.55, 0.42, with_alpha(belly, 0.9));
    // Points 2 to 20 in steps of 2 give ten spots, each sized by the radius at its point, so they
    // shrink with the body and leave both ends bare.
    for (int i = 2; i < n; i += 2) {  // diamond spots along the back
        const Point q = spine[static_cast<size_t>(i)];
        const double r = radius[static_cast<size_t>(i)];
        c.polygon({{q.x - r * 0.5, q.y - r * 0.45},
                   {q.x, q.y - r * 0.8},
                   {q.x + r * 0.5, q.y - r * 0.45},
                   {q.x, q.y - r * 0.1}},
                  with_alpha(down ? rgb(160, 150, 110) : rgb(230, 210, 90), 0.75));
    }
    // The head hangs on the first spine point, so the lift of a strike or of the dazed pose
    // carries it along with no separate case.
    const Point prev = spine[0];
    // Head.
    const double hx = prev.x - w * 0.05, hy = prev.y - h * 0.04;
    const double hr = h * 0.13;
    c.ellipse(hx, hy, hr * 1.5, hr, Fill(lighten(back, 0.25), hx, hy - hr, darken(back, 0.3), hx, hy + hr));
    if (strike) {
        c.polygon({{hx - hr * 1.2, hy}, {hx - hr * 2.6, hy - hr * 0.9}, {hx - hr * 2.4, hy + hr * 0.1}},
                  lighten(back, 0.1));
        c.polygon({{hx - hr * 1.2, hy + hr * 0.2}, {hx - hr * 2.5, hy + hr * 1.1}, {hx - hr * 2.2, hy + hr * 0.2}},
                  darken(back, 0.2));
        // The red mouth comes after both jaws because it overlaps them; the fang then goes on top.
        c.polygon({{hx - hr * 1.3, hy}, {hx - hr * 2.3, hy - hr * 0.5}, {hx - hr * 2.2, hy + hr * 0.6}},
                  rgb(150, 20, 30));
        c.polygon({{hx - hr * 2.2, hy - hr * 0.55}, {hx - hr * 2.0, hy - hr * 0.1}, {hx - hr * 1.9, hy - hr * 0.5}},
                  rgb(255, 255, 240));
    } else if (!down) {
        // The tongue has two lengths, reaching 2.3 or 2.1 head radii left of the head's centre,
        // and switches at twice the rate of the body's wave.
        const double f = std::sin(ph * 2) > 0 ? 1 : 0.5;
        c.line(hx - hr * 1.4, hy + hr * 0.2, hx - hr * (1.9 + 0.4 * f), hy + hr * 0.3, 1.4, rgb(220, 40, 60));
    }
    // A cross takes the place of the eye, the mark of the dazed pose in the other painters with a
    // face as well.
    if (down) {
        c.line(hx - hr * 0.6, hy - hr * 0.5, hx - hr * 0.1, hy, 1.6, rgb(20, 20, 20));
        c.line(hx - hr * 0.6, hy, hx - hr * 0.1, hy - hr * 0.5, 1.6, rgb(20, 20, 20));
    } else {
        eye(c, hx - hr * 0.5, hy - hr * 0.3, hr * 0.32, rgb(220, 40, 20));
    }
}

// One family's look, filled by position in paint_creature, so the order of the fields matters. The
// leg count picks the branch in beast, and not every branch reads every field: wings counts only
// for floating creatures, body_w only for upright and four-legged ones.
struct Beast {
    Colour body;
    Colour accent;
    Colour iris;
    // Floating creatures and spiders get exactly this many eyes. Upright ones get one large eye
    // for 1 and a pair for any other value; four-legged ones show a single eye in profile whatever
    // the number.
    int eyes;
    // Values other than 0, 4 and 8 end in the upright branch, since it is the one left after the
    // others have returned.
    int legs;  // 0 floating, 2 upright, 4 four-legged, 8 spider
    bool wings;
    double body_w;  // of the sprite's width
};

// A creature built from a body, a head, legs or wings: enough to tell the
// families apart by shape and colour.
void beast(Canvas& c, const rt::SpriteDef& d, int frame, const Beast& b, bool down, bool attack) {
    const double w = d.width, h = d.height;
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    // A stunned creature is blended halfway to grey, but only its body colour; accents keep their
    // full colour.
    const Colour body = down ? mix(b.body, rgb(90, 90, 100), 0.5) : b.body;
    // Round bodies are sized from the shorter side, so a wide or a tall sprite does not stretch
    // them.
    const double s = std::min(w, h);
    const double cx = w * 0.55, ground = h - 2;
    if (b.legs == 0) {  // floating: fly, fairy, bird
        const double cy = h * 0.5 + std::sin(ph) * h * 0.05;
        const double r = s * 0.22;
        if (b.wings) {
            // The wings beat twice for each bob of the body. The flap runs from -1 to 1, which
            // turns the first wing between -5 and -55 degrees.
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
            // The eyes step to the right from the front of the head: two of them sit 1.3 and 0.95
            // radii left of the body's centre, on either side of the head's own centre at 1.1.
            for (int i = 0; i < b.eyes; ++i) eye(c, cx - r * (1.3 - 0.35 * i), cy - r * 0.45, r * 0.22, b.iris);
        }
        return;
    }
    if (b.legs == 8) {  // spider: round body and bent legs
        const double cy = ground - h * 0.42;
        const double r = s * 0.26;
        for (int i = 0; i < 4; ++i) {
            // Adding the leg's index to the phase keeps the legs out of step. Only the knees move,
            // by up to 4 pixels; the feet stay on the ground line.
            const double sway = std::sin(ph + i) * 4;
            const double kx = cx - r * 1.4 + i * r * 0.9, ky = cy - r * 1.1 + sway;
            c.limb(cx - r * 0.3 + i * r * 0.25, cy, r * 0.12, kx, ky, r * 0.1, darken(body, 0.3));
            c.limb(kx, ky, r * 0.1, kx - r * 0.4, ground, r * 0.05, darken(body, 0.3));
        }
        // Body and head are drawn after the legs so that they cover the joints where the legs
        // begin.
        c.circle(cx + r * 0.5, cy, r * 1.05, Fill(lighten(body, 0.2), cx, cy - r, darken(body, 0.4), cx, cy + r));
        c.circle(cx - r * 0.7, cy + r * 0.1, r * 0.6, body);
        c.polygon({{cx + r * 0.4, cy - r * 0.5},
                   {cx + r * 0.7, cy - r * 0.1},
                   {cx + r * 0.4, cy + r * 0.3},
                   {cx + r * 0.1, cy - r * 0.1}},
                  b.accent);
        // Odd eyes sit 0.12 of a radius lower than even ones, so a long row becomes a zigzag. With
        // 6 eyes the offsets run from -0.95 to 0.15 radii.
        if (!down)
            for (int i = 0; i < b.eyes; ++i)
                eye(c, cx - r * (0.95 - 0.22 * i), cy - r * (0.05 + 0.12 * (i % 2)), r * 0.12, b.iris);
        return;
    }
    const double bw = w * b.body_w;
    if (b.legs == 4) {  // dog and wolf: long body on four legs
        const double cy = ground - h * 0.42;
        const double bh = h * 0.2;
        const double run = attack ? 1.0 : 0.4;
        for (int i = 0; i < 4; ++i) {
            // The index splits into pair and place within the pair: legs 0 to 3 stand at -0.35,
            // -0.2, 0.2 and 0.35 of the body's width from the centre, two behind the head and two
            // by the tail.
            const double lx = cx - bw * 0.35 + (i % 2) * bw * 0.15 + (i / 2) * bw * 0.55;
            // The swing is in degrees, up to 12 at ease and 30 in an attack, and is turned into
            // radians on the next line. At 30 degrees a foot moves 0.175 of the height.
            const double a = std::sin(ph + i * 1.6) * 30 * run;
            const double fx = lx + std::sin(a * kPi / 180) * h * 0.35;
            // Odd legs are darker, so each pair reads as a near and a far leg.
            c.limb(lx, cy, bh * 0.3, fx, ground, bh * 0.15, i % 2 ? darken(body, 0.3) : body);
        }
        c.ellipse(cx, cy, bw * 0.5, bh, Fill(lighten(body, 0.2), cx, cy - bh, darken(body, 0.3), cx, cy + bh));
        c.limb(cx + bw * 0.45, cy - bh * 0.4, bh * 0.25, cx + bw * 0.75, cy - bh * (1.2 + 0.3 * std::sin(ph)),
               bh * 0.08,
               body);  // tail
        // In an attack the head drops from 1.1 to 0.6 body heights above the body's centre, for a
        // lunging pose.
        const double hx = cx - bw * 0.55, hy = cy - bh * (attack ? 0.6 : 1.1);
        c.ellipse(hx, hy, bh * 0.9, bh * 0.7, body);
        c.polygon({{hx - bh * 0.5, hy - bh * 0.1}, {hx - bh * 1.7, hy + bh * 0.2}, {hx - bh * 0.5, hy + bh * 0.6}},
                  body);
        c.polygon({{hx + bh * 0.1, hy - bh * 0.5}, {hx + bh * 0.3, hy - bh * 1.3}, {hx + bh * 0.6, hy - bh * 0.4}},
                  darken(body, 0.2));
        if (attack)
            c.polygon({{hx - bh * 0.6, hy + bh * 0.3}, {hx - bh * 1.6, hy + bh * 0.4}, {hx - bh * 0.6, hy + bh * 0.7}},
                      rgb(150, 20, 30));
        if (!down) eye(c, hx - bh * 0.3, hy - bh * 0.15, bh * 0.16, b.iris);
        return;
    }
    // Upright: archer, soldier, cyclops, hands.
    const double hip = ground - h * 0.33;
    const double tw = bw * 0.5;
    const double sway = std::sin(ph) * 2;
    // The two feet sway in opposite directions, so the stance widens and narrows by up to 2 pixels
    // a side while the hips stay put.
    c.limb(cx - tw * 0.3, hip, tw * 0.3, cx - tw * 0.5 - sway, ground - 2, tw * 0.22, darken(body, 0.25));
    c.limb(cx + tw * 0.3, hip, tw * 0.3, cx + tw * 0.5 + sway, ground - 2, tw * 0.22, body);
    const double top = ground - h * 0.72;
    c.limb(cx, hip, tw * 0.8, cx - tw * 0.1, top + tw * 0.6, tw,
           Fill(lighten(body, 0.2), cx, top, darken(body, 0.3), cx, hip));
    // In an attack both ends of the arm lie at the same height, so it points straight ahead to the
    // left; otherwise the hand hangs down close to the body.
    c.limb(cx - tw * 0.2, top + tw * 0.8, tw * 0.3, cx - tw * (attack ? 2.2 : 0.9), top + tw * (attack ? 0.8 : 2.2),
           tw * 0.24, b.accent);
    // A one-eyed creature gets a head about half as large again, which leaves room for its bigger
    // eye.
    const double hr = tw * (b.eyes == 1 ? 0.95 : 0.62);
    const double hx = cx - tw * 0.15, hy = top - hr * 0.6;
    c.circle(hx, hy, hr, Fill(lighten(body, 0.25), hx, hy - hr, darken(body, 0.2), hx, hy + hr));
    if (down) {
        c.line(hx - hr * 0.6, hy - hr * 0.3, hx, hy + hr * 0.2, 1.8, rgb(20, 20, 20));
        c.line(hx - hr * 0.6, hy + hr * 0.2, hx, hy - hr * 0.3, 1.8, rgb(20, 20, 20));
    } else if (b.eyes == 1) {
        eye(c, hx - hr * 0.2, hy - hr * 0.1, hr * 0.42, b.iris);
    } else {
        // Both eyes lie left of the head's centre, which turns the face to the left.
        eye(c, hx - hr * 0.55, hy - hr * 0.15, hr * 0.22, b.iris);
        eye(c, hx - hr * 0.05, hy - hr * 0.15, hr * 0.22, b.iris);
    }
}

// A giant hand, palm toward the viewer, fingers up; sweeping, it lies flat.
void hand(Canvas& c, const rt::SpriteDef& d, int, bool sweep, bool down) {
    const double w = d.width, h = d.height, s = std::min(w, h);
    const Colour skin = down ? rgb(120, 110, 110) : rgb(170, 120, 110);
    const double cx = w / 2, cy = h * 0.62;
    const double r = s * 0.26;
    // The flat pose wins over the upright one; being stunned changes only the skin colour in
    // either.
    if (sweep) {
        c.ellipse(cx, h * 0.7, w * 0.4, h * 0.16,
                  Fill(lighten(skin, 0.2), 0, h * 0.55, darken(skin, 0.3), 0, h * 0.85));
        // The fingers lie 0.05 of the height apart at the palm and 0.06 at the tips, so they
        // spread a little.
        for (int i = 0; i < 4; ++i)
            c.limb(w * 0.2, h * (0.62 + 0.05 * i), h * 0.06, w * 0.02, h * (0.6 + 0.06 * i), h * 0.05, skin);
        return;
    }
    c.ellipse(cx, cy, r * 1.05, r * 1.2, Fill(lighten(skin, 0.2), cx, cy - r, darken(skin, 0.3), cx, cy + r));
    for (int i = 0; i < 4; ++i) {
        const double fx = cx - r * 0.8 + i * r * 0.53;
        // The two middle fingers are 1.55 radii long, the outer two 1.3.
        const double len = r * (1.2 + (i == 1 || i == 2 ? 0.35 : 0.1));
        // The factor i - 1.5 is negative for the left two fingers and positive for the right two,
        // so the tips fan out evenly from the middle. The nail below repeats the same tip position
        // and must change with it.
        c.limb(fx, cy - r * 0.5, r * 0.24, fx + (i - 1.5) * r * 0.12, cy - r * 0.5 - len, r * 0.2, skin);
        c.circle(fx + (i - 1.5) * r * 0.12, cy - r * 0.5 - len, r * 0.12, rgb(230, 200, 190));
    }
    c.limb(cx + r * 0.9, cy + r * 0.2, r * 0.28, cx + r * 1.6, cy - r * 0.7, r * 0.22, skin);
    c.rect(cx - r * 0.7, cy + r * 1.0, cx + r * 0.7, h - 2, darken(skin, 0.35), r * 0.2);
}

// A spider's leg: a long jointed limb with a claw.
void leg(Canvas& c, const rt::SpriteDef& d, int, bool strike) {
    const double w = d.width, h = d.height;
    const Colour col = rgb(60, 36, 70);
    const double y = h / 2;
    // A strike only raises the knee, from 0.2 to 0.35 of the height above the middle; the root and
    // the claw stay where they are.
    const double kx = w * 0.5, ky = strike ? y - h * 0.35 : y - h * 0.2;
    c.limb(w * 0.95, y, h * 0.18, kx, ky, h * 0.13, Fill(lighten(col, 0.2), 0, 0, darken(col, 0.3), 0, h));
    c.limb(kx, ky, h * 0.13, w * 0.08, y + h * 0.1, h * 0.05, col);
    c.polygon({{w * 0.1, y}, {w * 0.01, y + h * 0.3}, {w * 0.14, y + h * 0.15}}, rgb(220, 210, 190));
}
}  // namespace

// Chooses a painter by the start of the sprite's name; the first match wins, and other parts of
// the name select the pose. Returns true once something is painted. With no match it returns false
// and has drawn nothing.
bool paint_creature(Canvas& c, const rt::SpriteDef& d, int frame) {
    const std::string_view n = d.name;
    const bool down = stunned(n);
    const bool attack =
        has(n, "zarb") || has(n, "zab") || has(n, "par") || has(n, "cob") || has(n, "zad") || has(n, "zos");
    // A name that starts with "mar" but contains "marg" matches no later test either, so it ends
    // at the false return.
    if (n.starts_with("mar") && !has(n, "marg")) {
        snake(c, d, frame, has(n, "zarb"), down);
        return true;
    }
    if (n.starts_with("kamon")) {  // archer: hooded, with a bow
        beast(c, d, frame, {rgb(70, 90, 50), rgb(130, 90, 50), rgb(255, 200, 40), 2, 2, false, 0.4}, down, attack);
        const double w = d.width, h = d.height;
        c.arc(w * 0.3, h * 0.45, h * 0.22, 2.5, 100, 260, rgb(150, 100, 50));
        // The string closes the bow: the arc's ends at 100 and 260 degrees lie about 0.04 of the
        // height left of its centre and 0.22 above and below it. Changing the arc's radius or
        // angles means moving the string too.
        c.line(w * 0.3 - h * 0.04, h * 0.24, w * 0.3 - h * 0.04, h * 0.66, 1, rgb(230, 230, 210));
        return true;
    }
    if (n.starts_with("pari") || n.starts_with("parv")) {
        beast(c, d, frame, {rgb(250, 200, 240), rgb(160, 255, 240), rgb(60, 30, 120), 2, 0, true, 0.4}, down, attack);
        return true;
    }
    if (n.starts_with("parande")) {
        beast(c, d, frame, {rgb(50, 46, 60), rgb(200, 120, 60), rgb(255, 210, 60), 1, 0, true, 0.4}, down, attack);
        return true;
    }
    if (n.starts_with("magas")) {
        beast(c, d, frame, {rgb(40, 50, 40), rgb(170, 230, 200), rgb(220, 30, 30), 2, 0, true, 0.4}, down, attack);
        return true;
    }
    if (n.starts_with("cy")) {
        beast(c, d, frame, {rgb(110, 120, 150), rgb(90, 70, 60), rgb(255, 120, 20), 1, 2, false, 0.55}, down, attack);
        return true;
    }
    if (n.starts_with("das")) {
        // Only "zad" lays the hand flat; the wider attack test is not used for hands.
        hand(c, d, frame, has(n, "zad"), down);
        return true;
    }
    // The two longer prefixes also begin with "sag" but are not dogs, so they are excluded here
    // and left unpainted.
    if (n.starts_with("sag") && !n.starts_with("sagard") && !n.starts_with("sagercha")) {
        beast(c, d, frame, {rgb(140, 100, 60), rgb(90, 60, 40), rgb(255, 200, 60), 1, 4, false, 0.6}, down, attack);
        return true;
    }
    if (n.starts_with("gorg")) {
        beast(c, d, frame, {rgb(90, 96, 110), rgb(60, 60, 70), rgb(120, 220, 255), 1, 4, false, 0.65}, down, attack);
        return true;
    }
    if (n.starts_with("sarbaz") || n.starts_with("sarz")) {
        beast(c, d, frame, {rgb(120, 40, 40), rgb(180, 180, 190), rgb(255, 230, 200), 2, 2, false, 0.4}, down, attack);
        const double w = d.width, h = d.height;
        // In an attack the upper end of the shaft drops by 0.15 of the height, and the spearhead
        // below uses the same choice so that it stays attached.
        c.line(w * 0.2, h * (attack ? 0.35 : 0.2), w * 0.2, h * 0.75, 2, rgb(200, 200, 210));  // spear
        c.polygon({{w * 0.2, h * (attack ? 0.25 : 0.1)},
                   {w * 0.23, h * (attack ? 0.35 : 0.2)},
                   {w * 0.17, h * (attack ? 0.35 : 0.2)}},
                  rgb(230, 230, 240));
        return true;
    }
    if (n.starts_with("paa") || n.starts_with("pazarb")) {
        leg(c, d, frame, has(n, "zarb"));
        return true;
    }
    if (n.starts_with("ank")) {
        // This is the only family with 8 legs, and so the only one that reaches the spider branch.
        beast(c, d, frame, {rgb(60, 36, 70), rgb(220, 40, 40), rgb(255, 60, 40), 6, 8, false, 0.6}, down, attack);
        return true;
    }
    return false;
}

}  // namespace render
