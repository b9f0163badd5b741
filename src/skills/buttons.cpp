// What the skills' buttons share: the magic buttons' touch row and threshold
// step, the doubles that three of them make, and the single-use buttons' row.
#include "data/names.h"
#include "skills/skills.h"

namespace skills {

namespace {
// The magic buttons' row along the bottom of the screen.
constexpr double kMagicRowY = 615;
}  // namespace

// Both tests are strict: with a threshold of 20, jado 19 hides the button, 21 shows it, and
// exactly 20 leaves it as it was.
void show_by_threshold(rt::World& world, rt::Instance& self, double threshold) {
    const double jado = world.global(data::kJado);
    if (jado < threshold)
        self.visible = false;
    else if (jado > threshold)
        self.visible = true;
}

// The returned kind is for the caller to complete. Assigning another step replaces the one set
// here, so that step must call show_by_threshold itself, as the fire button's does.
rt::ObjectKind& define_magic_button(rt::Registry& registry, const MagicButton& button) {
    registry.add_button({button.object, button.sprite, button.x, kMagicRowY, rt::TriggerMode::released, 0});
    rt::ObjectKind& kind = registry.define(button.object);
    kind.step = [threshold = button.threshold](rt::World& world, rt::Instance& self) {
        show_by_threshold(world, self, threshold);
    };
    return kind;
}

void make_double_on_press(rt::Registry& registry, rt::ObjectKind& button, const HeroDouble& made) {
    button.user[0] = [made, hero_id = registry.object_id(data::kHero), actor = registry.object_id(made.actor)](
                         rt::World& world, rt::Instance&) {
        const rt::Instance* hero = world.first(hero_id);
        // Leaving here, before jado is lowered, means a press without a hero costs nothing.
        if (!hero) return;
        // The offset ignores his facing: with dx 100 and the hero at x 300, the double stands at
        // 400 either way.
        const double x = hero->x + made.dx, y = hero->y + made.dy;
        world.global(data::kJado) -= made.cost;
        world.create(actor, x, y);
    };
}

// The timeline is referred to by name and may be added to the registry afterwards. Nothing here
// removes the double, so its timeline has to end it.
void define_timeline_double(rt::Registry& registry, const HeroDouble& made, const char* timeline) {
    rt::ObjectKind& kind = registry.define(made.actor);
    kind.sprite = registry.sprite("saiaists");
    kind.create = [run = registry.refer_timeline(timeline, made.actor)](rt::World& world, rt::Instance& self) {
        self.anim_speed = 0.4;
        world.start_timeline(self, run);
    };
}

rt::ObjectKind& define_single_use_button(rt::Registry& registry, const SingleUseButton& button) {
    registry.add_button({button.object, button.sprite, button.x, button.y, rt::TriggerMode::held, 1});
    return registry.define(button.object);
}

// Null covers both no hero and a hidden one, so callers need a single test.
rt::Instance* visible_hero(rt::World& world, rt::ObjectId hero_id) {
    rt::Instance* hero = world.first(hero_id);
    return hero && hero->visible ? hero : nullptr;
}

}  // namespace skills
