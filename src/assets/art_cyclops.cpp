// The cyclops: a hulking one-eyed giant with a stone-studded club, facing
// left toward the hero. One figure painter takes a pose (club angle, crouch,
// kneel, eye) and each sprite is a handful of poses stepped through by frame:
// standing, raising the club, the smash into the ground, stunned on one knee,
// and the fallen body that the finisher throws.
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

const Colour kSkin = rgb(122, 134, 160);
const Colour kSkinDark = rgb(64, 70, 96);
const Colour kOutline = rgb(24, 22, 34);
const Colour kCloth = rgb(104, 70, 44);
const Colour kWood = rgb(96, 62, 34);
const Colour kStone = rgb(150, 146, 140);
const Colour kIris = rgb(255, 128, 24);

struct CyPose {
    double club = 200;   // club direction in degrees: 0 down, 90 forward (left), 180 up
    double crouch = 0;   // hip lowered by this much
    double lean = 0;     // torso leaning forward, degrees
    bool kneel = false;  // on one knee, dazed
    double eye = 1;      // 1 open, 0 shut
    double slump = 0;    // head dropped forward
};

Point dir(double deg) { return {-std::sin(deg * kPi / 180), std::cos(deg * kPi / 180)}; }  // faces left

void outlined_limb(Canvas& c, double x1, double y1, double r1, double x2, double y2, double r2, const Fill& f) {
    c.limb(x1, y1, r1 + 3, x2, y2, r2 + 3, kOutline);
    c.limb(x1, y1, r1, x2, y2, r2, f);
}

