// The creature table: what each creature of the combat model is made of, as
// data. The shared combat model (enemies/combat.cpp) turns a row into the
// objects' events; a family file adds only its own timelines and quirks.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "runtime/registry.h"

namespace data {

// The hero's strike boxes that hurt creatures, in the order of the tables.
enum class Box { light, medium, earth, fireball };
inline constexpr int kBoxKinds = 4;
inline constexpr std::array<const char*, kBoxKinds> kBoxObjects = {"chaosasaro", "chaosasar2o", "chaosasar3o",
                                                                   "chaoso"};

// What one kind of box does to a creature when it touches it.
struct Hurt {
    bool reacts = true;              // false: the box passes through untouched
    double loss = 0;                 // health lost (a whole number)
    std::optional<double> rotation;  // the wobble; none leaves the rotation as it is
    int alarm = 3;                   // steps until alarm 0 puts the rotation back to 0; 0 sets none
    std::string sound = "zarb1";
    rt::EffectSize spark = rt::EffectSize::medium;  // red firework below instances
    double spark_dx = 0;                            // from the box
    double spark_dy = 0;
};

// Loss, wobble and alarm for the four boxes in one go, with the usual sparks:
// medium at the box, small for earth, medium at (fire_dx, 0) from the fireball.
std::array<Hurt, kBoxKinds> hurts(std::array<double, kBoxKinds> loss, std::array<double, kBoxKinds> rotation, int alarm,
                                  double fire_dx, int fire_alarm = -1);

// One form of a creature: the normal form or its stunned form.
struct Form {
    std::string object;
    std::string sprite;
    std::string health_var;  // empty: no health; only its finisher ends it
    double health = 0;
    double image_speed = 0.3;
    std::array<Hurt, kBoxKinds> hurt{};
    // What happens when the form's health falls below zero, in order, before it
    // destroys itself (the stunned form's death, or a creature that dies at once).
    std::vector<rt::Action> death;
};

struct Creature {
    Form normal;
    std::string attack;  // started looping at the alert marker's touch ("" none)
    bool attack_from_creation = false;
    bool removes_alert = false;  // destroys the alert marker at its touch
    bool pushes_running_hero = true;
    bool guard_push = false;  // a guarding hero shoves it 20 to the right

    // The stun: marker offset and the stunned form ("" for a creature that dies at once).
    double marker_dx = 0;
    double marker_dy = 0;
    bool stun_clears_enemy_boxes = false;  // removes every `enemyasaro` when stunned
    Form stunned;
    std::string finisher;                 // started on `safinishero` at the circle box's touch
    bool finisher_removes_marker = true;  // creates the marker remover at the finisher start
};

// Drop lists shared by the deaths of the table (offsets from the dying creature).
std::vector<rt::Action> full_orb_spread(const std::string& pool = "", double pool_dy = 0);
std::vector<rt::Action> red_spread();
rt::Action death_firework(rt::EffectLayer layer = rt::EffectLayer::below);
rt::Action death_ellipse(rt::EffectLayer layer = rt::EffectLayer::below);

// Every creature of the combat model; later families add their rows here.
const std::vector<Creature>& creature_table();

// The objects that deaths leave behind as pictures, with their sprites.
struct Picture {
    const char* object;
    const char* sprite;
};
const std::vector<Picture>& remains_table();

}  // namespace data
