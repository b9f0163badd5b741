// Five strikes: the button `panjkobo` pays and puts the double `saia5kobo`
// beside the hero, and the double runs `kob5t` from its creation: five strikes
// built frame by frame from their table, then it removes itself. Box offsets
// are from the double where it stands.
#include <array>
#include <utility>

#include "data/moments.h"
#include "skills/skills.h"

namespace skills {

namespace {

using data::Actions;
using data::create_at;
using data::operator+;
using rt::Action;
using rt::EffectKind;
using rt::EffectLayer;
using rt::EffectSize;
namespace act = rt::act;

constexpr MagicButton kButton = {"panjkobo", "panjkobs", 520, 25};
constexpr HeroDouble kDouble = {"saia5kobo", 25, 100, 0};
using rt::kCyan;
using rt::kGreen;
using rt::kGrey;

// Every moment of the five strikes lasts this many steps.
constexpr int kFiveStrikesStepsApart = 2;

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
    return data::timeline("kob5t", data::every(kFiveStrikesStepsApart, std::move(moments)));
}

}  // namespace

void register_five_strikes(rt::Registry& registry) {
    make_double_on_press(registry, define_magic_button(registry, kButton), kDouble);
    define_timeline_double(registry, kDouble, "kob5t");
    registry.add_timeline(five_strikes_timeline());
}

}  // namespace skills
