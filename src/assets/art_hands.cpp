// The giant hand, rising out of the ground on a stone-grey wrist. Resting, it
// stands with its fingers up and slowly curls them into a fist over its
// frames; sweeping, it lies flat with the fingers raking forward (left) over
// streaks of motion. The first stunned hand slumps, palm down and pale; the
// second is cracked through with glowing seams. Its shattered pieces (a
// finger, the palm, the thumb) spin in the air and settle as rubble. All
// stand on a ground line 90 below the origin.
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

const Colour kSkin = rgb(176, 120, 112);
const Colour kNail = rgb(236, 206, 196);
const Colour kStone = rgb(88, 82, 92);
const Colour kSeam = rgb(255, 120, 40);

double ground_of(const rt::SpriteDef& d) { return d.origin_y + 90.0; }

void wrist(Canvas& c, double x, double top, double ground, const Colour& skin) {
    c.rect(x - 34, top, x + 34, ground, Fill(lighten(skin, 0.1), x - 34, 0, darken(skin, 0.45), x + 34, 0), 10);
    c.ellipse(x, ground - 2, 70, 10, Fill(kStone, x, ground - 12, darken(kStone, 0.5), x, ground + 8));
    for (int i = 0; i < 5; ++i) c.circle(x - 60 + i * 30, ground - 6 + (i % 2) * 3, 8, darken(kStone, 0.2 * (i % 2)));
}

// Upright hand; curl (0..1) bends the fingers toward the palm.
void upright(Canvas& c, const rt::SpriteDef& d, double curl, const Colour& skin, double droop) {
    const double cx = d.origin_x, ground = ground_of(d);
    const double palm_y = ground - 120 + droop * 40;
    wrist(c, cx, palm_y + 30, ground, skin);
    c.ellipse(cx, palm_y, 52, 58 - droop * 14,
              Fill(lighten(skin, 0.2), cx, palm_y - 58, darken(skin, 0.3), cx, palm_y + 58));
    for (int i = 0; i < 4; ++i) {
        const double fx = cx - 40 + i * 27;
        const double len = (i == 1 || i == 2 ? 80 : 64) * (1 - 0.55 * curl);
        const double lean = (i - 1.5) * 8 - droop * 50;
        const double tx = fx + lean, ty = palm_y - 40 - len * (1 - droop * 0.6);
        c.limb(fx, palm_y - 30, 13, tx, ty, 11, skin);
        c.circle(tx, ty, 7, kNail);
        for (int j = 1; j < 3; ++j)
            c.line(fx + (tx - fx) * j / 3 - 8, palm_y - 30 + (ty - palm_y + 30) * j / 3, fx + (tx - fx) * j / 3 + 8,
                   palm_y - 30 + (ty - palm_y + 30) * j / 3, 1.2, darken(skin, 0.35));
    }
    c.limb(cx + 48, palm_y + 10, 14, cx + 84 - curl * 30, palm_y - 44 + droop * 40, 11, skin);  // thumb
}

void paint_dasists(Canvas& c, const rt::SpriteDef& d, int frame) {
    upright(c, d, 0.5 * frame / std::max(1, d.frames - 1), kSkin, 0);
}

// The sweep: the hand laid flat, fingers raking forward.
void paint_daszads(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double cx = d.origin_x, ground = ground_of(d);
    const double y = ground - 70 + std::sin(frame * kPi / 2) * 4;
    for (int i = 0; i < 4; ++i)  // motion streaks behind it
        c.line(cx + 40, y - 30 + i * 18, cx + 120, y - 30 + i * 18, 3, rgb(255, 255, 255, 0.25));
    wrist(c, cx + 60, y + 8, ground, kSkin);
    c.ellipse(cx + 10, y, 70, 40, Fill(lighten(kSkin, 0.2), cx, y - 40, darken(kSkin, 0.35), cx, y + 40));
    for (int i = 0; i < 4; ++i) {
        const double fy = y - 26 + i * 17;
        const double len = i == 1 || i == 2 ? 90 : 74;
        c.limb(cx - 40, fy, 12, cx - 40 - len, fy + 6 + frame % 2 * 4, 10, kSkin);
        c.circle(cx - 40 - len, fy + 6 + frame % 2 * 4, 7, kNail);
    }
    c.limb(cx + 20, y - 36, 12, cx - 30, y - 60, 10, kSkin);  // thumb
}

void paint_dasday1s(Canvas& c, const rt::SpriteDef& d, int frame) {
    upright(c, d, 0.2 + 0.05 * (frame % 2), mix(kSkin, rgb(150, 150, 160), 0.5), 1);
}

void paint_dasday2s(Canvas& c, const rt::SpriteDef& d, int frame) {
    const Colour skin = mix(kSkin, rgb(70, 60, 70), 0.55);
    upright(c, d, 0.3, skin, 0.7);
    const double cx = d.origin_x, ground = ground_of(d);
    const double glow = 0.6 + 0.4 * std::sin(frame * kPi / 2);
    const double py = ground - 92;
    const std::pair<double, double> seam[] = {{-30, -40}, {-10, -10}, {-20, 20}, {10, 40}, {30, 70}};
    for (size_t i = 1; i < std::size(seam); ++i)
        c.line(cx + seam[i - 1].first, py + seam[i - 1].second, cx + seam[i].first, py + seam[i].second, 3,
               with_alpha(kSeam, glow));
    c.glow(cx - 10, py, 50, with_alpha(kSeam, 0.25 * glow));
}

