// Timeline actions that the skills need beyond the runtime's own: acting from
// the hero's position, acting as every instance of an object, choosing by the
// hero's facing, and changing a global. Each builds an rt::Action, so the skill
// timelines stay tables of data.
#pragma once

#include <string>
#include <vector>

#include "data/names.h"
#include "runtime/registry.h"

namespace skills {

// Runs the actions as the hero, so offsets are from where he stands now.
// Without a hero nothing happens.
rt::Action on_hero(std::vector<rt::Action> actions);
// Runs the actions as every live instance of object, in creation order.
rt::Action on_each(std::string object, std::vector<rt::Action> actions);
// Runs the actions as the timeline's own instance if the hero faces `facing`
// (+1 right, -1 left). Without a hero nothing happens.
rt::Action if_hero_faces(int facing, std::vector<rt::Action> actions);
// The instance takes the hero's facing, if there is a hero.
rt::Action face_as_hero();
// global += delta.
rt::Action add_global(std::string global, double delta);
// The instance's tint.
rt::Action tint(rt::Rgb colour);

}  // namespace skills
