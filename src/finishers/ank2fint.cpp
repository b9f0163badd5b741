// `ank2fint`: the second spider's finisher. After the leap opening the actor
// carries the stunned spider up with him, spins in the air laying medium
// boxes along the seven rays while the spider turns the other way, brings it
// down and tears it apart in a burst of blood, then walks away.
#include <array>

#include "data/moments.h"
#include "finishers/finisher.h"
#include "finishers/openings.h"
#include "finishers/rays.h"
#include "finishers/sequences.h"

namespace finishers {

namespace {

using data::operator+;

using rt::kRed;

// The spin, moments 29 to 72 (38 and 41 lay no boxes): the actor's rotation
// falls by 40 to 170 degrees a moment down to at most -400, then starts again
// at 0 or -80; the spider is set to the opposite angle, so the two turn
// against each other. It begins fast, slows to steps of 40, and ends in three
// wide sweeps.
constexpr std::array<double, 42> kSpin = {
    -80, -160, -240, -320, -400,                          //
    0,   -90,  -180, -270, -360,                          //
    -80, -200, -320,                                      //
    0,   -100, -200, -300, -400,                          //
    -80, -170, -260, -350,                                //
    0,   -130, -260, -390,                                //
    -80, -120, -160, -200, -240, -280, -320, -360, -400,  //
    0,   -170, -340,                                      //
    -80, -210, -340,                                      //
    0,
};
constexpr int kSpinFirst = 29, kSpinLast = 72, kStopMoment = 38, kKobMoment = 41;
constexpr int kClearAfter = 49, kTornMoment = 59, kKobAgain = 60;
constexpr int kSpinAt = 57;  // the spin's first offset, one moment a step

// The carry up (15 a step, then 3) and the drop (25 a step) are of a length,
// so the actor lands where he took off.
}  // namespace

rt::TimelineDef ank2fint() {
    using namespace rt::act;
    using data::Actions;
    using rt::EffectKind, rt::EffectSize;
    data::Moments m = leap_opening();
    m[14].actions = m[14].actions + data::as("ank2dayo", {rotation(-40), motion(rt::dir::up, 15)});
    m.push_back({44, {sprite("mos1s", 0, 0), motion(rt::dir::up_left, 15)}});
    for (int f = 1; f <= 5; ++f) {
        Actions a = {sprite("mos1s", f, 0)};
        if (f == 3) a = a + Actions{motion(rt::dir::up, 3)} + data::as("ank2dayo", {motion(rt::dir::up, 3)});
        m.push_back({44 + 2 * f, a});
    }
    m.push_back({56, {sprite("sachar2s", -1, 0.4)}});
    size_t turn = 0;
    for (int k = kSpinFirst; k <= kSpinLast; ++k) {
        Actions a;
        if (k == kStopMoment) {
            a = Actions{stop_motion(), sprite("sachar2s", -1, 0.4)} + data::as("ank2dayo", {stop_motion()});
        } else if (k != kKobMoment) {
            const double degrees = kSpin[turn];
            a = ray_boxes(*kRays[turn % kRays.size()]) + Actions{rotation(degrees)} +
                data::as("ank2dayo", {rotation(-degrees)});
            ++turn;
        }
        if (k == kKobMoment) a.push_back(stop_sound("kob"));
        if (k == kClearAfter) a.push_back(destroy_all("chaosasar2o"));
        if (k == kTornMoment) a = a + data::as("ank2dayo", {sprite_only("ankjers")});
        if (k == kKobAgain) a.push_back(play("kob"));
        if (k < kStopMoment || (k - kStopMoment) % 2 == 1) a.push_back(play("m2"));
        m.push_back({kSpinAt + (k - kSpinFirst), a});
    }
    // Moments 73 to 78: the spider turns on while the actor moves on; then both drop.
    const double spider_turn[] = {300, 380, 0, 40, 130, 200};
    for (int i = 0; i < 6; ++i) {
        Actions a = data::as("ank2dayo", {rotation(spider_turn[i])});
        if (i == 0) a = Actions{sprite_only("sajamkobs"), rotation(0), motion(rt::dir::right, 10)} + a;
        if (i == 5) a = a + Actions{motion(rt::dir::down, 25)} + data::as("ank2dayo", {motion(rt::dir::down, 25)});
        m.push_back({102 + 2 * i, a});
    }
    // Moment 79, the tearing.
    auto cloud = [](EffectSize size) { return data::effect_below(EffectKind::cloud, size, 0, 80, kRed); };
    auto burst = [](double dx) { return data::effect_below(EffectKind::firework, EffectSize::medium, dx, 80, kRed); };
    const Actions tearing = data::join({
        cloud(EffectSize::medium),
        cloud(EffectSize::medium),
        cloud(EffectSize::large),
        cloud(EffectSize::medium),
        cloud(EffectSize::large),
        burst(0),
        burst(0),
        burst(100),
        burst(-100),
        {create("tikegosht1o", 0, 80), create("tikegosht2o", 20, 80), create("tikegosht3o", -20, 90),
         create("rodeo", 0, 120)},
        data::create_at("khonzamin2o", {{0, 180}, {100, 120}, {-80, 100}, {70, 0}, {-50, 0}}),
        {play("boom", 3)},
    });
    m.push_back({122, Actions{stop_motion(), rotation(-70)} + data::as("ank2dayo", tearing)});
    m.push_back({124, {destroy_all("ank2dayo")}});
    m.push_back({130, {motion(rt::dir::left, 13), sprite_only("saiarahs"), rotation(0)}});
    m.push_back({140, closing(true)});
    m.push_back({141, {destroy_self()}});
    return data::timeline("ank2fint", std::move(m));
}

}  // namespace finishers
