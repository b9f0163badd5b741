// `cyfinishert`: the cyclops' finisher. After the grab opening the actor
// hauls the stunned giant over: it is replaced by its falling body `cydead`,
// which turns as it falls and lands on its back in a spray of blood and dust,
// and the screen shakes as it hits the ground. The actor walks back to where
// the hero stood.
#include "data/moments.h"
#include "data/names.h"
#include "finishers/finisher.h"
#include "finishers/openings.h"
#include "finishers/sequences.h"

namespace finishers {

namespace {

using data::operator+;
using rt::kGrey;
}  // namespace

// The fall takes two steps a moment; the shake alternates its zoom markers
// one step each, so the view jumps by a tenth of its size and back.
rt::TimelineDef cyfinishert() {
    using namespace rt::act;
    using data::Actions;
    using rt::EffectKind, rt::EffectSize;
    data::Moments m = grab_opening();
    m.push_back({31, {sprite("sakeshs", 0, 0), play("dad", 2)}});
    m.push_back({34, Actions{frame(1)} + data::as("cydayero", {create("cydead", 0, 0), destroy_self()})});
    m.push_back({36, data::as("cydead", {motion(rt::dir::down_left, 18), rotation(-10)})});
    // Moments 17 to 23: the body turns as it falls; the actor sinks back
    // through the heavy strike's frames.
    const std::pair<double, int> fall[] = {{-20, -1}, {-30, 4}, {-40, -1}, {-50, -1}, {-60, 3}, {-70, -1}, {-80, -1}};
    int at = 38;
    for (const auto& [degrees, pose] : fall) {
        Actions a = data::as("cydead", {rotation(degrees)});
        if (degrees == -30) a = data::as("cydead", {rotation(degrees), sprite_only("cyups")});
        if (pose >= 0) a.push_back(sprite("mos2s", pose, 0));
        m.push_back({at, a});
        at += 2;
    }
    // Moment 24, the landing, at 52.
    const Actions landing = data::as(
        "cydead", data::join({{rotation(-95), sprite_only("cycs"), stop_motion()},
                              data::create_at("khonzamincyo", {{80, 80}, {80, 100}, {120, 80}, {140, 90}, {150, 90}}),
                              {play("boom", 2), play("zarb1")},
                              data::effect_below(EffectKind::smokeup, EffectSize::medium, 0, 0, kGrey),
                              data::effect_below(EffectKind::smokeup, EffectSize::medium, 100, 0, kGrey),
                              data::effect_below(EffectKind::smokeup, EffectSize::medium, -100, 0, kGrey),
                              data::effect_below(EffectKind::cloud, EffectSize::medium, 0, 0, kGrey),
                              data::effect_below(EffectKind::cloud, EffectSize::medium, 0, 0, kGrey)}));
    m.push_back(
        {52, landing + Actions{data::create_in_room("zominsario", data::kZoomX, data::kZoomY), sprite("mos2s", 2, 0)}});
    // Moments 25 to 33, the shake.
    for (int k = 25; k <= 33; ++k) {
        const bool out = k % 2;
        Actions a = {destroy_all(out ? "zominsario" : "zoomoutsario"),
                     data::create_in_room(out ? "zoomoutsario" : "zominsario", data::kZoomX, data::kZoomY)};
        if (k == 27) a.push_back(sprite("mos2s", 1, 0));
        if (k == 31) a.push_back(sprite("mos2s", 0, 0));
        if (k == 32) a.push_back(play("mon2", 2));
        m.push_back({28 + k, a});
    }
    m.push_back({62, {destroy_all("zoomoutsario"), sprite("saiarahs", -1, 0.5), motion(rt::dir::right, 8)}});
    m.push_back({70, closing(true)});  // back where the hero stood, 8 steps at 8
    m.push_back({71, {destroy_self()}});
    return data::timeline("cyfinishert", std::move(m));
}

}  // namespace finishers
