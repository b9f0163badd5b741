// Finisher sequences, each a table of moments with its step offsets beside it.
#include "data/finisher_timelines.h"

#include <array>
#include <utility>

#include "finishers/finisher.h"
#include "runtime/world.h"

namespace data {

namespace {

using rt::act::call;
using rt::act::create;
using Moment = std::vector<rt::Action>;

constexpr rt::Rgb kGrey{128, 128, 128};

// Appends the actions of b to a.
Moment operator+(Moment a, const Moment& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- `finchar2t` -----------------------------------------------------------

// The seven rays along which the spin lays its medium boxes, three at a time.
using Ray = std::array<std::pair<double, double>, 3>;
const Ray R1 = {{{100, 0}, {160, 0}, {220, 0}}};
const Ray R2 = {{{100, 80}, {160, 100}, {220, 120}}};
const Ray R3 = {{{100, 120}, {160, 150}, {220, 160}}};
const Ray R4 = {{{100, 200}, {220, 0}, {240, 0}}};
const Ray L1 = {{{-100, 0}, {-160, 0}, {-220, 0}}};
const Ray L2 = {{{-100, -80}, {-160, -100}, {-220, -120}}};
const Ray U = {{{0, -180}, {0, -200}, {0, -220}}};

Moment boxes(const std::vector<std::pair<double, double>>& at) {
    Moment out;
    for (const auto& [dx, dy] : at) out.push_back(create("chaosasar2o", dx, dy));
    return out;
}
Moment boxes(const Ray& ray) { return boxes(std::vector<std::pair<double, double>>(ray.begin(), ray.end())); }

// One moment of the spin: the ray's boxes first, then the rotation.
Moment spin(const Ray& ray, double rotation) { return boxes(ray) + Moment{rt::act::rotation(rotation)}; }

Moment m2() { return {rt::act::play("m2")}; }

// Step offsets of the 42 moments: a wind-up of the pose (0-6), a quick spin
// of one moment a step (7-31), the landing pose slower (32-39), the closing.
// The actor rises from moment 6 to 20 and sinks from 20 to 33 for as long, so
// it ends where it began and its rays stay low enough to reach a creature on
// the ground.
// The circle strike that started the sequence brings its buttons back 7 steps
// after its box appeared, one step after this timeline's offset 6. The first
// hiding moment (4) falls in that very step, after the hero's timeline, so the
// buttons are hidden before they are ever drawn: a finger still held on the
// circle button cannot strike again with the hidden hero and start a second
// finisher over this one.
constexpr std::array<int, 42> kFinchar2tAt = {0,  2,  4,  6,  6,  10, 16, 17, 18, 19, 20, 21, 22, 23,
                                              24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                              38, 39, 40, 41, 42, 44, 47, 50, 53, 56, 59, 62, 66, 68};

rt::TimelineDef finchar2t() {
    using namespace rt::act;
    std::vector<Moment> m = {
        /* 0 */ {play("kob"), sprite("mos1s", 0, 0)},
        /* 1 */ {frame(1)},
        /* 2 */ {frame(2)},
        /* 3 */ {frame(3)},
        /* 4 */ hide_combat_buttons(),
        /* 5 */ Moment{frame(4)} + hide_combat_buttons(),
        /* 6 */ {motion(rt::dir::up, 6)},
        /* 7 */ Moment{sprite("sachar2s", -1, 0.3), play("m2")} + boxes(R1),
        /* 8 */ spin(R2, -80) + m2(),
        /* 9 */ {stop_sound("kob")},
        /* 10 */ spin(R3, -160) + m2(),
        /* 11 */ spin(R4, -240),
        /* 12 */ spin(L1, -320) + m2(),
        /* 13 */ spin(L2, -400),
        /* 14 */ spin(U, 0) + m2(),
        /* 15 */ spin(R1, -50),
        /* 16 */ spin(R1, -130) + m2(),
        // The boxes of this moment go again at once and touch nothing.
        /* 17 */ spin(R2, -210) + Moment{destroy_all("chaosasar2o")},
        /* 18 */ spin(R3, -290) + m2(),
        /* 19 */ spin(L1, -370),
        /* 20 */ spin(L2, 0) + m2() + Moment{motion(rt::dir::down, 6)},
        /* 21 */ spin(L2, -80),
        /* 22 */ spin(U, -160) + m2(),
        /* 23 */ spin(L1, -240),
        /* 24 */ spin(R1, -320) + m2(),
        /* 25 */ spin(R1, -400),
        /* 26 */ spin(R2, 0) + m2(),
        /* 27 */ spin(R3, -40),
        /* 28 */ spin(R4, -100) + m2() + Moment{play("kob")},
        /* 29 */ spin(L1, -170),
        /* 30 */ Moment{destroy_all("chaosasar2o")} + m2() + spin(L2, -240),
        /* 31 */ spin(U, -300),
        /* 32 */ boxes(R1) + Moment{sprite("mos2s", 8, 0), rotation(0)},
        /* 33 */ {stop_motion()},
        /* 34 */ boxes({{180, -180}, {335, -60}, {355, 25}, {60, -180}, {130, -170}, {228, -127}}) + Moment{frame(9)},
        /* 35 */ boxes({{355, 25}, {80, -160}, {140, -150}, {230, -120}}) + Moment{frame(10)},
        /* 36 */ Moment{effect(rt::EffectKind::cloud, rt::EffectSize::small, rt::EffectLayer::below, 350, 42, kGrey)} +
            boxes({{355, 25}, {377, 25}, {390, 25}, {335, 25}}) + Moment{frame(11)},
        /* 37 */ {frame(12)},
        /* 38 */ {destroy_all("chaosasar2o"), frame(13), play("dad")},
        /* 39 */ {frame(14)},
        /* 40 */
        Moment{effect(rt::EffectKind::smokeup, rt::EffectSize::medium, rt::EffectLayer::below, 350, 42, kGrey),
               effect(rt::EffectKind::smokeup, rt::EffectSize::medium, rt::EffectLayer::below, 350, 42, kGrey),
               effect(rt::EffectKind::smokeup, rt::EffectSize::medium, rt::EffectLayer::below, 350, 42, kGrey),
               effect(rt::EffectKind::smokeup, rt::EffectSize::small, rt::EffectLayer::below, 350, 42, kGrey)} +
            finisher_closing(false),
        /* 41 */ {destroy_self()},
    };
    return {"finchar2t", std::vector<int>(kFinchar2tAt.begin(), kFinchar2tAt.end()), std::move(m)};
}

// ---- after the intro prop ----------------------------------------------------

// The intro prop's circle strike hides the hero behind a standing actor and
// starts no sequence. This short closing gives him back: after a pause as long
// as a finisher's wind-up, the frame's closing moment, then the actor goes.
// While the opening scene still runs (its pan `dor1o` or the placeholder
// `jasaiao` is there) the hero stays hidden: the scene's end shows him.
constexpr int kDajapaPause = 20;

rt::TimelineDef dajapaendt() {
    Moment closing = {call([](rt::World& world, rt::Instance& self, int sign) {
        const bool scene = world.exists("dor1o") || world.exists("jasaiao");
        for (const rt::Action& a : finisher_closing(false, !scene)) world.run_action(a, self, sign);
    })};
    return {"dajapaendt", {kDajapaPause, kDajapaPause + 1}, {closing, {rt::act::destroy_self()}}};
}

}  // namespace

std::vector<rt::Action> hide_combat_buttons() {
    Moment out;
    for (const char* button : finishers::kCombatButtons) out.push_back(rt::act::hide(button));
    return out;
}

std::vector<rt::Action> finisher_closing(bool view_to_camera, bool show_hero) {
    Moment out;
    for (const char* button : finishers::kCombatButtons) out.push_back(rt::act::show(button));
    if (show_hero) {
        out.push_back(rt::act::show("saia1o"));
        // The idle sprite, at the animation speed he has.
        out.push_back(call([](rt::World& world, rt::Instance&, int) {
            world.each("saia1o", [&](rt::Instance& hero) { world.set_sprite(hero, "saiaists"); });
        }));
    }
    if (view_to_camera) out.push_back(call([](rt::World& world, rt::Instance&, int) { world.view_follow("sador1o"); }));
    out.push_back(rt::act::destroy_all("stopsaiao"));
    return out;
}

void register_finisher_timelines(rt::Registry& registry) {
    registry.add_timeline(finchar2t());
    registry.add_timeline(dajapaendt());
}

}  // namespace data
