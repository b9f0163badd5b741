// The hero's strikes, moment by moment: each moment poses him, lays strike
// boxes from where he stands, and the first and last moments take away and
// bring back the strike and guard buttons. Beside each table is the step at
// which each moment runs (30 steps a second). Only the right-facing tables are
// written; the left-facing twins read them with x, facing and speeds negated.
//
// A held strike button restarts its strike from the start in every step
// until the strike removes the button, so the moment that removes the buttons
// runs in the strike's first step, together with moment 0.
#include "data/strike_timelines.h"

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "runtime/world.h"

namespace data {

namespace {

using rt::Action;
using rt::EffectKind;
using rt::EffectLayer;
using rt::EffectSize;
using Moment = std::vector<Action>;
namespace act = rt::act;

constexpr rt::Rgb kGrey{128, 128, 128};
constexpr rt::Rgb kGreen{0, 255, 0};
constexpr rt::Rgb kCyan{0, 255, 255};

// The camera target's push towards his facing at the start of a strike.
constexpr double kLead = 16;

Moment join(std::initializer_list<Moment> parts) {
    Moment all;
    for (const Moment& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Every pose moment sets the strike sprite with its frame, at animation speed 0,
// so a hit during the strike shows its pose only until the next moment.
Moment pose(const char* sprite, int frame) { return {act::sprite(sprite, frame, 0)}; }
Moment idle() { return {act::sprite("saiaists", -1, 0.3)}; }
Moment face() { return {act::facing(1)}; }
Moment lead(double speed) { return {act::hspeed("sador1o", speed)}; }

Moment stop_group() {
    return {act::hspeed("", 0), act::hspeed("sachapo", 0), act::hspeed("sarasto", 0), act::stop_sound("runseda")};
}

Moment destroy(std::initializer_list<const char*> objects) {
    Moment m;
    for (const char* object : objects) m.push_back(act::destroy_all(object));
    return m;
}

Moment boxes(const char* box, std::initializer_list<std::pair<double, double>> offsets) {
    Moment m;
    for (const auto& [dx, dy] : offsets) m.push_back(act::create(box, dx, dy));
    return m;
}

// Buttons draw on the GUI layer, so where they stand in the room is of no account.
Moment buttons(std::initializer_list<const char*> objects) {
    std::vector<std::string> names(objects.begin(), objects.end());
    return {act::call([names](rt::World& world, rt::Instance&, int) {
        for (const std::string& name : names) world.create(name, 200, 200);
    })};
}

Moment effect(EffectKind kind, EffectSize size, double dx, double dy, rt::Rgb colour) {
    return {act::effect(kind, size, EffectLayer::below, dx, dy, colour)};
}

template <size_t N>
rt::TimelineDef timeline(const char* name, const std::array<int, N>& at, std::vector<Moment> moments) {
    rt::TimelineDef def;
    def.name = name;
    def.at.assign(at.begin(), at.end());
    def.moments = std::move(moments);
    return def;
}

// ---- first light strike: four light boxes ahead, then the light window

constexpr std::array<int, 9> kM1At = {0, 0, 2, 4, 6, 8, 10, 14, 22};

rt::TimelineDef m1t() {
    return timeline(
        "m1t", kM1At,
        {
            destroy({"chaosasaro"}),
            join({pose("mor1s", 0),
                  face(),
                  boxes("chaosasaro", {{50, 0}}),
                  stop_group(),
                  lead(kLead),
                  destroy({"chaosasar2o", "dayerasaro", "morba1o", "mos1o", "mos2o", "dayereo", "zabdaro"}),
                  {act::play("m1")}}),
            join({pose("mor1s", 1), face(), boxes("chaosasaro", {{150, 0}})}),
            join({pose("mor1s", 2), face(), boxes("chaosasaro", {{250, 0}})}),
            join({pose("mor1s", 3), face(), boxes("chaosasaro", {{330, 0}})}),
            join({pose("mor1s", 4), face(), destroy({"chaosasaro", "morba1o"})}),
            join({pose("mor1s", 1), face(), buttons({"moraba2o"})}),
            join({idle(), face()}),
            join({buttons({"mos1o", "morba1o", "dayereo", "zabdaro"}), stop_group(), destroy({"moraba2o"})}),
        });
}

// ---- second light strike: four light boxes, then the heavy window

constexpr std::array<int, 9> kM2At = {0, 0, 2, 4, 6, 8, 10, 14, 22};

rt::TimelineDef m2t() {
    return timeline("m2t", kM2At,
                    {
                        join({idle(), face(), destroy({"chaosasaro"})}),
                        join({pose("mor2s", 0),
                              face(),
                              stop_group(),
                              lead(kLead),
                              destroy({"chaosasar2o", "dayerasaro", "mos1o", "dayereo", "moraba2o"}),
                              {act::play("m2")}}),
                        join({pose("mor2s", 1), face(), boxes("chaosasaro", {{50, 0}})}),
                        join({pose("mor2s", 2), face(), boxes("chaosasaro", {{120, 0}})}),
                        join({pose("mor2s", 3), face(), boxes("chaosasaro", {{250, 0}})}),
                        join({pose("mor2s", 4), face(), boxes("chaosasaro", {{300, 0}})}),
                        join({pose("mor2s", 5), face(), buttons({"mos2o", "morba1o", "dayereo"}),
                              destroy({"chaosasaro", "moraba2o"})}),
                        join({idle(), face(), stop_group()}),
                        join({buttons({"zabdaro", "mos1o"}), destroy({"mos2o"})}),
                    });
}

// ---- medium strike: sixteen medium boxes around him

constexpr std::array<int, 12> kMos1At = {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 23};

rt::TimelineDef mos1t() {
    const char* box = "chaosasar2o";
    return timeline(
        "mos1t", kMos1At,
        {
            join({pose("mos1s", 0),
                  face(),
                  stop_group(),
                  lead(kLead),
                  destroy({"chaosasaro", "chaosasar2o", "dayerasaro", "morba1o", "moraba2o", "mos1o", "dayereo",
                           "zabdaro"}),
                  {act::play("mos1")}}),
            join({pose("mos1s", 1), face()}),
            join({pose("mos1s", 2), face()}),
            join({pose("mos1s", 3), face(), boxes(box, {{-150, 0}})}),
            join({pose("mos1s", 4), face(), boxes(box, {{-180, 30}})}),
            join({pose("mos1s", 5), face(), boxes(box, {{250, 0}, {173, -173}, {214, -112}, {46, -220}, {-190, -97}})}),
            join({pose("mos1s", 6), face(), boxes(box, {{-190, -97}, {-146, -171}, {162, 45}, {205, -33}})}),
            join({pose("mos1s", 7), face(), boxes(box, {{210, -200}, {100, -240}, {0, -230}})}),
            join({pose("mos1s", 8), face(), boxes(box, {{125, 25}, {160, -30}})}),
            join({pose("mos1s", 9), face(), destroy({"chaosasar2o", "mos1o"})}),
            join({pose("mos1s", 10), face()}),
            join({idle(), face(), buttons({"mos1o", "dayereo", "zabdaro", "morba1o"}), stop_group()}),
        });
}

// ---- heavy strike: an arc of medium boxes ending in a row ahead, where a
// cloud and smoke follow after the buttons are back

constexpr std::array<int, 21> kMos2At = {0, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 31, 34, 37, 40, 43};

rt::TimelineDef mos2t() {
    const char* box = "chaosasar2o";
    std::vector<Moment> m = {
        join({idle(), face()}),
        join({pose("mos2s", 0),
              face(),
              stop_group(),
              lead(0),
              destroy({"chaosasaro", "chaosasar2o", "dayerasaro", "mos2o", "morba1o", "dayereo", "moraba2o"}),
              {act::play("kob")}}),
    };
    for (int f = 1; f <= 6; ++f) m.push_back(join({pose("mos2s", f), face()}));
    m.push_back(join({pose("mos2s", 7), face(), boxes(box, {{-80, -30}})}));
    m.push_back(join({pose("mos2s", 8), face(), boxes(box, {{-30, -160}})}));
    m.push_back(join({pose("mos2s", 9), face(),
                      boxes(box, {{180, -180}, {335, -60}, {355, 25}, {60, -180}, {130, -170}, {228, -127}})}));
    m.push_back(join({pose("mos2s", 10), face(), boxes(box, {{355, 25}, {80, -160}, {140, -150}, {230, -120}})}));
    m.push_back(join({pose("mos2s", 11), face(), boxes(box, {{355, 25}, {377, 25}, {390, 25}, {335, 25}}),
                      effect(EffectKind::cloud, EffectSize::small, 350, 42, kGrey)}));
    m.push_back(join({pose("mos2s", 12), face(), destroy({"chaosasar2o"})}));
    m.push_back(join({pose("mos2s", 13), face(), effect(EffectKind::smokeup, EffectSize::large, 350, 42, kGreen)}));
    m.push_back(join({pose("mos2s", 14), face(), effect(EffectKind::smokeup, EffectSize::medium, 350, 42, kCyan)}));
    m.push_back(join({idle(), face(), buttons({"zabdaro", "mos1o", "dayereo", "morba1o"}), stop_group(), lead(0)}));
    for (int i = 0; i < 3; ++i) m.push_back(effect(EffectKind::smokeup, EffectSize::medium, 350, 42, kGrey));
    m.push_back(effect(EffectKind::smokeup, EffectSize::small, 350, 42, kGrey));
    return timeline("mos2t", kMos2At, std::move(m));
}

// ---- circle strike: one wide circle box ahead; it keeps the facing with
// which the button chose it

constexpr std::array<int, 6> kDayerAt = {0, 2, 4, 6, 8, 11};
constexpr double kCircleWidthScale = 2;

rt::TimelineDef dayert() {
    return timeline(
        "dayert", kDayerAt,
        {
            join({pose("grefts", 0),
                  stop_group(),
                  lead(kLead),
                  {act::play("greftseda")},
                  destroy({"chaosasaro", "chaosasar2o", "dayerasaro", "morba1o", "moraba2o", "mos1o", "mos2o",
                           "dayereo", "zabdaro"})}),
            pose("grefts", 1),
            join({pose("grefts", 2),
                  boxes("dayerasaro", {{75, -30}}),
                  {act::call([](rt::World& world, rt::Instance&, int) {
                      world.each("dayerasaro", [](rt::Instance& box) { box.xscale = kCircleWidthScale; });
                  })}}),
            pose("grefts", 3),
            pose("grefts", 0),
            join({idle(), buttons({"mos1o", "morba1o", "dayereo", "zabdaro"}), destroy({"dayerasaro"}), stop_group()}),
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

}  // namespace data
