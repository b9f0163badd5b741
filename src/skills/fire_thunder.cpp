// The fireball and the thunder bolt. The fireball is thrown by its own
// timeline and lives until an enemy takes it or it leaves the room; the bolt
// is a picture that the thunder and rage timelines place and clear.
#include "runtime/world.h"
#include "skills/skills.h"

namespace skills {

namespace {
constexpr rt::Rgb kRed{255, 0, 0};
}

void register_fire_thunder(rt::Registry& registry) {
    auto& fireball = registry.define("chaoso");
    fireball.sprite = registry.sprite("chaoss");
    fireball.create = [flight = registry.refer_timeline("chaospartt", "chaoso")](rt::World& world, rt::Instance& self) {
        self.anim_speed = 0.4;
        world.effect(rt::EffectKind::firework, rt::EffectSize::small, rt::EffectLayer::below, self.x, self.y, kRed);
        world.start_timeline(self, flight);
    };
    fireball.leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };

    auto& bolt = registry.define("raadjo");
    bolt.sprite = registry.sprite("raadjs");
    bolt.create = [](rt::World&, rt::Instance& self) { self.anim_speed = 0.5; };
}

}  // namespace skills
