// The helpers that family files write their rows with: the usual hurts and
// the shared drop lists.
#include "enemies/creature.h"

namespace enemies {

namespace {
using rt::kRed;
}

// Both arrays are read in Box order, and what is not set here keeps Hurt's defaults, so the sound
// stays `zarb1`. A rotation of 0 is still a set value; a caller that wants the rotation left alone
// must reset it afterwards.
std::array<Hurt, kBoxKinds> hurts(std::array<double, kBoxKinds> loss, std::array<double, kBoxKinds> rotation, int alarm,
                                  double fire_dx, int fire_alarm) {
    std::array<Hurt, kBoxKinds> out{};
    for (int k = 0; k < kBoxKinds; ++k) {
        Hurt& h = out[static_cast<size_t>(k)];
        h.loss = loss[static_cast<size_t>(k)];
        h.rotation = rotation[static_cast<size_t>(k)];
        h.alarm = alarm;
    }
    Hurt& earth = out[static_cast<size_t>(Box::earth)];
    earth.spark = rt::EffectSize::small;
    Hurt& fire = out[static_cast<size_t>(Box::fireball)];
    fire.spark_dx = fire_dx;
    // Zero counts as given and sets no alarm; only a negative value, the default, leaves the
    // fireball on the shared one.
    if (fire_alarm >= 0) fire.alarm = fire_alarm;
    return out;
}

std::array<Hurt, kBoxKinds> giant_hurts(std::array<double, kBoxKinds> loss) {
    std::array<Hurt, kBoxKinds> out = hurts(loss, {4, 4, 4, 0}, 4, 80);
    for (Hurt& h : out) h.sound = "zrb2";
    // This must follow the loop, which has just given the fireball `zrb2` too.
    Hurt& fire = out[static_cast<size_t>(Box::fireball)];
    fire.sound = "zarb1";
    // The 0 passed above only fills the array; emptied, the fireball leaves a wobble already under
    // way as it is.
    fire.rotation.reset();
    fire.alarm = 0;
    return out;
}

// Gives seven actions without a pool, eight with one; pool_dy counts only when a pool is named.
std::vector<rt::Action> full_orb_spread(const std::string& pool, double pool_dy) {
    using rt::act::create;
    std::vector<rt::Action> out = {
        create("redorbo", 0, 0),      create("sabzrob1o", 0, -100),   create("redorb2o", 20, 20),
        create("redorb3o", -25, -25), create("sabzrob3o", -25, -125), create("redorb2o", 25, -25),
    };
    // The blood pool falls between the second small red orb and the last one.
    if (!pool.empty()) out.push_back(create(pool, 0, pool_dy));
    out.push_back(create("redorb3o", 40, -30));
    return out;
}

std::vector<rt::Action> red_spread() {
    using rt::act::create;
    // The same orbs, offsets and order as full_orb_spread, less `sabzrob1o` and `sabzrob3o`.
    return {create("redorbo", 0, 0), create("redorb2o", 20, 20), create("redorb3o", -25, -25),
            create("redorb2o", 25, -25), create("redorb3o", 40, -30)};
}

rt::Action death_firework(rt::EffectLayer layer) {
    return rt::act::effect(rt::EffectKind::firework, rt::EffectSize::medium, layer, 0, 0, kRed);
}

rt::Action death_ellipse(rt::EffectLayer layer) {
    return rt::act::effect(rt::EffectKind::ellipse, rt::EffectSize::medium, layer, 0, 0, kRed);
}

}  // namespace enemies
