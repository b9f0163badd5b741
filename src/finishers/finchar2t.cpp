// `finchar2t`: the snake's finisher (and the first hand's). The actor winds up,
// rises in a spin that lays medium boxes along seven rays, lands, and closes
// with a row of boxes ahead under a cloud and smoke.
#include <array>
#include <utility>

#include "data/moments.h"
#include "finishers/finisher.h"
#include "finishers/rays.h"
#include "finishers/sequences.h"

namespace finishers {

namespace {

using data::Actions;
using data::create_at;
using data::Offset;
using data::operator+;
using rt::act::rotation;

using rt::kGrey;

Actions boxes(const std::vector<Offset>& at) { return create_at("chaosasar2o", at); }
Actions boxes(const Ray& ray) { return ray_boxes(ray); }

// One moment of the spin: the ray's boxes first, then the rotation.
Actions spin(const Ray& ray, double degrees) { return boxes(ray) + Actions{rotation(degrees)}; }

Actions m2() { return {rt::act::play("m2")}; }

Actions smoke(rt::EffectSize size) { return data::effect_below(rt::EffectKind::smokeup, size, 350, 42, kGrey); }

}  // namespace

// A wind-up of the pose (offsets 0 to 10), a quick spin of one moment a step
// (16 to 41), the landing pose slower (42 to 62), the closing. The actor rises
// from offset 16 to 30 and sinks from 30 to 44 for as long, so it ends where
// it began and its rays stay low enough to reach a creature on the ground.
// The circle strike that started the sequence brings its buttons back 7 steps
// after its box appeared, one step after this timeline's offset 6. The first
// hiding moment falls in that very step, after the hero's timeline, so the
// buttons are hidden before they are ever drawn: a finger still held on the
// circle button cannot strike again with the hidden hero and start a second
// finisher over this one.
rt::TimelineDef finchar2t() {
    using namespace rt::act;
    using rt::EffectSize;
    return data::timeline(
        "finchar2t",
        {
            {0, {play("kob"), sprite("mos1s", 0, 0)}},
            {2, {frame(1)}},
            {4, {frame(2)}},
            {6, {frame(3)}},
            {6, hide_combat_buttons()},
            {10, Actions{frame(4)} + hide_combat_buttons()},
            {16, {motion(rt::dir::up, 6)}},
            {17, Actions{sprite("sachar2s", -1, 0.3), play("m2")} + boxes(R1)},
            {18, spin(R2, -80) + m2()},
            {19, {stop_sound("kob")}},
            {20, spin(R3, -160) + m2()},
            {21, spin(R4, -240)},
            {22, spin(L1, -320) + m2()},
            {23, spin(L2, -400)},
            {24, spin(U, 0) + m2()},
            {25, spin(R1, -50)},
            {26, spin(R1, -130) + m2()},
            // The boxes of this moment go again at once and touch nothing.
            {27, spin(R2, -210) + Actions{destroy_all("chaosasar2o")}},
            {28, spin(R3, -290) + m2()},
            {29, spin(L1, -370)},
            {30, spin(L2, 0) + m2() + Actions{motion(rt::dir::down, 6)}},
            {31, spin(L2, -80)},
            {32, spin(U, -160) + m2()},
            {33, spin(L1, -240)},
            {34, spin(R1, -320) + m2()},
            {35, spin(R1, -400)},
            {36, spin(R2, 0) + m2()},
            {37, spin(R3, -40)},
            {38, spin(R4, -100) + m2() + Actions{play("kob")}},
            {39, spin(L1, -170)},
            {40, Actions{destroy_all("chaosasar2o")} + m2() + spin(L2, -240)},
            {41, spin(U, -300)},
            {42, boxes(R1) + Actions{sprite("mos2s", 8, 0), rotation(0)}},
            {44, {stop_motion()}},
            {47, boxes({{180, -180}, {335, -60}, {355, 25}, {60, -180}, {130, -170}, {228, -127}}) + Actions{frame(9)}},
            {50, boxes({{355, 25}, {80, -160}, {140, -150}, {230, -120}}) + Actions{frame(10)}},
            {53, data::effect_below(rt::EffectKind::cloud, EffectSize::small, 350, 42, kGrey) +
                     boxes({{355, 25}, {377, 25}, {390, 25}, {335, 25}}) + Actions{frame(11)}},
            {56, {frame(12)}},
            {59, {destroy_all("chaosasar2o"), frame(13), play("dad")}},
            {62, {frame(14)}},
            {66, data::join({smoke(EffectSize::medium), smoke(EffectSize::medium), smoke(EffectSize::medium),
                             smoke(EffectSize::small), closing(false)})},
            {68, {destroy_self()}},
        });
}

}  // namespace finishers
