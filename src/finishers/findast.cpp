// `findast`: the second hand's finisher, run by the stunned hand `dasday2o`
// on itself. The actor (addressed by name, so that its moments do nothing if
// it is gone) winds up and strikes; the hero's earth skill rises around the
// hand, the hand bursts in red, hides, and throws its three pieces up, which
// fall and settle on the ground; four red orbs scatter; the actor runs off.
#include "data/moments.h"
#include "data/names.h"
#include "finishers/finisher.h"
#include "finishers/sequences.h"

namespace finishers {

namespace {

using data::operator+;

using data::Actions;

using rt::kRed;

// Actions on every finisher actor, as the actor.
Actions on_actor(Actions actions) { return {rt::act::as_each("safinishero", std::move(actions))}; }

Actions on_each(const char* object, Actions actions) { return {rt::act::as_each(object, std::move(actions))}; }

Actions scale_every(const char* object, double xscale, double yscale) {
    return {rt::act::call_with([object, xscale, yscale](rt::Registry& registry) -> rt::Action::Fn {
        return [every = registry.object_id(object), xscale, yscale](rt::World& world, rt::Instance&, int) {
            world.each(every, [&](rt::Instance& inst) {
                inst.xscale = xscale;
                inst.yscale = yscale;
            });
        };
    })};
}

Actions red(rt::EffectKind kind, rt::EffectSize size, double dy) { return data::effect_below(kind, size, 0, dy, kRed); }

// Spacing. The hiding moments (4 and 5) fall at and after offset 6, when the
// circle strike's buttons come back. The earth skill started at moment 13
// clears every spike at its own first moment, one step later, so the hand's
// spikes of moment 14 come after that. From the burst on, the spacing throws
// the pieces so that they land: made 200 above a hand that stands 90 above
// the ground, they rise 14 a step for 14 steps and fall until their alarms
// (45, 52 and 66 steps after they were made) settle them just above the
// ground line.
constexpr int kBurstAt = 34;
constexpr int kHideAt = kBurstAt + 10;  // the thumb, made at the burst, waits longer
constexpr int kThrowAt = kHideAt + 1;
constexpr int kFingerFallsAt = kThrowAt + 14;
constexpr int kPiecesFallAt = kFingerFallsAt + 2;

}  // namespace

rt::TimelineDef findast() {
    using namespace rt::act;
    using K = rt::EffectKind;
    using S = rt::EffectSize;
    const rt::Action jado_gain = call([](rt::World& world, rt::Instance&, int) { world.global(data::kJado) += 30; });
    const rt::Action hero_earth = start_timeline(data::kHero, "chaoszamint");
    const rt::Action shake = start_timeline("zoomo", "larz2t");
    return data::timeline(
        "findast",
        {
            {0, on_actor({sprite("mos2s", 0, 0)}) + Actions{play("kob")}},
            {2, on_actor({frame(1)})},
            {4, on_actor({frame(2)})},
            {5, on_actor({frame(3)})},
            {6, hide_combat_buttons()},
            {8, on_actor({frame(4)}) + hide_combat_buttons()},
            {10, on_actor({frame(5)})},
            {12, on_actor({data::sprite_only("sagards"), frame(0)})},
            {14, on_actor({frame(1)})},
            {16, on_actor({frame(2)})},
            {18, on_actor({frame(3)})},
            {20, on_actor({data::sprite_only("mos2s"), frame(4)})},
            {22, on_actor({sprite("saiaists", -1, 0.3)}) + Actions{facing(-1), jado_gain, play("zarb1")}},
            {25, {hero_earth}},
            {27, data::create_at("chaoszamin1o", {{-70, 0}, {70, 0}}) +
                     data::create_at("chaoszamin2o", {{-70, 0}, {70, 0}})},
            {29, scale_every("chaoszamin1o", 1.5, 2)},
            {31, scale_every("chaoszamin2o", 1.5, 2)},
            {kBurstAt, data::join({{play("mon2"), play("boom")},
                                   red(K::firework, S::large, 100),
                                   red(K::firework, S::medium, -100),
                                   red(K::firework, S::medium, 70),
                                   red(K::firework, S::large, -70),
                                   red(K::firework, S::medium, -50),
                                   red(K::firework, S::medium, 50),
                                   red(K::firework, S::medium, 0),
                                   red(K::firework, S::medium, 0),
                                   red(K::cloud, S::medium, 0),
                                   red(K::cloud, S::small, -50),
                                   red(K::cloud, S::medium, 50),
                                   red(K::cloud, S::small, -50),
                                   {create("dasdasbo", -100, -250), shake}})},
            {kHideAt,
             {hide(""), create("redorbo", 0, 0), create("redorb2o", 20, 20), create("redorb3o", -25, -25),
              create("redorb2o", 25, -25), create("sardaso", -50, -200), create("dasdaso", 50, -200)}},
            {kThrowAt, on_each("sardaso", {motion(rt::dir::up, 14)}) + on_each("dasdaso", {motion(rt::dir::up, 14)}) +
                           on_each("dasdasbo", {motion(rt::dir::up, 14)})},
            {kFingerFallsAt, on_each("sardaso", {motion(rt::dir::down, 15)})},
            {kPiecesFallAt,
             on_each("dasdaso", {motion(rt::dir::down, 14)}) + on_each("dasdasbo", {motion(rt::dir::down, 14)})},
            {kPiecesFallAt + 1, on_actor({sprite("saiarahs", -1, 0.5), motion(rt::dir::left, 15)})},
            {kPiecesFallAt + 3, closing(false) + Actions{destroy_all("safinishero")}},
            {kPiecesFallAt + 4, {destroy_self()}},
        });
}

}  // namespace finishers
