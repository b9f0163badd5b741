// The combat model that every creature shares: hits by box kind with their
// wobble, the alert that starts the attack loop, the stun check and the
// stunned form, death drops and the finisher start, and the creature's own
// side of its body traits. A creature is a row of the creature table
// (enemies/creature.h); register_creature gives it its events.
#pragma once

#include <string>

#include "enemies/creature.h"
#include "runtime/world.h"

namespace enemies {

// Gives both forms of the creature their creation, step, alarm 0 and contact
// events, from its table row, with every name of the row checked at link.
void register_creature(rt::Registry& registry, const Creature& creature);

// The creature's own side of a body: it shoves a running hero's group back,
// and a guarding hero shoves it.
void register_body(rt::Registry& registry, const std::string& object, const Body& body);

// The pieces, for family files that need them outside the usual events; they
// take the row as register_creature keeps it (sounds, sprites and death linked).
// One box's hit: health lost, wobble, spark, sound; the box is destroyed
// unless the hurt leaves it standing.
void hit(rt::World& world, rt::Instance& self, rt::Instance& box, const Hurt& hurt, const std::string& health_var);
// A form's death actions and the death hook, then it destroys itself.
void die(rt::World& world, rt::Instance& self, const Form& form, const Hook& on_death = {});

// The enemy strike boxes' shapes.
void register_boxes(rt::Registry& registry);

}  // namespace enemies
