// Rage: the single-use button `chaosrageo` under the bars starts `tragee`
// while the hero is visible, and hides itself as the rage begins: 82 moments
// of red glow around the hero that heal him 30 points in small steps, dense
// at the start. Glow positions are offsets from the hero.
#include <array>
#include <vector>

#include "data/moments.h"
#include "data/names.h"
#include "skills/actions.h"
#include "skills/skills.h"

namespace skills {

namespace {

using data::Actions;
using data::Offset;
using rt::Action;
using rt::EffectKind;
using rt::EffectLayer;
using rt::EffectSize;
namespace act = rt::act;

constexpr SingleUseButton kButton = {"chaosrageo", "rages", 37, 97};

// Every moment of the rage lasts this many steps.
constexpr int kRageStepsApart = 2;

constexpr int kRageMoments = 82;
using rt::kRed;

constexpr int kHealOne[] = {0,  2,  3,  4,  5,  6,  7,  9,  10, 11, 17, 18, 23, 28,
                            32, 39, 44, 51, 55, 61, 62, 66, 68, 72, 73, 76, 77, 80};
constexpr int kHealTwo = 14;
// Moments of the glow below the hero, and of the firework pair above him.
constexpr int kBursts[] = {1, 4, 6, 8, 9, 10, 11, 13, 15, 18, 22, 26, 29, 33, 38, 40, 43, 48, 52, 59, 65, 75};
constexpr int kPairs[] = {2, 3, 5, 7, 9, 10, 12, 14, 16, 19};

// Where the sparks may rise around the hero.
constexpr std::array<Offset, 10> kSparkOffsets = {{
    {40, -100},
    {10, -70},
    {0, -60},
    {-10, -50},
    {-20, -40},
    {-20, 40},
    {-10, 50},
    {0, 60},
    {10, 70},
    {40, 100},
}};
constexpr int kSparksFrom = 2;
constexpr int kNoSparks = 8;

Action glow(EffectKind kind, EffectLayer layer, double dx, double dy, EffectSize size = EffectSize::medium) {
    return act::effect(kind, size, layer, dx, dy, kRed);
}

// The sparks of moment m: from one to four, each at one of the ten offsets. The
// choice is a fixed pattern of the moment, so a rage looks the same every time.
std::vector<int> rage_sparks(int m) {
    std::vector<int> picks;
    if (m < kSparksFrom || m >= kRageMoments || m == kNoSparks) return picks;
    const int count = 1 + (m * 3 + m / 5) % 4;
    for (int j = 0; j < count; ++j) picks.push_back((m * 7 + j * 3) % 10);
    return picks;
}

rt::TimelineDef rage_timeline() {
    std::vector<Actions> moments;
    for (int m = 0; m < kRageMoments; ++m) {
        std::vector<Action> moment;
        if (data::listed(kHealOne, m)) moment.push_back(add_global(data::kHp, 1));
        if (m == kHealTwo) moment.push_back(add_global(data::kHp, 2));
        if (m == 0) {
            moment.push_back(on_hero({tint(kRed)}));
            moment.push_back(act::play("raad", 3));
            moment.push_back(act::hide(""));
            moment.push_back(on_hero({
                glow(EffectKind::smokeup, EffectLayer::above, 0, 0, EffectSize::large),
                glow(EffectKind::firework, EffectLayer::above, 0, -30, EffectSize::large),
                glow(EffectKind::firework, EffectLayer::above, 0, 30, EffectSize::large),
                glow(EffectKind::smokeup, EffectLayer::above, 0, 50, EffectSize::large),
                act::create("raadjo", 0, 0),
            }));
        }
        if (m == 1) moment.push_back(on_each("raadjo", {tint(kRed)}));
        if (m == 5) moment.push_back(act::destroy_all("raadjo"));
        std::vector<Action> around;
        if (data::listed(kBursts, m)) {
            for (int twice = 0; twice < 2; ++twice) {
                around.push_back(glow(EffectKind::firework, EffectLayer::below, 0, -30));
                around.push_back(glow(EffectKind::firework, EffectLayer::below, 0, 30));
            }
            around.push_back(glow(EffectKind::smokeup, EffectLayer::below, 10, -70));
            around.push_back(glow(EffectKind::smokeup, EffectLayer::below, -20, -40));
        }
        if (data::listed(kPairs, m)) {
            around.push_back(glow(EffectKind::firework, EffectLayer::above, 0, -30));
            around.push_back(glow(EffectKind::firework, EffectLayer::above, 0, 30));
        }
        for (int pick : rage_sparks(m)) {
            const Offset& o = kSparkOffsets[static_cast<size_t>(pick)];
            around.push_back(glow(EffectKind::smokeup, EffectLayer::above, o.x, o.y));
        }
        if (m == kRageMoments - 1) around.push_back(tint(rt::kWhite));
        if (!around.empty()) moment.push_back(on_hero(std::move(around)));
        moments.push_back(std::move(moment));
    }
    return data::timeline("tragee", data::every(kRageStepsApart, std::move(moments)));
}

}  // namespace

void register_rage(rt::Registry& registry) {
    define_single_use_button(registry, kButton).user[1] = [hero_id = registry.object_id(data::kHero),
                                                           rage = registry.refer_timeline("tragee", kButton.object)](
                                                              rt::World& world, rt::Instance& self) {
        if (visible_hero(world, hero_id)) world.start_timeline(self, rage);
    };
    registry.add_timeline(rage_timeline());
}

}  // namespace skills
