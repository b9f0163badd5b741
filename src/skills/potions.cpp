// The two potions under the bars, `khonezo` for health and `jadoezo` for
// magic: each works only while the hero is visible, gives 50 points with a
// sound and a large smoke-up of its colour over him, and removes itself.
#include "data/names.h"
#include "skills/skills.h"

namespace skills {

namespace {

struct Potion {
    SingleUseButton button;
    const char* global;  // what it fills
    rt::Rgb colour;
};
// The magic potion's touch row comes before the health potion's.
constexpr Potion kPotions[] = {
    {{"jadoezo", "jadoezs", 210, 110}, data::kJado, {0, 0, 255}},
    {{"khonezo", "khonezs", 140, 110}, data::kHp, {0, 255, 64}},
};
constexpr double kGain = 50;

}  // namespace

void register_potions(rt::Registry& registry) {
    for (const Potion& potion : kPotions)
        define_single_use_button(registry, potion.button).user[1] = [&potion, hero_id = registry.object_id(data::kHero),
                                                                     gulp = registry.sound("marseda")](
                                                                        rt::World& world, rt::Instance& self) {
            rt::Instance* hero = visible_hero(world, hero_id);
            if (!hero) return;
            world.play(gulp);
            world.effect(rt::EffectKind::smokeup, rt::EffectSize::large, rt::EffectLayer::above, hero->x, hero->y,
                         potion.colour);
            world.global(potion.global) += kGain;
            world.destroy(self);
        };
}

}  // namespace skills
