// The strike and guard buttons, the strike boxes that the strikes lay, and the
// strike target `jazarbo`. A strike button only picks the hero's timeline by
// his facing; the timelines themselves (strike_timelines.cpp) pose him, lay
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

// A strike button as one registry keeps it.
struct Strike {
    rt::TimelineId facing_right, facing_left;
    bool not_while_guarding;
};

// Raised in every step that a finger rests on the button, so a held button
// restarts its strike until the strike's first step removes the button.
void press(World& world, const Strike& b, const Ids& ids) {
    world.each(ids.hero, [&](Instance& hero) {
        if (hero.facing < 0) world.start_timeline(hero, b.facing_left);
        if (hero.facing > 0 && !(b.not_while_guarding && guarding(hero, ids)))
            world.start_timeline(hero, b.facing_right);
    });
}

// Lasts while the finger rests on the button; the hero's release test ends it.
void guard(World& world, const Ids& ids, rt::ObjectId figure) {
    world.each(ids.hero, [&](Instance& hero) {
        hero.anim_speed = 0.3;
        world.set_sprite(hero, ids.guard);
    });
    for (const rt::ObjectId object : {ids.hero, ids.camera, ids.left_follower, ids.right_follower, figure})
        set_vx_all(world, object, 0);
    world.stop_sound(ids.run_sound);
}

using rt::kRed;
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
        registry.on_contact(
            "jazarbo", hit.box, [&hit, thud = registry.sound("zarb1")](World& world, Instance&, Instance& box) {
                world.effect(rt::EffectKind::firework, hit.size, rt::EffectLayer::below, box.x, box.y, kRed);
                world.destroy(box);
                world.play(thud);
            });
}

}  // namespace

void register_strike_buttons(rt::Registry& registry) {
    const Ids ids(registry);
    for (const StrikeButton& b : kStrikeButtons) {
        const std::string by = std::string("strike button ") + b.object;
        const Strike strike{registry.refer_timeline(b.facing_right, by), registry.refer_timeline(b.facing_left, by),
                            b.not_while_guarding};
        registry.define(b.object).user[1] = [strike, ids](World& world, Instance&) { press(world, strike, ids); };
    }
    registry.define("zabdaro").user[1] = [ids, figure = registry.object_id("jasaiao")](World& world, Instance&) {
        guard(world, ids, figure);
    };
    register_boxes(registry);
    register_target(registry);
}

}  // namespace player
