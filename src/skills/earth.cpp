// The earth spikes: pictures without behaviour that the earth timeline raises
// on both sides of the hero and crumbles at its end. They stand still until the
// timeline sets their animation going.
#include "runtime/world.h"
#include "skills/skills.h"

namespace skills {

void register_earth(rt::Registry& registry) {
    const rt::Handler still = [](rt::World&, rt::Instance& self) { self.anim_speed = 0; };
    auto& first = registry.define("chaoszamin1o");
    first.sprite = registry.sprite("chaoszamin1s");
    first.create = still;
    auto& second = registry.define("chaoszamin2o");
    second.sprite = registry.sprite("chaoszamin2s");
    second.create = still;
}

}  // namespace skills
