// The hero's doubles for five strikes and the spin. Each runs its timeline from
// creation and removes itself at its end; the timelines do everything else.
#include "runtime/world.h"
#include "skills/skills.h"

namespace skills {

void register_five_strikes(rt::Registry& registry) {
    auto& five = registry.object("saia5kobo");
    five.sprite = rt::find_sprite("saiaists");
    five.create = [](rt::World& world, rt::Instance& self) {
        world.start_timeline(self, "kob5t");
        self.image_speed = 0.4;
    };

    auto& spin = registry.object("Sacharkharo");
    spin.sprite = rt::find_sprite("saiaists");
    spin.create = [](rt::World& world, rt::Instance& self) {
        self.image_speed = 0.4;
        world.start_timeline(self, "charrrrrrt");
    };
}

}  // namespace skills
