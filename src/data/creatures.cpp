// The creature table. Each row is one creature of the combat model: health,
// losses and wobbles per box, attack, stun, stunned form, finisher and death.
#include "data/creatures.h"

namespace data {

namespace {
constexpr rt::Rgb kRed{255, 0, 0};
}

// Both arrays are read in the order of Box: light, medium, earth, fireball. The snake's losses {1,
// 2, 2, 4} therefore cost it 1 for a light strike and 4 for a fireball. What is not set here keeps
// the defaults of Hurt, such as its sound and the medium spark at the box.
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
    // A negative fire_alarm, the default, leaves the fireball with the common alarm; 0 counts as
    // given and replaces it. The stunned snake passes 4, so its fireball wobble lasts 4 steps
    // where the other boxes give 3.
    if (fire_alarm >= 0) fire.alarm = fire_alarm;
    return out;
}

// Gives seven creations, or eight with a pool. The offsets are for the list's acting instance, so
// the caller only has to place the list in its own sequence.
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
    // The same red orbs, offsets and order as in full_orb_spread; a change to one spread does not
    // reach the other.
    return {create("redorbo", 0, 0), create("redorb2o", 20, 20), create("redorb3o", -25, -25),
            create("redorb2o", 25, -25), create("redorb3o", 40, -30)};
}

rt::Action death_firework(rt::EffectLayer layer) {
    return rt::act::effect(rt::EffectKind::firework, rt::EffectSize::medium, layer, 0, 0, kRed);
}

rt::Action death_ellipse(rt::EffectLayer layer) {
    return rt::act::effect(rt::EffectKind::ellipse, rt::EffectSize::medium, layer, 0, 0, kRed);
}

namespace {

Creature snake() {
    using rt::act::create;
    Creature c;
    c.normal.object = "maro";
    c.normal.sprite = "mars";
    c.normal.health_var = "jema";
    c.normal.health = 30;
    c.normal.image_speed = 0.3;
    c.normal.hurt = hurts({1, 2, 2, 4}, {-9, 9, 9, -9}, 3, 80);
    c.attack = "hamle2t";
    // The marker offset has to be set before the stunned form's death list below, which copies it
    // into an action. Set afterwards, `jadayere2o` would be created at the default (0, 0).
    c.marker_dx = -30;
    c.marker_dy = -130;

    c.stunned.object = "mardayereo";
    c.stunned.sprite = "mardayeres";
    c.stunned.health_var = "jemab";
    c.stunned.health = 30;
    c.stunned.image_speed = 0.2;
    c.stunned.hurt = hurts({1, 1, 1, 4}, {-5, -15, -15, -5}, 3, 90, 4);
    c.stunned.death = {create("marsaro", -20, -80), create("tikegosht1o", 0, 0),
                       create("jadayere2o", c.marker_dx, c.marker_dy), death_firework()};
    // The loop keeps the temporary list alive, so its actions can be moved out. They land after
    // the firework and before the ellipse, which must stay last.
    for (rt::Action& a : full_orb_spread("khonzamin2o", 140)) c.stunned.death.push_back(std::move(a));
    c.stunned.death.push_back(death_ellipse());
    c.finisher = "finchar2t";
    return c;
}

}  // namespace

// Built at the first call and kept until the program ends, so references to its rows stay valid. A
// new creature needs its own builder function and an entry in this list.
const std::vector<Creature>& creature_table() {
    static const std::vector<Creature> table = {snake()};
    return table;
}

const std::vector<Picture>& remains_table() {
    static const std::vector<Picture> table = {
        {"marsaro", "marsars"},        {"kamonmargo", "kamonmargs"},   {"magasmargo", "magasmargs"},
        {"shamshiro", "shamshirs"},    {"sarsago", "sarsags"},         {"pachar2o", "pachar2s"},
        {"khonzamin2o", "khonzamins"}, {"khonzamincyo", "khonzamins"},
    };
    return table;
}

}  // namespace data
