// Fire, thunder and earth, moment by moment. Positions that a moment takes
// from the hero are read where he stands at that moment.
#include "data/skill_timelines.h"

#include <array>

#include "data/names.h"
#include "data/skill_actions.h"

namespace data {

using rt::Action;
using rt::EffectKind;
using rt::EffectLayer;
using rt::EffectSize;
namespace act = rt::act;
using skill::add_global;
using skill::if_hero_faces;
using skill::on_each;
using skill::on_hero;

namespace {
constexpr rt::Rgb kWhiteSmoke{255, 255, 255};
using rt::kCyan;
using rt::kGreen;
}  // namespace

// ---- fire ----------------------------------------------------------------------

// One moment: the cost, the camera push and a fireball behind and above the hero.
rt::TimelineDef fire_timeline() {
    return timeline("chaosfiret",
                    {{0,
                      {
                          add_global(data::kJado, -5),
                          if_hero_faces(+1, {act::vx(data::kCamera, 16), on_hero({act::create("chaoso", -50, -100)})}),
                          if_hero_faces(-1, {act::vx(data::kCamera, -16), on_hero({act::create("chaoso", 50, -100)})}),
                      }}});
}

// The fireball hangs where it was made for this many steps, then is thrown.
constexpr int kFireballHangSteps = 6;
constexpr double kFireballSpeed = 40;

rt::TimelineDef fireball_timeline() {
    return timeline("chaospartt", {
                                      {0, {act::play("m1"), skill::face_as_hero()}},
                                      {kFireballHangSteps,
                                       {act::play("m2"),
                                        if_hero_faces(+1, {act::facing(1), act::vx(data::kCamera, 16),
                                                           act::motion(rt::dir::right, kFireballSpeed)}),
                                        if_hero_faces(-1, {act::vx(data::kCamera, -16), act::facing(-1),
                                                           act::motion(rt::dir::left, kFireballSpeed)})}},
                                  });
}

// ---- thunder -------------------------------------------------------------------

// A column strikes, puffs smoke and clears at these steps after its strike;
// each column strikes this many steps after the one before.
constexpr std::array<int, 3> kThunderColumnMoments = {0, 2, 4};
constexpr int kThunderColumnGap = 5;
constexpr int kThunderColumns = 5;
// The stack of medium boxes of one column, top to bottom in the order they are made.
constexpr std::array<double, 10> kThunderBoxHeights = {0, -50, 50, 100, 120, -100, -120, -200, -300, -400};

rt::TimelineDef thunder_timeline() {
    Moments moments;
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
    return timeline("raadjadot", std::move(moments));
}

// ---- earth ---------------------------------------------------------------------

constexpr int kEarthStepsApart = 3;

namespace {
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
}  // namespace

rt::TimelineDef earth_timeline() {
    std::vector<Actions> moments = {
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
    return timeline("chaoszamint", every(kEarthStepsApart, std::move(moments)));
}

// ---- registration ----------------------------------------------------------------

void register_skill_timelines(rt::Registry& registry) {
    registry.add_timeline(fire_timeline());
    registry.add_timeline(fireball_timeline());
    registry.add_timeline(thunder_timeline());
    registry.add_mirror("raadjadoct", "raadjadot");
    registry.add_timeline(earth_timeline());
    registry.add_timeline(five_strikes_timeline());
    registry.add_timeline(spin_timeline());
    registry.add_timeline(rage_timeline());
}

}  // namespace data
