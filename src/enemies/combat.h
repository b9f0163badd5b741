// The combat model that every creature shares: hits by box kind with their
// wobble, the alert that starts the attack loop, the stun check and the
// stunned form, death drops and the finisher start. A creature is a row of the
// creature table (data/creatures.h); register_creature gives it its events.
#pragma once

#include <string_view>

#include "data/creatures.h"
#include "runtime/world.h"

namespace enemies {

// Gives both forms of the creature their creation, step, alarm 0 and contact
// events, from its table row.
void register_creature(rt::Registry& registry, const data::Creature& creature);

// The row of the creature table whose normal form is the named object.
const data::Creature& creature(std::string_view normal_object);

// The pieces, for family files that need them outside the usual events.
// One box's hit: health lost, wobble, spark, sound; the box is destroyed.
void hit(rt::World& world, rt::Instance& self, rt::Instance& box, const data::Hurt& hurt,
         const std::string& health_var);
// The normal form falls into its stunned form (or dies at once).
void stun(rt::World& world, rt::Instance& self, const data::Creature& creature);
// A form's death actions, then it destroys itself.
void die(rt::World& world, rt::Instance& self, const data::Form& form);
// The stunned form starts its finisher.
void start_finisher(rt::World& world, rt::Instance& self, const data::Creature& creature);

// The alert marker `test4o` and the enemy strike boxes.
void register_alert_and_boxes(rt::Registry& registry);

}  // namespace enemies
