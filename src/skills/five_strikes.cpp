// The hero's doubles for five strikes and the spin. Each runs its timeline from
// creation and removes itself at its end; the timelines do everything else.
#include "runtime/world.h"
#include "skills/skills.h"

namespace skills {

void register_five_strikes(rt::Registry& registry) {
    auto& five = registry.define("saia5kobo");
    five.sprite = registry.sprite("saiaists");
    five.create = [strikes = registry.refer_timeline("kob5t", "saia5kobo")](rt::World& world, rt::Instance& self) {
        world.start_timeline(self, strikes);
        self.anim_speed = 0.4;
    };

    auto& spin = registry.define("Sacharkharo");
    spin.sprite = registry.sprite("saiaists");
    spin.create = [turns = registry.refer_timeline("charrrrrrt", "Sacharkharo")](rt::World& world, rt::Instance& self) {
        self.anim_speed = 0.4;
        world.start_timeline(self, turns);
    };
}

}  // namespace skills
