// Earth: the earth button `jazamino` starts `chaoszamint`, which raises the
// spikes `chaoszamin1o` and `chaoszamin2o` on both sides of the hero, sends
// waves of earth boxes up them and crumbles them at its end. The spikes are
// pictures without behaviour; they stand still until the timeline sets their
// animation going.
#include <vector>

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

constexpr MagicButton kButton = {"jazamino", "jazamins", 430, 30};
using rt::kCyan;
using rt::kGreen;

constexpr int kEarthStepsApart = 3;

// Four earth boxes up every spike of one kind, from its foot to 200 px above it.
Action wave(const char* spike) {
    return on_each(spike, {act::create("chaosasar3o", 0, 0), act::create("chaosasar3o", 0, -50),
                           act::create("chaosasar3o", 0, -120), act::create("chaosasar3o", 0, -200)});
}
Action first_wave() { return wave("chaoszamin1o"); }
Action second_wave() { return wave("chaoszamin2o"); }
Action clear_boxes() { return act::destroy_all("chaosasar3o"); }
Action mos1() { return act::play("mos1"); }
Action spikes(const char* kind, double x1, double y1, double x2, double y2) {
    return on_hero({act::create(kind, x1, y1), act::create(kind, x2, y2)});
}
// The crumble of a spike: cyan and green smoke at its foot.
Action crumble(const char* spike, double dy) {
    return on_each(spike, {act::effect(EffectKind::smokeup, EffectSize::medium, EffectLayer::below, 0, dy, kCyan),
                           act::effect(EffectKind::smokeup, EffectSize::large, EffectLayer::below, 0, dy, kGreen)});
}

rt::TimelineDef earth_timeline() {
    std::vector<data::Actions> moments = {
        /* 0 */ {act::destroy_all("chaoszamin1o"), act::destroy_all("chaoszamin2o"), clear_boxes()},
        /* 1 */
        {on_hero({add_global(data::kJado, -30)}), act::play("zarbsord", 2), spikes("chaoszamin1o", 100, 0, -100, 10)},
        /* 2 */ {first_wave()},
        /* 3 */ {mos1()},
        /* 4 */ {spikes("chaoszamin1o", 200, 20, -200, 0)},
        /* 5 */ {first_wave(), mos1()},
        /* 6 */ {clear_boxes()},
        /* 7 */ {first_wave(), mos1()},
        /* 8 */ {spikes("chaoszamin2o", 50, 65, -50, 70)},
        /* 9 */ {second_wave()},
        /* 10 */ {mos1()},
        /* 11 */ {first_wave()},
        /* 12 */ {clear_boxes(), mos1(), spikes("chaoszamin2o", -150, 75, 150, 80)},
        /* 13 */ {second_wave()},
        /* 14 */ {first_wave(), mos1()},
        /* 15 */ {second_wave(), mos1()},
        /* 16 */ {first_wave(), mos1()},
        /* 17 */ {second_wave(), mos1()},
        /* 18 */ {first_wave(), mos1()},
        /* 19 */ {clear_boxes()},
        /* 20 */ {second_wave(), mos1()},
        /* 21 */ {first_wave(), mos1()},
        /* 22 */ {second_wave(), mos1()},
        /* 23 */ {first_wave(), mos1(), on_each("chaoszamin1o", {act::anim_speed(0.3)})},
        /* 24 */ {crumble("chaoszamin1o", 90)},
        /* 25 */ {second_wave(), mos1(), act::destroy_all("chaoszamin1o")},
        /* 26 */ {on_each("chaoszamin2o", {act::anim_speed(0.3)}), clear_boxes(), mos1()},
        /* 27 */ {crumble("chaoszamin2o", 50)},
        /* 28 */ {act::destroy_all("chaoszamin2o"), act::play("ghalaf", 2)},
    };
    return data::timeline("chaoszamint", data::every(kEarthStepsApart, std::move(moments)));
}

}  // namespace

void register_earth(rt::Registry& registry) {
    rt::ObjectKind& button = define_magic_button(registry, kButton);
    button.user[0] = [cast = registry.refer_timeline("chaoszamint", kButton.object)](
                         rt::World& world, rt::Instance& self) { world.start_timeline(self, cast); };

    const rt::Handler still = [](rt::World&, rt::Instance& self) { self.anim_speed = 0; };
    auto& first = registry.define("chaoszamin1o");
    first.sprite = registry.sprite("chaoszamin1s");
    first.create = still;
    auto& second = registry.define("chaoszamin2o");
    second.sprite = registry.sprite("chaoszamin2s");
    second.create = still;

    registry.add_timeline(earth_timeline());
}

}  // namespace skills
