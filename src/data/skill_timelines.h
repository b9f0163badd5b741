// The magic skills' timelines as data: each table of moments with the spacing
// of its moments in steps beside it. The left-facing thunder is registered as
// the mirror of the right-facing one.
#pragma once

#include <vector>

#include "data/moments.h"
#include "runtime/registry.h"

namespace data {

// Fire: the cast on the fire button, and the fireball's own wait-and-throw.
rt::TimelineDef fire_timeline();      // chaosfiret
rt::TimelineDef fireball_timeline();  // chaospartt
// Thunder, facing right; raadjadoct is its mirror.
rt::TimelineDef thunder_timeline();  // raadjadot
// Earth, on the earth button.
rt::TimelineDef earth_timeline();  // chaoszamint
// The doubles' melee skills.
rt::TimelineDef five_strikes_timeline();  // kob5t
rt::TimelineDef spin_timeline();          // charrrrrrt
// Rage, on the rage button.
rt::TimelineDef rage_timeline();  // tragee
// The spark offsets (indices into the ten places around the hero) of moment m.
std::vector<int> rage_sparks(int m);

// Every timeline above, and the left-facing thunder.
void register_skill_timelines(rt::Registry& registry);

}  // namespace data
