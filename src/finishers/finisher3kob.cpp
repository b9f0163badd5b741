// `finisher3kob`: the archer's finisher. Under a slow zoom the actor steps
// back, then swings the heavy strike three times, each swing laying the heavy
// strike's sixteen medium boxes at its frames 7 to 11 and clearing them at
// frame 12; it runs back to where it began and the frame closes.
#include <array>

#include "finishers/camera.h"
#include "finishers/finisher.h"
#include "finishers/sequences.h"

namespace finishers {

namespace {

using data::operator+;

using data::Actions;
using data::Offset;

using rt::kCyan;
using rt::kGreen;
using rt::kGrey;

// The heavy strike's medium boxes by frame of `mos2s`, from the actor.
Actions heavy_boxes(int frame) {
    switch (frame) {
        case 7:
            return data::create_at("chaosasar2o", {{-80, -30}});
        case 8:
            return data::create_at("chaosasar2o", {{-30, -160}});
        case 9:
            return data::create_at("chaosasar2o",
                                   {{180, -180}, {335, -60}, {355, 25}, {60, -180}, {130, -170}, {228, -127}});
        case 10:
            return data::create_at("chaosasar2o", {{355, 25}, {80, -160}, {140, -150}, {230, -120}});
        case 11:
            return data::create_at("chaosasar2o", {{355, 25}, {377, 25}, {390, 25}, {335, 25}});
        default:
            return {};
    }
}

// The green and cyan smoke that rises where a swing lands.
Actions landing_smoke() {
    return data::effect_below(rt::EffectKind::smokeup, rt::EffectSize::large, 350, 42, kGreen) +
           data::effect_below(rt::EffectKind::smokeup, rt::EffectSize::medium, 350, 42, kCyan);
}

// Spacing. The hiding moments (2 and 3) fall at or after offset 6, when the
// circle strike that started the finisher brings its buttons back, so that
// they are hidden for good. The step back (moments 1 to 4) takes 8 steps at
// 13 a step; the swings show a frame every 2 steps, as the hero's own heavy
// strike does.
constexpr int kStepBackAt = 2, kFirstHideAt = 6, kSecondHideAt = 8, kFirstSwingAt = 10;
constexpr int kFrameSteps = 2;
constexpr int kRunSteps = 8;  // running back at 13 a step

// The offset of moment m (4 to 49) within the swings: one frame each.
constexpr int swing_at(int m) { return kFirstSwingAt + (m - 4) * kFrameSteps; }

}  // namespace

rt::TimelineDef finisher3kob() {
    using namespace rt::act;
    data::Moments m;
    m.push_back({0, make_zoom_marker("zoomin2o")});
    m.push_back(
        {kStepBackAt, view_follows("safinishero") + Actions{data::sprite_only("saiarahs"), motion(rt::dir::left, 13)}});
    m.push_back({kFirstHideAt, hide_combat_buttons()});
    m.push_back({kSecondHideAt, hide_combat_buttons()});
    // Moments 4 to 49: three swings of frames 0 to 14; the third holds at
    // moment 46, one moment longer.
    for (int moment = 4; moment <= 49; ++moment) {
        Actions a;
        int frame = -1;
        if (moment <= 18)
            frame = moment - 4;
        else if (moment <= 33)
            frame = moment - 19;
        else if (moment <= 45)
            frame = moment - 34;
        else if (moment >= 47)
            frame = moment - 35;
        if (moment == 4) a = {stop_motion()};
        if (frame == 0)
            a = a + Actions{sprite("mos2s", 0, 0), play("kob")};
        else if (frame > 0)
            a.push_back(rt::act::frame(frame));
        a = a + heavy_boxes(frame);
        if (frame == 12) a.push_back(destroy_all("chaosasar2o"));
        if (moment == 16 || moment == 32 || moment == 47) a = a + landing_smoke();
        if (moment == 45)
            a.push_back(effect(rt::EffectKind::cloud, rt::EffectSize::small, rt::EffectLayer::above, 350, 42, kGrey));
        if (moment == 23) a = a + Actions{destroy_all("zoomin2o")} + make_zoom_marker("zoomout2o");
        if (moment == 46) a.push_back(destroy_all("zoomout2o"));
        m.push_back({swing_at(moment), std::move(a)});
    }
    const int run = swing_at(49) + kFrameSteps;
    m.push_back({run, {sprite("saiarahs", -1, 0.5), motion(rt::dir::right, 13)}});
    m.push_back({run + kRunSteps, closing(true)});
    m.push_back({run + kRunSteps + 1, {destroy_self()}});
    return data::timeline("finisher3kob", std::move(m));
}

}  // namespace finishers
