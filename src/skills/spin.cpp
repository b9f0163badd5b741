// The spin: the button `charcahro` pays and puts the double `Sacharkharo`
// beside the hero, and the double runs `charrrrrrt` from its creation: a
// whirl that rings itself with light boxes, drifting right and back, then it
// removes itself. Box offsets are from the double where it stands.
#include <array>
#include <utility>

#include "data/moments.h"
#include "skills/skills.h"

namespace skills {

namespace {

using data::Actions;
using data::Offset;
using rt::Action;
namespace act = rt::act;

constexpr MagicButton kButton = {"charcahro", "charcahrs", 700, 20};
constexpr HeroDouble kDouble = {"Sacharkharo", 20, 100, 0};

// Every moment of the spin lasts this many steps.
constexpr int kSpinStepsApart = 2;

constexpr int kSpinMoments = 62;

// The ring of light boxes, a quarter at a time: the opening ring and the ring.
constexpr std::array<std::array<Offset, 4>, 4> kOpeningRing = {{
    {{{86, 0}, {0, 30}, {90, 20}, {270, 15}}},
    {{{230, 60}, {320, -40}, {260, -80}, {200, -85}}},
    {{{90, -104}, {-30, -104}, {-100, -94}, {-160, -80}}},
    {{{-220, -60}, {-240, -50}, {-210, -35}, {-180, -25}}},
}};
constexpr std::array<std::array<Offset, 4>, 4> kRing = {{
    {{{86, 23}, {0, 40}, {90, 30}, {270, 25}}},
    {{{230, 40}, {320, -20}, {260, -60}, {200, -65}}},
    {{{90, -74}, {-30, -74}, {-100, -64}, {-160, -50}}},
    {{{-220, -20}, {-240, -10}, {-210, 5}, {-180, 15}}},
}};

// Moments that clear every light box in the room before anything else they do.
constexpr int kSpinClears[] = {6, 8, 10, 15, 21, 31, 41, 46, 50, 56};
// From 5 to 55 every moment plays m2 but these.
constexpr int kSpinQuiet[] = {6, 8, 10, 15, 21, 51, 53};

struct Turn {
    int moment;
    double degrees;
};
constexpr Turn kSpinRotation[] = {
    {4, 3},    {5, 6},    {6, 10},   {7, 14},   {8, 17},   {9, 20},   {10, 23},  {11, 27},
    {21, 23},  {23, 20},  {25, 17},  {27, 13},  {29, 10},  {31, 7},   {33, 3},   {35, 0},
    {37, -3},  {39, -6},  {41, -10}, {42, -13}, {43, -17}, {44, -20}, {45, -23}, {46, -26},
    {47, -30}, {48, -30}, {49, -26}, {50, -23}, {51, -20}, {52, -15}, {53, -5},  {54, 0},
};

struct Drift {
    int moment;
    double direction;
    double speed;  // 0 stops
    double spin_speed;
};
constexpr Drift kSpinDrift[] = {
    {5, rt::dir::right, 3, 0.3},  {11, rt::dir::right, 3, 0.4}, {15, rt::dir::right, 4, 0.5},
    {21, rt::dir::right, 0, 0.6}, {41, rt::dir::left, 4, 0.5},  {46, rt::dir::left, 3, 0.4},
    {51, rt::dir::left, 2, 0.3},  {53, rt::dir::left, 0, 0.2},
};

// The pose frames of mos2s shown while winding up (moments 0 to 4) and down (55 to 60).
constexpr std::array<int, 5> kWindUpFrames = {0, 1, 2, 4, 5};
constexpr std::array<int, 6> kWindDownFrames = {5, 4, 3, 2, 1, 0};

// Which quarter (0 = A to 3 = D) of which ring moment m lays, if any.
const std::array<Offset, 4>* spin_quarter(int m) {
    if (m == 5 || m == 7 || m == 9 || m == 11) return &kOpeningRing[static_cast<size_t>((m - 5) / 2)];
    if (m >= 12 && m <= 39) return &kRing[static_cast<size_t>((m - 12) % 4)];
    if (m >= 41 && m <= 55) return &kRing[static_cast<size_t>((m - 41) % 4)];
    return nullptr;
}

rt::TimelineDef spin_timeline() {
    std::vector<Actions> moments;
    for (int m = 0; m < kSpinMoments; ++m) {
        std::vector<Action> moment;
        if (data::listed(kSpinClears, m)) moment.push_back(act::destroy_all("chaosasaro"));
        if (m == 0) moment.push_back(act::sprite("mos2s", 0, 0));
        if (m < static_cast<int>(kWindUpFrames.size()))
            moment.push_back(act::frame(kWindUpFrames[static_cast<size_t>(m)]));
        if (m == 0) moment.push_back(act::play("kob"));
        if (m == 4) moment.push_back(act::stop_sound("kob"));
        for (const Drift& d : kSpinDrift) {
            if (d.moment != m) continue;
            moment.push_back(act::sprite("sagards", -1, d.spin_speed));
            moment.push_back(d.speed > 0 ? act::motion(d.direction, d.speed) : act::stop_motion());
        }
        for (const Turn& t : kSpinRotation)
            if (t.moment == m) moment.push_back(act::rotation(t.degrees));
        if (const auto* quarter = spin_quarter(m))
            for (const Offset& o : *quarter) moment.push_back(act::create("chaosasaro", o.x, o.y));
        if (m >= 5 && m <= 55 && !data::listed(kSpinQuiet, m)) moment.push_back(act::play("m2"));
        if (m == 55) {
            moment.push_back(act::play("dad", 2));
            moment.push_back(act::sprite("mos2s", kWindDownFrames[0], 0));
        }
        if (m > 55 && m <= 60) moment.push_back(act::frame(kWindDownFrames[static_cast<size_t>(m - 55)]));
        if (m == 61) moment.push_back(act::destroy_self());
        moments.push_back(std::move(moment));
    }
    return data::timeline("charrrrrrt", data::every(kSpinStepsApart, std::move(moments)));
}

}  // namespace

void register_spin(rt::Registry& registry) {
    make_double_on_press(registry, define_magic_button(registry, kButton), kDouble);
    define_timeline_double(registry, kDouble, "charrrrrrt");
    registry.add_timeline(spin_timeline());
}

}  // namespace skills
