// The archer: a hooded bowman in moss green who faces left. Resting he holds
// the bow low and slowly draws it over his frames, so the shot is telegraphed;
// shooting, the string is at full draw with the arrow on it; recoiling, he
// hunches with the bow lifted. Stunned he kneels with the bow dropped, his
// face dark. All his poses stand on a ground line 120 below the origin.
#include <cmath>
#include <numbers>

#include "assets/art.h"
#include "assets/art_parts.h"
#include "assets/painters.h"
#include "audio/synth.h"

namespace assets {

using namespace audio;  // the voices beside the pictures

namespace {
constexpr double kPi = std::numbers::pi;

const Colour kCloak = rgb(64, 92, 48);
const Colour kHood = rgb(46, 70, 36);
const Colour kLeather = rgb(120, 84, 46);
const Colour kBow = rgb(168, 112, 54);
const Colour kString = rgb(236, 232, 214);
const Colour kEyes = rgb(255, 206, 60);

enum class Pose { rest, draw, recoil, kneel };

// One figure. draw (0..1) is how far the string is pulled back.
void archer(Canvas& c, const rt::SpriteDef& d, int frame, Pose pose) {
    const double ox = d.origin_x, ground = d.origin_y + 120.0;
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    const bool kneel = pose == Pose::kneel;
    const Colour cloak = kneel ? mix(kCloak, rgb(90, 90, 96), 0.45) : kCloak;
    const double hip = kneel ? ground - 48 : ground - 92;
    const double crouch = pose == Pose::recoil ? 10 : 0;
    const double shoulder = hip - 70 + crouch + std::sin(ph) * 1.5;
    // Shadow, legs and boots.
    c.ellipse(ox + 4, ground - 3, 44, 5, rgb(0, 0, 0, 0.35));
    if (kneel) {
        c.limb(ox + 6, hip, 12, ox - 26, hip + 14, 10, darken(cloak, 0.35));
        c.limb(ox - 26, hip + 14, 10, ox - 28, ground - 6, 8, darken(cloak, 0.35));
        c.limb(ox + 10, hip, 12, ox + 34, ground - 8, 10, darken(cloak, 0.2));
        c.rect(ox - 36, ground - 10, ox - 18, ground, kLeather, 3);
    } else {
        c.limb(ox - 4, hip, 12, ox - 18, ground - 8, 9, darken(cloak, 0.35));
        c.limb(ox + 8, hip, 12, ox + 20, ground - 8, 9, darken(cloak, 0.2));
        c.rect(ox - 30, ground - 12, ox - 8, ground, kLeather, 3);
        c.rect(ox + 10, ground - 12, ox + 32, ground, kLeather, 3);
    }
    // Quiver on the back, with fletchings.
    c.limb(ox + 22, shoulder - 4, 7, ox + 30, hip - 10, 7, kLeather);
    for (int i = 0; i < 3; ++i) c.line(ox + 20 + i * 5, shoulder - 10, ox + 18 + i * 5, shoulder - 22, 3, kString);
    // Cloak: a tapered body.
    c.polygon({{ox - 22, shoulder}, {ox + 24, shoulder}, {ox + 30, hip + 16}, {ox - 28, hip + 16}},
              Fill(lighten(cloak, 0.15), ox, shoulder, darken(cloak, 0.35), ox, hip + 16));
    c.line(ox - 20, hip - 4, ox + 26, hip - 4, 5, kLeather);  // belt
    // Hood and face.
    const double hx = ox - 6 + (kneel ? -6 : 0), hy = shoulder - 22 + (kneel ? 8 : 0);
    c.circle(hx, hy, 22, Fill(lighten(kHood, 0.2), hx, hy - 22, darken(kHood, 0.3), hx, hy + 22));
    c.polygon({{hx + 8, hy - 20}, {hx + 30, hy - 8}, {hx + 12, hy - 2}}, kHood);  // hood tip
    c.ellipse(hx - 8, hy + 3, 12, 13, rgb(18, 20, 16));
    if (kneel) {
        c.line(hx - 14, hy - 1, hx - 6, hy + 5, 2, rgb(120, 120, 110));
        c.line(hx - 14, hy + 5, hx - 6, hy - 1, 2, rgb(120, 120, 110));
    } else {
        c.glow(hx - 10, hy + 1, 9, with_alpha(kEyes, 0.5));
        c.circle(hx - 13, hy + 1, 2.2, kEyes);
        c.circle(hx - 5, hy + 1, 2.2, kEyes);
    }
    // Arms and bow.
    if (kneel) {  // the bow lies on the ground before him
        c.limb(ox - 12, shoulder + 6, 6, ox - 30, hip + 6, 5, cloak);
        c.arc(ox - 46, ground + 18, 34, 4, 60, 120, kBow);
        return;
    }
    double pull = 0, bow_y = shoulder + 14, tilt = 0;
    if (pose == Pose::rest) pull = 0.25 * frame / std::max(1, d.frames - 1), bow_y = shoulder + 24 - 10 * pull;
    if (pose == Pose::draw) pull = 1, bow_y = shoulder + 12;
    if (pose == Pose::recoil) bow_y = shoulder + 4, tilt = -18;
    const double bx = ox - 52;                                  // the bow's grip, held out in front
    c.limb(ox - 14, shoulder + 8, 6, bx + 4, bow_y, 5, cloak);  // bow arm
    const double top = bow_y - 44, bottom = bow_y + 44;
    c.arc(bx + 28, bow_y + tilt * 0.3, 50, 4, 150 + tilt, 210 + tilt, kBow);
    const double nock = bx + 6 + 40 * pull;
    c.line(bx + 4, top + 4, nock, bow_y, 1.2, kString);
    c.line(nock, bow_y, bx + 4, bottom - 4, 1.2, kString);
    c.limb(ox + 4, shoulder + 10, 6, nock + 4, bow_y + 2, 5, darken(cloak, 0.15));  // string arm
    if (pose != Pose::recoil && pull > 0.2) {                                       // the arrow on the string
        c.line(nock, bow_y, bx - 22, bow_y, 2, kBow);
        c.polygon({{bx - 30, bow_y}, {bx - 20, bow_y - 4}, {bx - 20, bow_y + 4}}, rgb(200, 200, 210));
    }
}

void paint_kamongards(Canvas& c, const rt::SpriteDef& d, int frame) { archer(c, d, frame, Pose::rest); }
void paint_kamonpars(Canvas& c, const rt::SpriteDef& d, int frame) { archer(c, d, frame, Pose::draw); }
void paint_kamonzabs(Canvas& c, const rt::SpriteDef& d, int frame) { archer(c, d, frame, Pose::recoil); }
void paint_kamondayers(Canvas& c, const rt::SpriteDef& d, int frame) { archer(c, d, frame, Pose::kneel); }

// The archer's remains: a broken bow and an empty hood on the ground, 220
// below where they are made (100 above the archer).
void paint_kamonmargs(Canvas& c, const rt::SpriteDef& d, int) {
    const double ox = d.origin_x, y = d.origin_y + 212.0;
    c.ellipse(ox, y + 6, 80, 5, rgb(0, 0, 0, 0.35));
    c.arc(ox - 30, y + 34, 40, 4, 60, 130, kBow);
    c.arc(ox + 34, y + 28, 34, 4, 50, 115, darken(kBow, 0.15));
    c.line(ox - 60, y + 2, ox + 60, y + 5, 1, with_alpha(kString, 0.8));
    c.ellipse(ox, y + 1, 24, 8, kHood);
}

}  // namespace

std::vector<PainterRow> archer_painters() {
    return {
        {"kamongards", paint_kamongards},   {"kamonpars", paint_kamonpars},   {"kamonzabs", paint_kamonzabs},
        {"kamondayers", paint_kamondayers}, {"kamonmargs", paint_kamonmargs},
    };
}

std::vector<RecipeRow> archer_recipes() {
    using W = Wave;
    using V = std::vector<Voice>;
    return {
        {"tirseda",  // an arrow leaves: the string's twang, then a hiss
         [](std::string_view, double L) {
             return V{{W::triangle, 330, 300, 0, L * 0.6, 0.001, 0.45},
                      {W::sine, 660, 600, 0, L * 0.4, 0.001, 0.2},
                      {W::noise, 1, 1, L * 0.2, L * 0.8, 0.01, 0.3, 0, 0.5}};
         }},
    };
}

// The wind-up poses: where each gathers and what glints.
std::vector<PoseRow> archer_poses() {
    return {
        {"kamongards", wind_up_pose("kamongards", {0.06, 0.02, 0.12, 0.4, 0.08})},  // the arrow's head
    };
}

}  // namespace assets
