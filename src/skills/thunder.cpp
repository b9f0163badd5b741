// Thunder: the thunder button `jaraado` starts `raadjadot` or its mirror
// `raadjadoct` by the hero's facing; five columns strike one after another
// ahead of him, each a bolt `raadjo` over a stack of medium boxes, and clear.
#include <array>

#include "data/moments.h"
#include "data/names.h"
#include "skills/actions.h"
#include "skills/skills.h"

namespace skills {

namespace {

using rt::Action;
using rt::EffectKind;
using rt::EffectLayer;
using rt::EffectSize;
namespace act = rt::act;

constexpr MagicButton kButton = {"jaraado", "jaraads", 340, 20};
constexpr rt::Rgb kWhiteSmoke{255, 255, 255};

// A column strikes, puffs smoke and clears at these steps after its strike;
// each column strikes this many steps after the one before.
constexpr std::array<int, 3> kThunderColumnMoments = {0, 2, 4};
constexpr int kThunderColumnGap = 5;
constexpr int kThunderColumns = 5;
// The stack of medium boxes of one column, top to bottom in the order they are made.
constexpr std::array<double, 10> kThunderBoxHeights = {0, -50, 50, 100, 120, -100, -120, -200, -300, -400};

rt::TimelineDef thunder_timeline() {
    data::Moments moments;
    for (int k = 1; k <= kThunderColumns; ++k) {
        const double d = 100.0 * k;
        const int start = (k - 1) * kThunderColumnGap;
        std::vector<Action> strike;
        if (k == 1) {
            strike.push_back(add_global(data::kJado, -20));
            strike.push_back(act::vx(data::kCamera, 16));
        }
        strike.push_back(act::play("raadjado"));
        std::vector<Action> column = {act::create("raadjo", d, 0)};
        for (double dy : kThunderBoxHeights) column.push_back(act::create("chaosasar2o", d, dy));
        strike.push_back(on_hero(std::move(column)));

        moments.push_back({start + kThunderColumnMoments[0], std::move(strike)});
        moments.push_back({start + kThunderColumnMoments[1],
                           {on_each("raadjo", {act::effect(EffectKind::smokeup, EffectSize::small, EffectLayer::below,
                                                           0, 75, kWhiteSmoke)})}});
        moments.push_back(
            {start + kThunderColumnMoments[2], {act::destroy_all("raadjo"), act::destroy_all("chaosasar2o")}});
    }
    return data::timeline("raadjadot", std::move(moments));
}

}  // namespace

void register_thunder(rt::Registry& registry) {
    rt::ObjectKind& button = define_magic_button(registry, kButton);
    button.user[0] =
        [hero_id = registry.object_id(data::kHero), right = registry.refer_timeline("raadjadot", kButton.object),
         left = registry.refer_timeline("raadjadoct", kButton.object)](rt::World& world, rt::Instance& self) {
            const rt::Instance* hero = world.first(hero_id);
            if (!hero) return;
            if (hero->facing == 1) world.start_timeline(self, right);
            if (hero->facing == -1) world.start_timeline(self, left);
        };

    // The bolt is a picture that the thunder and rage timelines place and clear.
    auto& bolt = registry.define("raadjo");
    bolt.sprite = registry.sprite("raadjs");
    bolt.create = [](rt::World&, rt::Instance& self) { self.anim_speed = 0.5; };

    registry.add_timeline(thunder_timeline());
    registry.add_mirror("raadjadoct", "raadjadot");
}

}  // namespace skills
