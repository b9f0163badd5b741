// The dash: the button `saharo` pays and puts the double `saramo` on the
// hero. The double runs right through the room, strikes 70 px ahead every 10
// steps, and is held back by the creatures whose bodies block it, so that it
// keeps striking whatever stands against it. It ends after 500 steps or off
// the room.
#include "enemies/creature.h"
#include "skills/skills.h"

namespace skills {

namespace {
constexpr MagicButton kButton = {"saharo", "savahs", 610, 20};
constexpr HeroDouble kDouble = {"saramo", 20, 0, 0};
constexpr double kRunSpeed = 14;
constexpr int kStrikeEvery = 10;
constexpr int kLifetime = 500;
constexpr double kBoxDx = 70, kBoxDy = -60;
using rt::kGreen;

void strike(rt::World& world, rt::Instance& self, rt::ObjectId box) {
    world.create(box, self.x + kBoxDx, self.y + kBoxDy);
}
}  // namespace

void register_dash(rt::Registry& registry) {
    make_double_on_press(registry, define_magic_button(registry, kButton), kDouble);
    auto& dash = registry.define(kDouble.actor);
    dash.sprite = registry.sprite("saiarahs");
    dash.create = [run = registry.sound("runseda")](rt::World& world, rt::Instance& self) {
        self.set_motion(rt::dir::right, kRunSpeed);
        self.anim_speed = 0.6;
        self.alarm[0] = kStrikeEvery;
        self.alarm[2] = kLifetime;
        world.play(run);
    };
    // Two alarms that set each other keep the rhythm.
    const rt::ObjectId box = registry.object_id("chaosasar2o");
    dash.alarm[0] = [box](rt::World& world, rt::Instance& self) {
        self.alarm[1] = kStrikeEvery;
        strike(world, self, box);
    };
    dash.alarm[1] = [box](rt::World& world, rt::Instance& self) {
        self.alarm[0] = kStrikeEvery;
        strike(world, self, box);
    };
    dash.alarm[2] = [](rt::World& world, rt::Instance& self) {
        world.effect(rt::EffectKind::smokeup, rt::EffectSize::medium, rt::EffectLayer::below, self.x, self.y, kGreen);
        world.destroy(self);
    };
    dash.leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };

    // Each creature's body that blocks the dash takes back one step of the run.
    for (const enemies::BodyOf& b : enemies::bodies())
        if (b.body.blocks_dash)
            registry.on_contact(kDouble.actor, b.object,
                                [](rt::World&, rt::Instance& self, rt::Instance&) { self.x -= kRunSpeed; });
}

}  // namespace skills
