// The strike and guard buttons, the strike boxes that the strikes lay, and the
// strike target `jazarbo`. A strike button only picks the hero's timeline by
// his facing; the timelines themselves (data/strike_timelines) pose him, lay
// the boxes and swap the buttons to open the combo windows.
#include <array>
#include <string>

#include "data/names.h"
#include "enemies/creature.h"
#include "player/player.h"

namespace player {

namespace {

using rt::Instance;
using rt::World;

struct StrikeButton {
    const char* object;
    const char* facing_right;
    const char* facing_left;
    bool not_while_guarding;  // facing right, the guard keeps this strike from starting
};

constexpr std::array kStrikeButtons = {
    StrikeButton{"morba1o", "m1t", "m1ct", true},        StrikeButton{"moraba2o", "m2t", "m2ct", false},
    StrikeButton{"mos1o", "mos1t", "mos1ct", false},     StrikeButton{"mos2o", "mos2t", "mos2ct", false},
    StrikeButton{"dayereo", "dayert", "dayerct", false},
};

// Raised in every step that a finger rests on the button, so a held button
// restarts its strike until the strike's first step removes the button.
void press(World& world, const StrikeButton& b) {
    world.each(data::kHero, [&](Instance& hero) {
        if (hero.facing < 0) world.start_timeline(hero, b.facing_left);
        if (hero.facing > 0 && !(b.not_while_guarding && guarding(hero))) world.start_timeline(hero, b.facing_right);
    });
}

// Lasts while the finger rests on the button; the hero's release test ends it.
void guard(World& world, Instance&) {
    world.each(data::kHero, [&](Instance& hero) {
        hero.image_speed = 0.3;
        world.set_sprite(hero, kGuarding);
    });
    for (const char* object : {data::kHero, data::kCamera, data::kLeftFollower, data::kRightFollower, "jasaiao"})
        set_hspeed_all(world, object, 0);
    world.stop_sound("runseda");
}

constexpr rt::Rgb kRed{255, 0, 0};
constexpr int kMediumBoxSteps = 10;

void register_boxes(rt::Registry& registry) {
    rt::ObjectKind& light = registry.define("chaosasaro");
    light.sprite = registry.sprite("chaosasars");
    // Some creatures make the light box spark at every step that it touches them.
    for (const enemies::BodyOf& b : enemies::bodies())
        if (b.body.sparks_light_box)
            registry.on_contact("chaosasaro", b.object, [](World& world, Instance& self, Instance&) {
                world.effect(rt::EffectKind::firework, rt::EffectSize::small, rt::EffectLayer::below, self.x, self.y,
                             kRed);
            });

    rt::ObjectKind& medium = registry.define("chaosasar2o");
    medium.sprite = registry.sprite("chaosasar2s");
    medium.create = [](World&, Instance& self) { self.alarm[0] = kMediumBoxSteps; };
    medium.alarm[0] = [](World& world, Instance& self) { world.destroy(self); };
    medium.leave_room = [](World& world, Instance& self) { world.destroy(self); };

    rt::ObjectKind& earth = registry.define("chaosasar3o");
    if (earth.sprite == rt::kNoSprite) earth.sprite = registry.sprite("chaosasar3s");

    rt::ObjectKind& circle = registry.define("dayerasaro");
    circle.sprite = registry.sprite("dayerasars");
}

// The strike target takes every box but the circle box without harm.
struct TargetHit {
    const char* box;
    rt::EffectSize size;
};

constexpr std::array kTargetHits = {
    TargetHit{"chaosasaro", rt::EffectSize::medium},
    TargetHit{"chaosasar2o", rt::EffectSize::medium},
    TargetHit{"chaosasar3o", rt::EffectSize::small},
};

void register_target(rt::Registry& registry) {
    registry.define("jazarbo").sprite = registry.sprite("jazarbs");
    for (const TargetHit& hit : kTargetHits)
        registry.on_contact("jazarbo", hit.box, [&hit](World& world, Instance&, Instance& box) {
            world.effect(rt::EffectKind::firework, hit.size, rt::EffectLayer::below, box.x, box.y, kRed);
            world.destroy(box);
            world.play("zarb1");
        });
}

}  // namespace

void register_strike_buttons(rt::Registry& registry) {
    for (const StrikeButton& b : kStrikeButtons) {
        registry.define(b.object).user[1] = [&b](World& world, Instance&) { press(world, b); };
        registry.refer_timeline(b.facing_right, std::string("strike button ") + b.object);
        registry.refer_timeline(b.facing_left, std::string("strike button ") + b.object);
    }
    registry.define("zabdaro").user[1] = guard;
    register_boxes(registry);
    register_target(registry);
}

}  // namespace player