// The pieces, drawn about their centre so that they spin in place.
void finger(Canvas& c, double x, double y, const Colour& skin) {
    c.limb(x - 40, y, 13, x + 40, y, 11, skin);
    c.circle(x + 40, y, 7, kNail);
    c.ellipse(x - 44, y, 8, 14, kSeam);
}
void palm(Canvas& c, double x, double y, const Colour& skin) {
    c.polygon({{x - 50, y - 30}, {x + 40, y - 44}, {x + 54, y + 20}, {x - 10, y + 46}, {x - 56, y + 14}},
              Fill(lighten(skin, 0.15), x, y - 40, darken(skin, 0.35), x, y + 40));
    c.line(x - 30, y - 10, x + 20, y + 20, 3, kSeam);
}
void thumb(Canvas& c, double x, double y, const Colour& skin) {
    c.limb(x - 30, y + 10, 14, x + 30, y - 10, 11, skin);
    c.circle(x + 30, y - 10, 7, kNail);
    c.ellipse(x - 34, y + 12, 8, 12, kSeam);
}

const Colour kBroken = mix(kSkin, rgb(70, 60, 70), 0.45);
void paint_sardass(Canvas& c, const rt::SpriteDef& d, int) { finger(c, d.origin_x, d.origin_y, kBroken); }
void paint_dasdass(Canvas& c, const rt::SpriteDef& d, int) { palm(c, d.origin_x, d.origin_y, kBroken); }
void paint_dasdasbs(Canvas& c, const rt::SpriteDef& d, int) { thumb(c, d.origin_x, d.origin_y, kBroken); }

// Settled pieces: the same shapes gone cold and grey, on a little rubble.
const Colour kCold = mix(kSkin, kStone, 0.7);
void rubble(Canvas& c, double x, double y) {
    for (int i = 0; i < 4; ++i) c.circle(x - 30 + i * 20, y + 14 + (i % 2) * 3, 7, darken(kStone, 0.15 * (i % 2)));
}
void paint_sardas2s(Canvas& c, const rt::SpriteDef& d, int) {
    rubble(c, d.origin_x, d.origin_y);
    finger(c, d.origin_x, d.origin_y, kCold);
}
void paint_dasdas2s(Canvas& c, const rt::SpriteDef& d, int) {
    rubble(c, d.origin_x, d.origin_y);
    palm(c, d.origin_x, d.origin_y, kCold);
}
void paint_dasdas3s(Canvas& c, const rt::SpriteDef& d, int) {
    rubble(c, d.origin_x, d.origin_y);
    thumb(c, d.origin_x, d.origin_y, kCold);
}

// The hand picture of the rooms: a pale ghost of the hand, waving.
void paint_dasmojs(Canvas& c, const rt::SpriteDef& d, int frame) {
    upright(c, d, 0.15 + 0.1 * std::sin(frame * kPi / 2), with_alpha(rgb(200, 190, 220), 0.55), 0);
}

}  // namespace

std::vector<PainterRow> hand_painters() {
    return {
        {"dasists", paint_dasists},   {"daszads", paint_daszads},   {"dasday1s", paint_dasday1s},
        {"dasday2s", paint_dasday2s}, {"sardass", paint_sardass},   {"dasdass", paint_dasdass},
        {"dasdasbs", paint_dasdasbs}, {"sardas2s", paint_sardas2s}, {"dasdas2s", paint_dasdas2s},
        {"dasdas3s", paint_dasdas3s}, {"dasmojs", paint_dasmojs},
    };
}

std::vector<RecipeRow> hand_recipes() {
    using W = Wave;
    using V = std::vector<Voice>;
    return {
        {"zrb2",  // a blow on something huge: a deep, dull thud with a knock of stone
         [](std::string_view, double L) {
             return V{{W::sine, 110, 38, 0, L, 0.002, 0.95},
                      {W::triangle, 260, 90, 0, L * 0.4, 0.001, 0.35},
                      {W::noise, 1, 1, 0, L * 0.3, 0.001, 0.4, 0, 0.12}};
         }},
        {"zarbsord",  // the sweep: air rushing past, rising then falling, over a low push
         [](std::string_view, double L) {
             return V{{W::noise, 1, 1, 0, L, 0.08, 0.6, 0, 0.3},
                      {W::sine, 160, 260, 0, L * 0.6, 0.05, 0.25},
                      {W::sine, 260, 120, L * 0.4, L * 0.6, 0.02, 0.2}};
         }},
        {"boom",  // the burst: a long low rumble under a crack
         [](std::string_view, double L) {
             return V{{W::sine, 70, 28, 0, L, 0.002, 1.0},
                      {W::noise, 1, 1, 0, L, 0.001, 0.7, 0, 0.04},
                      {W::noise, 1, 1, 0, L * 0.15, 0.001, 0.5, 0, 0.7}};
         }},
    };
}

// The wind-up poses: where each gathers and what glints.
std::vector<PoseRow> hand_poses() {
    return {
        {"dasists", wind_up_pose("dasists", {0.05, 0.04, 0.25, 0.3, 0.06})},  // its fingers
    };
}

}  // namespace assets
