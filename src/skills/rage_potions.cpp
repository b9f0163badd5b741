// The three single-use buttons under the bars: rage, the health potion and the
// magic potion. Each works only while the hero is visible; a potion removes
// itself when used, the rage button hides itself when its timeline begins.
#include "data/names.h"
#include "runtime/world.h"
#include "skills/skills.h"

namespace skills {

namespace {
using data::kHero;

rt::Instance* visible_hero(rt::World& world, rt::ObjectId hero_id) {
    rt::Instance* hero = world.first(hero_id);
    return hero && hero->visible ? hero : nullptr;
}

// A potion as one registry keeps it: the hero and the sound of drinking.
struct Potion {
    rt::ObjectId hero;
    rt::SoundId gulp;
};

// A potion's press: its gain, a sound and a large smoke-up of its colour over the hero.
void drink(rt::World& world, rt::Instance& potion, const Potion& p, const char* global, rt::Rgb colour) {
    rt::Instance* hero = visible_hero(world, p.hero);
    if (!hero) return;
    world.play(p.gulp);
    world.effect(rt::EffectKind::smokeup, rt::EffectSize::large, rt::EffectLayer::above, hero->x, hero->y, colour);
    world.global(global) += 50;
    world.destroy(potion);
}
}  // namespace

void register_rage_potions(rt::Registry& registry) {
    const Potion p{registry.object_id(kHero), registry.sound("marseda")};
    registry.define("chaosrageo").user[1] = [p, rage = registry.refer_timeline("tragee", "chaosrageo")](
                                                rt::World& world, rt::Instance& self) {
        if (visible_hero(world, p.hero)) world.start_timeline(self, rage);
    };
    registry.define("khonezo").user[1] = [p](rt::World& world, rt::Instance& self) {
        drink(world, self, p, data::kHp, {0, 255, 64});
    };
    registry.define("jadoezo").user[1] = [p](rt::World& world, rt::Instance& self) {
        drink(world, self, p, data::kJado, {0, 0, 255});
    };
}

}  // namespace skills
