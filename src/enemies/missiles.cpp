// The missiles' own flight: the archer's arrow `tiro` flies left from the
// moment it is made; the spider's dart `tiranko` waits, then flies at where
// the hero stands. Both go when they leave the room. What they do to the
// hero is the hero's contact response.
#include "data/names.h"
#include "enemies/creature.h"
#include "runtime/world.h"

namespace enemies {

namespace {

constexpr double kArrowSpeed = 30;
constexpr double kDartSpeed = 30;
constexpr int kDartAimSteps = 25;
using rt::kYellow;

void destroy_self(rt::World& world, rt::Instance& self) { world.destroy(self); }

}  // namespace

void register_missiles(rt::Registry& registry) {
    rt::ObjectKind& arrow = registry.define("tiro");
    arrow.sprite = registry.sprite("tirs");
    arrow.create = [whizz = registry.sound("tirseda")](rt::World& world, rt::Instance& self) {
        self.set_motion(rt::dir::left, kArrowSpeed);
        world.play(whizz);
        self.anim_speed = 0.4;
    };
    arrow.leave_room = destroy_self;

    rt::ObjectKind& dart = registry.define("tiranko");
    dart.sprite = registry.sprite("tirankos");
    dart.create = [hum = registry.sound("zrb2")](rt::World& world, rt::Instance& self) {
        self.anim_speed = 0.4;
        self.alarm[0] = kDartAimSteps;
        world.effect(rt::EffectKind::ellipse, rt::EffectSize::small, rt::EffectLayer::below, self.x, self.y, kYellow);
        world.play(hum);
    };
    // Aimed once, at the hero's position of that step; with no hero, or with
    // more than one, it stays where it hangs.
    dart.alarm[0] = [hero_id = registry.object_id(data::kHero)](rt::World& world, rt::Instance& self) {
        if (world.count(hero_id) != 1) return;
        const rt::Instance& hero = *world.first(hero_id);
        self.set_motion(rt::direction_to(self.x, self.y, hero.x, hero.y), kDartSpeed);
    };
    dart.leave_room = destroy_self;
}

}  // namespace enemies
