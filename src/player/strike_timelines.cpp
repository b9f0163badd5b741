// The hero's strikes, moment by moment: each moment poses him, lays strike
// boxes from where he stands, and the first and last moments take away and
// bring back the strike and guard buttons. Each moment begins with the step at
// which it runs (30 steps a second). Only the right-facing tables are
// written; the left-facing twins read them with x, facing and speeds negated.
//
// A held strike button restarts its strike from the start in every step
// until the strike removes the button, so the moment that removes the buttons
// runs in the strike's first step, together with moment 0.
#include <utility>

#include "data/moments.h"
#include "data/names.h"
#include "player/player.h"
#include "runtime/world.h"

namespace player {

namespace {

using data::Actions;
using data::create_at;
using data::create_buttons;
using data::destroy;
using data::effect_below;
using data::join;
using data::Moments;
using data::timeline;

using rt::EffectKind;
using rt::EffectSize;
namespace act = rt::act;

using rt::kCyan;
using rt::kGreen;
using rt::kGrey;

// The camera target's push towards his facing at the start of a strike.
constexpr double kLead = 16;

// Every pose moment sets the strike sprite with its frame, at animation speed 0,
// so a hit during the strike shows its pose only until the next moment.
Actions pose(const char* sprite, int frame) { return {act::sprite(sprite, frame, 0)}; }
Actions idle() { return {act::sprite("saiaists", -1, 0.3)}; }
Actions face() { return {act::facing(1)}; }
Actions lead(double speed) { return {act::vx(data::kCamera, speed)}; }

Actions stop_group() {
    return {act::vx("", 0), act::vx(data::kLeftFollower, 0), act::vx(data::kRightFollower, 0),
            act::stop_sound("runseda")};
}

// ---- first light strike: four light boxes ahead, then the light window

rt::TimelineDef m1t() {
    return timeline(
        "m1t", {
                   {0, destroy({"chaosasaro"})},
                   {0, join({pose("mor1s", 0),
                             face(),
                             create_at("chaosasaro", {{50, 0}}),
                             stop_group(),
                             lead(kLead),
                             destroy({"chaosasar2o", "dayerasaro", "morba1o", "mos1o", "mos2o", "dayereo", "zabdaro"}),
                             {act::play("m1")}})},
                   {2, join({pose("mor1s", 1), face(), create_at("chaosasaro", {{150, 0}})})},
                   {4, join({pose("mor1s", 2), face(), create_at("chaosasaro", {{250, 0}})})},
                   {6, join({pose("mor1s", 3), face(), create_at("chaosasaro", {{330, 0}})})},
                   {8, join({pose("mor1s", 4), face(), destroy({"chaosasaro", "morba1o"})})},
                   {10, join({pose("mor1s", 1), face(), create_buttons({"moraba2o"})})},
                   {14, join({idle(), face()})},
                   {22, join({create_buttons({"mos1o", "morba1o", "dayereo", "zabdaro"}), stop_group(),
                              destroy({"moraba2o"})})},
               });
}

// ---- second light strike: four light boxes, then the heavy window

rt::TimelineDef m2t() {
    return timeline("m2t", {
                               {0, join({idle(), face(), destroy({"chaosasaro"})})},
                               {0, join({pose("mor2s", 0),
                                         face(),
                                         stop_group(),
                                         lead(kLead),
                                         destroy({"chaosasar2o", "dayerasaro", "mos1o", "dayereo", "moraba2o"}),
                                         {act::play("m2")}})},
                               {2, join({pose("mor2s", 1), face(), create_at("chaosasaro", {{50, 0}})})},
                               {4, join({pose("mor2s", 2), face(), create_at("chaosasaro", {{120, 0}})})},
                               {6, join({pose("mor2s", 3), face(), create_at("chaosasaro", {{250, 0}})})},
                               {8, join({pose("mor2s", 4), face(), create_at("chaosasaro", {{300, 0}})})},
                               {10, join({pose("mor2s", 5), face(), create_buttons({"mos2o", "morba1o", "dayereo"}),
                                          destroy({"chaosasaro", "moraba2o"})})},
                               {14, join({idle(), face(), stop_group()})},
                               {22, join({create_buttons({"zabdaro", "mos1o"}), destroy({"mos2o"})})},
                           });
}

// ---- medium strike: sixteen medium boxes around him

rt::TimelineDef mos1t() {
    const char* box = "chaosasar2o";
    return timeline(
        "mos1t",
        {
            {0, join({pose("mos1s", 0),
                      face(),
                      stop_group(),
                      lead(kLead),
                      destroy({"chaosasaro", "chaosasar2o", "dayerasaro", "morba1o", "moraba2o", "mos1o", "dayereo",
                               "zabdaro"}),
                      {act::play("mos1")}})},
            {2, join({pose("mos1s", 1), face()})},
            {4, join({pose("mos1s", 2), face()})},
            {6, join({pose("mos1s", 3), face(), create_at(box, {{-150, 0}})})},
            {8, join({pose("mos1s", 4), face(), create_at(box, {{-180, 30}})})},
            {10, join({pose("mos1s", 5), face(),
                       create_at(box, {{250, 0}, {173, -173}, {214, -112}, {46, -220}, {-190, -97}})})},
            {12, join({pose("mos1s", 6), face(), create_at(box, {{-190, -97}, {-146, -171}, {162, 45}, {205, -33}})})},
            {14, join({pose("mos1s", 7), face(), create_at(box, {{210, -200}, {100, -240}, {0, -230}})})},
            {16, join({pose("mos1s", 8), face(), create_at(box, {{125, 25}, {160, -30}})})},
            {18, join({pose("mos1s", 9), face(), destroy({"chaosasar2o", "mos1o"})})},
            {20, join({pose("mos1s", 10), face()})},
            {23, join({idle(), face(), create_buttons({"mos1o", "dayereo", "zabdaro", "morba1o"}), stop_group()})},
        });
}

// ---- heavy strike: an arc of medium boxes ending in a row ahead, where a
// cloud and smoke follow after the buttons are back

rt::TimelineDef mos2t() {
    const char* box = "chaosasar2o";
    Moments m = {
        {0, join({idle(), face()})},
        {0, join({pose("mos2s", 0),
                  face(),
                  stop_group(),
                  lead(0),
                  destroy({"chaosasaro", "chaosasar2o", "dayerasaro", "mos2o", "morba1o", "dayereo", "moraba2o"}),
                  {act::play("kob")}})},
    };
    // The wind-up: frames 1 to 6, one every 2 steps.
    for (int f = 1; f <= 6; ++f) m.push_back({2 * f, join({pose("mos2s", f), face()})});
    const Moments rest = {
        {14, join({pose("mos2s", 7), face(), create_at(box, {{-80, -30}})})},
        {16, join({pose("mos2s", 8), face(), create_at(box, {{-30, -160}})})},
        {18, join({pose("mos2s", 9), face(),
                   create_at(box, {{180, -180}, {335, -60}, {355, 25}, {60, -180}, {130, -170}, {228, -127}})})},
        {20, join({pose("mos2s", 10), face(), create_at(box, {{355, 25}, {80, -160}, {140, -150}, {230, -120}})})},
        {22, join({pose("mos2s", 11), face(), create_at(box, {{355, 25}, {377, 25}, {390, 25}, {335, 25}}),
                   effect_below(EffectKind::cloud, EffectSize::small, 350, 42, kGrey)})},
        {24, join({pose("mos2s", 12), face(), destroy({"chaosasar2o"})})},
        {26, join({pose("mos2s", 13), face(), effect_below(EffectKind::smokeup, EffectSize::large, 350, 42, kGreen)})},
        {28, join({pose("mos2s", 14), face(), effect_below(EffectKind::smokeup, EffectSize::medium, 350, 42, kCyan)})},
        {31, join({idle(), face(), create_buttons({"zabdaro", "mos1o", "dayereo", "morba1o"}), stop_group(), lead(0)})},
        {34, effect_below(EffectKind::smokeup, EffectSize::medium, 350, 42, kGrey)},
        {37, effect_below(EffectKind::smokeup, EffectSize::medium, 350, 42, kGrey)},
        {40, effect_below(EffectKind::smokeup, EffectSize::medium, 350, 42, kGrey)},
        {43, effect_below(EffectKind::smokeup, EffectSize::small, 350, 42, kGrey)},
    };
    m.insert(m.end(), rest.begin(), rest.end());
    return timeline("mos2t", std::move(m));
}

// ---- circle strike: one wide circle box ahead; it keeps the facing with
// which the button chose it

constexpr double kCircleWidthScale = 2;

rt::TimelineDef dayert() {
    return timeline(
        "dayert",
        {
            {0, join({pose("grefts", 0),
                      stop_group(),
                      lead(kLead),
                      {act::play("greftseda")},
                      destroy({"chaosasaro", "chaosasar2o", "dayerasaro", "morba1o", "moraba2o", "mos1o", "mos2o",
                               "dayereo", "zabdaro"})})},
            {2, pose("grefts", 1)},
            {4,
             join({pose("grefts", 2),
                   create_at("dayerasaro", {{75, -30}}),
                   {data::each("dayerasaro", [](rt::World&, rt::Instance& box) { box.xscale = kCircleWidthScale; })}})},
            {6, pose("grefts", 3)},
            {8, pose("grefts", 0)},
            {11, join({idle(), create_buttons({"mos1o", "morba1o", "dayereo", "zabdaro"}), destroy({"dayerasaro"}),
                       stop_group()})},
        });
}

}  // namespace

void register_strike_timelines(rt::Registry& registry) {
    const std::pair<rt::TimelineDef (*)(), const char*> strikes[] = {
        {m1t, "m1ct"}, {m2t, "m2ct"}, {mos1t, "mos1ct"}, {mos2t, "mos2ct"}, {dayert, "dayerct"}};
    for (const auto& [make, mirror] : strikes) {
        rt::TimelineDef def = make();
        const std::string base = def.name;
        registry.add_timeline(std::move(def));
        registry.add_mirror(mirror, base);
    }
}

}  // namespace player
