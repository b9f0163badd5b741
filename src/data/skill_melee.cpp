// Five strikes and the spin, the two skills of the hero's double, built frame by
// frame from their tables. Box offsets are from the double where it stands.
#include <array>
#include <utility>

#include "data/skill_timelines.h"

namespace data {

using rt::Action;
using rt::EffectKind;
using rt::EffectLayer;
using rt::EffectSize;
namespace act = rt::act;

namespace {
using rt::kCyan;
using rt::kGreen;
using rt::kGrey;

}  // namespace

// ---- five strikes ----------------------------------------------------------------

// Every moment of the five strikes lasts this many steps.
constexpr int kFiveStrikesStepsApart = 2;

namespace {
constexpr int kStrikeFrames = 15;  // frames 0 to 14 of mos2s make one strike

// What one strike does at one frame of its pose.
struct StrikeCycle {
    int smoke_frame;    // the frame that brings the two smoke-ups at the ground
    bool grey_cloud;    // frame 11 also raises a grey cloud
    bool long_wind_up;  // frames 2 and 7 are shown for two moments each
};
constexpr std::array<StrikeCycle, 5> kStrikeCycles = {{
    {12, false, false},
    {13, false, false},
    {12, true, false},
    {12, true, true},
    {12, true, true},
}};

std::vector<Action> strike_frame(int frame, const StrikeCycle& cycle) {
    std::vector<Action> out = {act::frame(frame)};
    switch (frame) {
        case 0:
            out.push_back(act::play("kob"));
            break;
        case 7:
            out = out + create_at("chaosasar2o", {{-80, -30}});
            break;
        case 8:
            out = out + create_at("chaosasar2o", {{-30, -160}});
            break;
        case 9:
            out = out +
                  create_at("chaosasar2o", {{180, -180}, {335, -60}, {355, 25}, {60, -180}, {130, -170}, {228, -127}});
            break;
        case 10:
            out = out + create_at("chaosasar2o", {{355, 25}, {80, -160}, {140, -150}, {230, -120}});
            break;
        case 11:
            out = out + create_at("chaosasar2o", {{355, 25}, {377, 25}, {390, 25}, {335, 25}});
            if (cycle.grey_cloud)
                out.push_back(act::effect(EffectKind::cloud, EffectSize::small, EffectLayer::below, 350, 42, kGrey));
            break;
        case 12:
            out.push_back(act::destroy_all("chaosasar2o"));
            break;
        default:
            break;
    }
    if (frame == cycle.smoke_frame) {
        out.push_back(act::effect(EffectKind::smokeup, EffectSize::large, EffectLayer::below, 350, 42, kGreen));
        out.push_back(act::effect(EffectKind::smokeup, EffectSize::medium, EffectLayer::below, 350, 42, kCyan));
    }
    return out;
}
}  // namespace

rt::TimelineDef five_strikes_timeline() {
    std::vector<Actions> moments;
    moments.push_back({act::play("dad")});
    for (const StrikeCycle& cycle : kStrikeCycles) {
        for (int frame = 0; frame < kStrikeFrames; ++frame) {
            const int shown = cycle.long_wind_up && (frame == 2 || frame == 7) ? 2 : 1;
            for (int i = 0; i < shown; ++i) moments.push_back(strike_frame(frame, cycle));
        }
    }
    // The pose takes over from the idle sprite at the first frame.
    auto& first_frame = moments[1];
    first_frame.insert(first_frame.begin(), act::sprite("mos2s", 0, 0));
    moments.push_back({act::sprite("saiaists", -1, 0.3)});
    moments.push_back({
        act::effect(EffectKind::smokeup, EffectSize::medium, EffectLayer::below, 0, 50, kGreen),
        act::effect(EffectKind::smokeup, EffectSize::medium, EffectLayer::below, 0, -50, kGreen),
        act::effect(EffectKind::smokeup, EffectSize::medium, EffectLayer::below, 0, 0, kGreen),
        act::play("marseda"),
        act::destroy_self(),
    });
    return timeline("kob5t", every(kFiveStrikesStepsApart, std::move(moments)));
}

// ---- spin ------------------------------------------------------------------------

// Every moment of the spin lasts this many steps.
constexpr int kSpinStepsApart = 2;

namespace {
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

template <class List>
bool listed(const List& moments, int m) {
    for (int x : moments)
        if (x == m) return true;
    return false;
}

// Which quarter (0 = A to 3 = D) of which ring moment m lays, if any.
const std::array<Offset, 4>* spin_quarter(int m) {
    if (m == 5 || m == 7 || m == 9 || m == 11) return &kOpeningRing[static_cast<size_t>((m - 5) / 2)];
    if (m >= 12 && m <= 39) return &kRing[static_cast<size_t>((m - 12) % 4)];
    if (m >= 41 && m <= 55) return &kRing[static_cast<size_t>((m - 41) % 4)];
    return nullptr;
}
}  // namespace

rt::TimelineDef spin_timeline() {
    std::vector<Actions> moments;
    for (int m = 0; m < kSpinMoments; ++m) {
        std::vector<Action> moment;
        if (listed(kSpinClears, m)) moment.push_back(act::destroy_all("chaosasaro"));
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
        if (m >= 5 && m <= 55 && !listed(kSpinQuiet, m)) moment.push_back(act::play("m2"));
        if (m == 55) {
            moment.push_back(act::play("dad", 2));
            moment.push_back(act::sprite("mos2s", kWindDownFrames[0], 0));
        }
        if (m > 55 && m <= 60) moment.push_back(act::frame(kWindDownFrames[static_cast<size_t>(m - 55)]));
        if (m == 61) moment.push_back(act::destroy_self());
        moments.push_back(std::move(moment));
    }
    return timeline("charrrrrrt", every(kSpinStepsApart, std::move(moments)));
}

}  // namespace data
