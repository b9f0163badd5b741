// Fire: the fire button `jadoo`, which also caps jado and draws the magic
// bar, its cast `chaosfiret`, and the fireball `chaoso`, thrown by its own
// timeline `chaospartt`, that lives until an enemy takes it or it leaves the
// room.
#include "data/moments.h"
#include "data/names.h"
#include "skills/actions.h"
#include "skills/skills.h"

namespace skills {

namespace {

namespace act = rt::act;

constexpr MagicButton kButton = {"jadoo", "jachaojados", 250, 0};
using rt::kRed;

// One moment: the cost, the camera push and a fireball behind and above the hero.
rt::TimelineDef fire_timeline() {
    return data::timeline(
        "chaosfiret",
        {{0,
          {
              add_global(data::kJado, -5),
              if_hero_faces(+1, {act::vx(data::kCamera, 16), on_hero({act::create("chaoso", -50, -100)})}),
              if_hero_faces(-1, {act::vx(data::kCamera, -16), on_hero({act::create("chaoso", 50, -100)})}),
          }}});
}

// The fireball hangs where it was made for this many steps, then is thrown.
constexpr int kFireballHangSteps = 6;
constexpr double kFireballSpeed = 40;

rt::TimelineDef fireball_timeline() {
    return data::timeline("chaospartt", {
                                            {0, {act::play("m1"), face_as_hero()}},
                                            {kFireballHangSteps,
                                             {act::play("m2"),
                                              if_hero_faces(+1, {act::facing(1), act::vx(data::kCamera, 16),
                                                                 act::motion(rt::dir::right, kFireballSpeed)}),
                                              if_hero_faces(-1, {act::vx(data::kCamera, -16), act::facing(-1),
                                                                 act::motion(rt::dir::left, kFireballSpeed)})}},
                                        });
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

}  // namespace

void register_fire(rt::Registry& registry) {
    rt::ObjectKind& button = define_magic_button(registry, kButton);
    // It caps jado before its own test, so the others read the capped value.
    button.step = [](rt::World& world, rt::Instance& self) {
        double& jado = world.global(data::kJado);
        if (jado > 100) jado = 100;
        show_by_threshold(world, self, kButton.threshold);
    };
    button.draw = draw_magic_bar;
    button.user[0] = [cast = registry.refer_timeline("chaosfiret", kButton.object)](
                         rt::World& world, rt::Instance& self) { world.start_timeline(self, cast); };

    auto& fireball = registry.define("chaoso");
    fireball.sprite = registry.sprite("chaoss");
    fireball.create = [flight = registry.refer_timeline("chaospartt", "chaoso")](rt::World& world, rt::Instance& self) {
        self.anim_speed = 0.4;
        world.effect(rt::EffectKind::firework, rt::EffectSize::small, rt::EffectLayer::below, self.x, self.y, kRed);
        world.start_timeline(self, flight);
    };
    fireball.leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };

    registry.add_timeline(fire_timeline());
    registry.add_timeline(fireball_timeline());
}

}  // namespace skills
