#include "enemies/combat.h"

#include <stdexcept>

#include "finishers/finisher.h"

namespace enemies {

namespace {

constexpr rt::Rgb kRed{255, 0, 0};
constexpr double kRunPush = 14;    // a creature shoves the running hero's group back by this
constexpr double kGuardPush = 20;  // a guarding hero shoves a creature back by this

void set_sprite_if_unset(rt::Registry& registry, std::string_view object, std::string_view sprite) {
    rt::ObjectKind& kind = registry.object(object);
    if (kind.sprite == rt::kNoSprite) kind.sprite = rt::find_sprite(sprite);
}

bool below_zero(const rt::Instance& self, const data::Form& form) {
    return !form.health_var.empty() && self.get(form.health_var) < 0;
}

// The four box contacts, creation and alarm 0 that both forms share.
void register_form(rt::Registry& registry, const data::Form& form) {
    rt::ObjectKind& kind = registry.object(form.object);
    kind.sprite = rt::find_sprite(form.sprite);
    kind.create = [form](rt::World&, rt::Instance& self) {
        if (!form.health_var.empty()) self.var(form.health_var) = form.health;
        self.image_speed = form.image_speed;
    };
    kind.alarm[0] = [](rt::World&, rt::Instance& self) { self.rotation = 0; };
    for (int k = 0; k < data::kBoxKinds; ++k) {
        const data::Hurt hurt = form.hurt[static_cast<size_t>(k)];
        if (!hurt.reacts) continue;
        const std::string var = form.health_var;
        registry.on_contact(
            form.object, data::kBoxObjects[static_cast<size_t>(k)],
            [hurt, var](rt::World& world, rt::Instance& self, rt::Instance& box) { hit(world, self, box, hurt, var); });
    }
}

}  // namespace

void hit(rt::World& world, rt::Instance& self, rt::Instance& box, const data::Hurt& hurt,
         const std::string& health_var) {
    if (!health_var.empty()) self.var(health_var) -= hurt.loss;
    if (hurt.rotation) self.rotation = *hurt.rotation;
    if (hurt.alarm > 0) self.alarm[0] = hurt.alarm;
    world.effect(rt::EffectKind::firework, hurt.spark, rt::EffectLayer::below, box.x + hurt.spark_dx,
                 box.y + hurt.spark_dy, kRed);
    world.play(hurt.sound);
    world.flash(self);
    // Every box strikes once.
    world.destroy(box);
}

void die(rt::World& world, rt::Instance& self, const data::Form& form) {
    for (const rt::Action& action : form.death) world.run_action(action, self, 1);
    world.destroy(self);
}

void stun(rt::World& world, rt::Instance& self, const data::Creature& c) {
    if (c.stunned.object.empty()) {
        die(world, self, c.normal);
        return;
    }
    world.effect(rt::EffectKind::firework, rt::EffectSize::medium, rt::EffectLayer::below, self.x, self.y, kRed);
    world.effect(rt::EffectKind::ellipse, rt::EffectSize::medium, rt::EffectLayer::below, self.x, self.y, kRed);
    world.play("dayer");
    world.create("jadayere1o", self.x + c.marker_dx, self.y + c.marker_dy);
    // The snake leaves its own boxes standing; heavier creatures clear them.
    if (c.stun_clears_enemy_boxes) world.destroy_all("enemyasaro");
    if (rt::Instance* stunned = world.create(c.stunned.object, self.x, self.y)) stunned->facing = self.facing;
    // Its timeline and motion go with it.
    world.destroy(self);
}

void start_finisher(rt::World& world, rt::Instance& self, const data::Creature& c) {
    if (c.finisher_removes_marker) world.create("jadayere2o", self.x + c.marker_dx, self.y + c.marker_dy);
    finishers::start(world, c.finisher, self.x, self.y);
}

void register_creature(rt::Registry& registry, const data::Creature& c) {
    register_form(registry, c.normal);
    rt::ObjectKind& normal = registry.object(c.normal.object);
    if (c.attack_from_creation) {
        auto create = normal.create;
        const std::string attack = c.attack;
        normal.create = [create, attack](rt::World& world, rt::Instance& self) {
            create(world, self);
            world.start_timeline(self, attack, true);
        };
    }
    // Health is tested in the step, so a hit below zero shows in the next step.
    normal.step = [c](rt::World& world, rt::Instance& self) {
        if (below_zero(self, c.normal)) stun(world, self, c);
    };
    if (!c.attack.empty() && !c.attack_from_creation) {
        const std::string attack = c.attack;
        const bool removes = c.removes_alert;
        // While the marker overlaps, the attack restarts at its first moment every step.
        registry.on_contact(c.normal.object, "test4o",
                            [attack, removes](rt::World& world, rt::Instance& self, rt::Instance& marker) {
                                world.start_timeline(self, attack, true);
                                if (removes) world.destroy(marker);
                            });
    }
    if (c.pushes_running_hero || c.guard_push) {
        const bool run_push = c.pushes_running_hero, guard_push = c.guard_push;
        registry.on_contact(c.normal.object, "saia1o",
                            [run_push, guard_push](rt::World& world, rt::Instance& self, rt::Instance& hero) {
                                const char* sprite = rt::sprite_name(hero.sprite);
                                if (run_push && std::string_view(sprite) == "saiarahs")
                                    for (const char* member : {"saia1o", "sador1o", "sachapo", "sarasto"})
                                        world.each(member, [](rt::Instance& i) { i.move_by(-kRunPush, 0); });
                                if (guard_push && std::string_view(sprite) == "defas") self.move_by(kGuardPush, 0);
                            });
    }

    if (c.stunned.object.empty()) return;
    register_form(registry, c.stunned);
    rt::ObjectKind& stunned = registry.object(c.stunned.object);
    stunned.step = [form = c.stunned](rt::World& world, rt::Instance& self) {
        if (below_zero(self, form)) die(world, self, form);
    };
    if (!c.finisher.empty())
        registry.on_contact(c.stunned.object, "dayerasaro", [c](rt::World& world, rt::Instance& self, rt::Instance&) {
            start_finisher(world, self, c);
        });
}

const data::Creature& creature(std::string_view normal_object) {
    for (const data::Creature& c : data::creature_table())
        if (c.normal.object == normal_object) return c;
    throw std::out_of_range("no creature row for " + std::string(normal_object));
}

void register_alert_and_boxes(rt::Registry& registry) {
    // The alert marker flies off when the hero reaches it and is gone once it
    // has left the room.
    rt::ObjectKind& alert = registry.object("test4o");
    alert.sprite = rt::find_sprite("test4s");
    alert.visible = false;
    alert.leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };
    // Enemy strike boxes have no behaviour of their own.
    set_sprite_if_unset(registry, "enemyasaro", "enemyasars");
    set_sprite_if_unset(registry, "enemyasar3o", "enemyasar3s");
    set_sprite_if_unset(registry, "hazardo", "hazards");
}

}  // namespace enemies
