// The six magic buttons along the bottom of the screen. Each shows itself while
// jado is above its threshold; three start their skill as a timeline on
// themselves, three pay at once and put a double of the hero beside him. The
// fire button also caps jado and draws the magic bar.
#include <algorithm>
#include <cmath>

#include "data/names.h"
#include "runtime/world.h"
#include "skills/skills.h"

namespace skills {

namespace {

using data::kHero;

// Hidden below the threshold, shown above it; at it the button stays as it is.
void show_by_threshold(rt::World& world, rt::Instance& self, double threshold) {
    const double jado = world.global(data::kJado);
    if (jado < threshold)
        self.visible = false;
    else if (jado > threshold)
        self.visible = true;
}

// ---- the magic bar, in the room just under the health bar

constexpr double kBarLeft = 66, kBarTop = 69, kBarRight = 259, kBarBottom = 75;
constexpr rt::Rgb kBarBack{255, 0, 0};
constexpr rt::Rgb kBarEmpty{128, 128, 0};
constexpr rt::Rgb kBarFull{0, 0, 255};

void draw_magic_bar(rt::World& world, rt::Instance&) {
    const double x = world.view().x, y = world.view().y;
    world.draw_bar(rt::DrawLayer::room, x + kBarLeft, y + kBarTop, x + kBarRight, y + kBarBottom,
                   world.global(data::kJado), kBarBack, kBarEmpty, kBarFull);
}

// ---- the actor buttons: pay, then a double at an offset from the hero that
// does not follow his facing

struct ActorButton {
    const char* object;
    double cost;
    const char* actor;
    double dx, dy;
};
constexpr ActorButton kActorButtons[] = {
    {"panjkobo", 25, "saia5kobo", 100, 0},
    {"saharo", 20, "saramo", 0, 0},
    {"charcahro", 20, "Sacharkharo", 100, 0},
};

}  // namespace

void register_magic_buttons(rt::Registry& registry) {
    for (const MagicButton& button : kMagicButtons) {
        const double threshold = button.threshold;
        registry.define(button.object).step = [threshold](rt::World& world, rt::Instance& self) {
            show_by_threshold(world, self, threshold);
        };
    }

    const rt::TimelineId fire_skill = registry.refer_timeline("chaosfiret", "magic buttons");
    const rt::TimelineId thunder_right = registry.refer_timeline("raadjadot", "magic buttons");
    const rt::TimelineId thunder_left = registry.refer_timeline("raadjadoct", "magic buttons");
    const rt::TimelineId earth_skill = registry.refer_timeline("chaoszamint", "magic buttons");
    const rt::ObjectId hero_id = registry.object_id(kHero);

    // The fire button caps jado before its own test, so the others read the capped value.
    auto& fire = registry.object("jadoo");
    fire.step = [](rt::World& world, rt::Instance& self) {
        double& jado = world.global(data::kJado);
        if (jado > 100) jado = 100;
        show_by_threshold(world, self, 0);
    };
    fire.draw = draw_magic_bar;
    fire.user[0] = [fire_skill](rt::World& world, rt::Instance& self) { world.start_timeline(self, fire_skill); };

    registry.object("jaraado").user[0] = [hero_id, thunder_right, thunder_left](rt::World& world, rt::Instance& self) {
        const rt::Instance* hero = world.first(hero_id);
        if (!hero) return;
        if (hero->facing == 1) world.start_timeline(self, thunder_right);
        if (hero->facing == -1) world.start_timeline(self, thunder_left);
    };

    registry.object("jazamino").user[0] = [earth_skill](rt::World& world, rt::Instance& self) {
        world.start_timeline(self, earth_skill);
    };

    for (const ActorButton& button : kActorButtons) {
        registry.object(button.object).user[0] = [button, hero_id, actor = registry.object_id(button.actor)](
                                                     rt::World& world, rt::Instance&) {
            const rt::Instance* hero = world.first(hero_id);
            if (!hero) return;
            const double x = hero->x + button.dx, y = hero->y + button.dy;
            world.global(data::kJado) -= button.cost;
            world.create(actor, x, y);
        };
    }
}

}  // namespace skills