// The figure in picture units: the ground is the sprite's bottom row and the
// origin (the instance's position) lies 130 above it; the head stays under
// the stun ring, 172 above the origin, when it kneels.
void giant(Canvas& c, const rt::SpriteDef& d, const CyPose& p, double bob) {
    const double cx = d.origin_x, ground = d.height - 1.0;
    const double hip_y = ground - 150 + p.crouch + bob + (p.kneel ? 55 : 0);
    // Legs: thick, the back one darker.
    if (p.kneel) {
        outlined_limb(c, cx + 24, hip_y, 30, cx + 70, ground - 40, 26, kSkinDark);
        outlined_limb(c, cx + 70, ground - 40, 26, cx + 110, ground - 8, 22, kSkinDark);
        outlined_limb(c, cx - 24, hip_y, 32, cx - 70, hip_y + 10, 28, kSkin);
        outlined_limb(c, cx - 70, hip_y + 10, 28, cx - 72, ground - 10, 24, kSkin);
        c.ellipse(cx - 84, ground - 10, 34, 12, kOutline);
    } else {
        outlined_limb(c, cx + 30, hip_y, 30, cx + 42, ground - 70, 26, kSkinDark);
        outlined_limb(c, cx + 42, ground - 70, 26, cx + 44, ground - 12, 24, kSkinDark);
        c.ellipse(cx + 34, ground - 10, 36, 12, kOutline);
        outlined_limb(c, cx - 30, hip_y, 32, cx - 42, ground - 72, 28, kSkin);
        outlined_limb(c, cx - 42, ground - 72, 28, cx - 44, ground - 12, 25, kSkin);
        c.ellipse(cx - 54, ground - 10, 38, 13, kOutline);
    }
    // Torso: a pear-shaped bulk leaning toward the hero.
    const double tx = cx - p.lean * 0.9, ty = hip_y - 62;
    c.ellipse(tx, ty, 86, 84, kOutline);
    c.ellipse(tx, ty, 82, 80, Fill(lighten(kSkin, 0.18), tx - 40, ty - 70, darken(kSkin, 0.35), tx + 40, ty + 70));
    c.ellipse(tx - 14, ty + 16, 52, 44, with_alpha(lighten(kSkin, 0.3), 0.35));  // belly
    // Loincloth with a belt.
    c.polygon({{tx - 84, hip_y - 14}, {tx + 84, hip_y - 14}, {tx + 60, hip_y + 46}, {tx - 70, hip_y + 52}}, kOutline);
    c.polygon({{tx - 80, hip_y - 10}, {tx + 80, hip_y - 10}, {tx + 56, hip_y + 42}, {tx - 66, hip_y + 48}}, kCloth);
    c.rect(tx - 84, hip_y - 20, tx + 84, hip_y - 4, darken(kCloth, 0.45), 4);
    // Back arm hangs behind.
    const double sh_y = ty - 56;
    outlined_limb(c, tx + 58, sh_y, 24, tx + 78, sh_y + 70, 20, kSkinDark);
    outlined_limb(c, tx + 78, sh_y + 70, 20, tx + 70, sh_y + 128, 18, kSkinDark);
    // Head: a great round head with one eye, sunk between the shoulders.
    const double hx = tx - 20 - p.lean * 0.8 - p.slump * 14, hy = ty - 104 + p.slump * 22;
    c.circle(hx, hy, 50, kOutline);
    c.circle(hx, hy, 47, Fill(lighten(kSkin, 0.2), hx, hy - 47, darken(kSkin, 0.25), hx, hy + 47));
    c.polygon({{hx - 8, hy - 46}, {hx + 6, hy - 64}, {hx + 18, hy - 42}}, darken(kSkin, 0.2));  // a horn stub
    const double ex = hx - 14, ey = hy - 6;
    if (p.eye > 0.5) {
        c.glow(ex, ey, 34, with_alpha(kIris, 0.3));
        c.ellipse(ex, ey, 22, 18, rgb(250, 240, 214));
        c.circle(ex - 6, ey, 11, kIris);
        c.circle(ex - 8, ey, 5, rgb(20, 10, 10));
        c.circle(ex - 11, ey - 5, 3, rgb(255, 255, 255));
        c.line(ex - 24, ey - 20, ex + 20, ey - 14, 5, kOutline);  // heavy brow
    } else {
        c.ellipse(ex, ey, 22, 8, rgb(200, 190, 180));
        c.line(ex - 22, ey, ex + 20, ey + 2, 4, kOutline);
        // Dazed: little stars of pain circling the brow.
        for (int i = 0; i < 3; ++i) {
            const double a = i * 2.1 + p.slump * 3;
            c.circle(hx + std::cos(a) * 40, hy - 56 + std::sin(a) * 10, 4, rgb(255, 230, 120));
        }
    }
    c.limb(hx - 36, hy + 26, 4, hx - 6, hy + 30, 4, kOutline);  // mouth
    c.polygon({{hx - 30, hy + 28}, {hx - 26, hy + 40}, {hx - 22, hy + 29}}, rgb(240, 236, 220));
    // Front arm with the club.
    const double fsx = tx - 62, fsy = sh_y;
    const Point a = dir(p.club - 40);
    const double ex2 = fsx + a.x * 70, ey2 = fsy + a.y * 70;
    const Point cl = dir(p.club);
    const double gx = ex2 + cl.x * 40, gy = ey2 + cl.y * 40;  // the fist
    outlined_limb(c, fsx, fsy, 26, ex2, ey2, 22, kSkin);
    outlined_limb(c, ex2, ey2, 22, gx, gy, 19, kSkin);
    const double tipx = gx + cl.x * 190, tipy = gy + cl.y * 190;
    c.limb(gx - cl.x * 20, gy - cl.y * 20, 10, tipx, tipy, 30, kOutline);
    c.limb(gx - cl.x * 18, gy - cl.y * 18, 7, tipx, tipy, 26,
           Fill(lighten(kWood, 0.2), gx, gy, darken(kWood, 0.3), tipx, tipy));
    for (int i = 0; i < 4; ++i) {  // studs near the head of the club
        const double t = 0.6 + 0.12 * i, r = 7 + 10 * t;
        const double sx = gx + cl.x * 190 * t, sy = gy + cl.y * 190 * t;
        const double side = i % 2 ? 1 : -1;
        c.circle(sx - cl.y * r * side, sy + cl.x * r * side, 5, kStone);
    }
    c.circle(gx, gy, 20, kOutline);
    c.circle(gx, gy, 17, kSkin);
}

// The club's swing for each sprite, frame by frame.
double club_of(std::string_view n, int frame, int frames) {
    const double t = frames > 1 ? static_cast<double>(frame) / (frames - 1) : 0;
    if (n == "cyups") return 150 + 70 * t;  // lifted over the shoulder, then higher
    if (n == "cycobs") return 225 - 175 * std::min(1.0, t * 1.6);
    return 40;  // resting, head of the club on the ground
}

// Dust, cracks and a shock ring where the club lands.
void impact(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double ground = d.height - 1.0, x = d.origin_x - 250.0;
    if (frame < 1) return;
    for (int i = 0; i < 5; ++i) {
        const double a = -kPi * (0.15 + 0.7 * i / 4.0);
        c.line(x, ground - 2, x + std::cos(a) * 60, ground - 2 + std::sin(a) * 26, 4, with_alpha(kOutline, 0.8));
    }
    c.ellipse(x, ground - 8, 60 + 16.0 * frame, 14, with_alpha(rgb(170, 160, 140), 0.55));
}

// The pose of each sprite, frame by frame. Standing, it breathes.
void cycs(Canvas& c, const rt::SpriteDef& d, int frame) {
    CyPose p;
    p.club = 40;
    p.lean = 6;
    giant(c, d, p, 3 * std::sin(2 * kPi * frame / std::max(1, d.frames)));
}

void cyups(Canvas& c, const rt::SpriteDef& d, int frame) {
    CyPose p;
    p.club = club_of("cyups", frame, d.frames);
    p.lean = -6;
    p.crouch = -6;
    giant(c, d, p, 0);
}

void cycobs(Canvas& c, const rt::SpriteDef& d, int frame) {
    CyPose p;
    p.club = club_of("cycobs", frame, d.frames);
    p.lean = 22;
    p.crouch = 24;
    giant(c, d, p, 0);
    impact(c, d, frame);
}

void cydayeros(Canvas& c, const rt::SpriteDef& d, int frame) {
    CyPose p;
    p.kneel = true;
    p.club = 20;
    p.eye = 0;
    p.lean = 18;
    p.slump = 0.6 + 0.2 * std::sin(2 * kPi * frame / std::max(1, d.frames));
    giant(c, d, p, 0);
}

// Slack and senseless, falling as the finisher throws it.
void cydeads(Canvas& c, const rt::SpriteDef& d, int frame) {
    CyPose p;
    p.kneel = frame >= 1;
    p.club = 10 + 20.0 * frame;
    p.eye = 0;
    p.lean = 30 + 10.0 * frame;
    p.slump = 1;
    giant(c, d, p, 10.0 * frame);
}

// A pool of its blood, spreading flat about the origin.
void khonzamincys(Canvas& c, const rt::SpriteDef& d, int) {
    const double x = d.origin_x, y = d.origin_y, w = d.width * 0.46;
    c.ellipse(x, y, w, 9, rgb(110, 6, 12, 0.9));
    c.ellipse(x - w * 0.2, y - 1, w * 0.55, 5, rgb(170, 18, 26, 0.9));
    c.ellipse(x + w * 0.75, y + 3, w * 0.18, 4, rgb(120, 8, 14, 0.9));
}

}  // namespace

std::vector<PainterRow> cyclops_painters() {
    return {{"cycs", cycs},           {"cyups", cyups},     {"cycobs", cycobs},
            {"cydayeros", cydayeros}, {"cydeads", cydeads}, {"khonzamincys", khonzamincys}};
}

// The giant's voice: a deep roar before each smash, and its death groan.
std::vector<RecipeRow> cyclops_recipes() {
    return {
        {"cyseda",
         [](std::string_view, double L) {
             return std::vector<Voice>{{Wave::saw, 96, 68, 0, L, 0.04, 0.5, 0.08},
                                       {Wave::square, 48, 40, 0, L, 0.06, 0.25, 0.05},
                                       {Wave::noise, 1, 1, 0, L * 0.8, 0.03, 0.35, 0, 0.08}};
         }},
        {"mon2",
         [](std::string_view, double L) {
             return std::vector<Voice>{{Wave::saw, 130, 52, 0, L, 0.02, 0.45, 0.05},
                                       {Wave::triangle, 260, 104, 0.04, L * 0.9, 0.02, 0.2, 0.03},
                                       {Wave::noise, 1, 1, 0, L, 0.02, 0.25, 0, 0.1}};
         }},
    };
}

// The wind-up poses: where each gathers and what glints.
std::vector<PoseRow> cyclops_poses() {
    return {
        {"cycs", wind_up_pose("cycs", {0.03, 0.03, 0.23, 0.86, 0.06})},    // roaring: the club
        {"cyups", wind_up_pose("cyups", {0.04, 0.03, 0.28, 0.13, 0.06})},  // the club raised
    };
}

}  // namespace assets
