// The shared combat model, from the rows of the creature table.
#include "enemies/combat.h"

#include <array>

#include "data/names.h"
#include "finishers/finisher.h"

namespace enemies {

namespace {

using rt::kRed;
// The shove always goes left, whichever side the hero comes from; the guard push below always
// moves the creature right.
constexpr double kRunPush = 14;    // a creature shoves the running hero's group back by this
constexpr double kGuardPush = 20;  // a guarding hero shoves a creature back by this

// Health must fall below zero, so a creature at exactly 0 still stands: 12 health under blows of 4
// goes 8, 4, 0, and only the fourth blow, at -4, counts. A form with no health variable never
// passes this test and so can't be worn down by hits.
bool below_zero(const rt::Instance& self, const Form& form) {
    return !form.health_var.empty() && self.get(form.health_var) < 0;
}

// The box contacts, creation and alarm 0 that both forms share.
void register_form(rt::Registry& registry, const Form& form, const Hook& on_create) {
    rt::ObjectKind& kind = registry.define(form.object);
    kind.sprite = registry.sprite(form.sprite);
    // The form is captured by copy, so it must already have been through link_form, or mask_id and
    // the linked hits would be unset. The hook runs last and can therefore override the health,
    // speed, facing and mask set here.
    kind.create = [form, on_create](rt::World& world, rt::Instance& self) {
        if (!form.health_var.empty()) self.var(form.health_var) = form.health;
        self.anim_speed = form.anim_speed;
        if (form.facing != 0) self.facing = form.facing;
        if (!form.mask.empty()) self.mask = form.mask_id;
        if (on_create) on_create(world, self);
    };
    // Without a list of its own, a form uses alarm 0 to undo the tilt that a hit gave it. A form
    // with a list gets only that list, so if its hits set a rotation, the list has to bring it
    // back.
    if (form.alarm0.empty())
        kind.alarm[0] = [](rt::World&, rt::Instance& self) { self.rotation = 0; };
    else
        kind.alarm[0] = [actions = form.alarm0_list](rt::World& world, rt::Instance& self) {
            world.run_actions(actions, self, 1);
        };
    if (form.destroyed_outside_room)
        kind.leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };
    const std::string var = form.health_var;
    const bool only_visible = form.hurt_only_visible;
    for (int k = 0; k < kBoxKinds; ++k) {
        const Hurt hurt = form.hurt[static_cast<size_t>(k)];
        // No contact is registered for a box kind the form doesn't react to, so such a box passes
        // over it and is not removed by it.
        if (!hurt.reacts) continue;
        const Box kind_of_box = static_cast<Box>(k);
        // A creature on which the light box sparks answers that box from the
        // box's side, after the spark, so that the box, which the hit
        // removes, always shows it whichever of the two was made first.
        if (kind_of_box == Box::light && form.body.sparks_light_box) {
            // The two objects are registered in swapped order, so the box arrives as the first
            // instance and the creature as the second. hit still takes the creature first; mixing
            // them up would take the health from the box.
            registry.on_contact(kBoxObjects[static_cast<size_t>(k)], form.object,
                                [hurt, var, only_visible](rt::World& world, rt::Instance& box, rt::Instance& self) {
                                    if (only_visible && !self.visible) return;
                                    hit(world, self, box, hurt, var);
                                });
            // Skipping the registration below keeps one overlap from being answered from both
            // sides, which would run the hit twice.
            continue;
        }
        registry.on_contact(form.object, kBoxObjects[static_cast<size_t>(k)],
                            [hurt, var, only_visible](rt::World& world, rt::Instance& self, rt::Instance& box) {
                                if (only_visible && !self.visible) return;
                                hit(world, self, box, hurt, var);
                            });
    }
    // These are boxes beyond the shared kinds, keyed by object name. The stunned archer loses 1 to
    // each `enemyasaro` hit, so from 24 health the 24th leaves him at 0 and the 25th brings him
    // down.
    for (const auto& other : form.other_hurts) {
        const Hurt hurt = other.second;
        registry.on_contact(form.object, other.first,
                            [hurt, var, only_visible](rt::World& world, rt::Instance& self, rt::Instance& box) {
                                if (only_visible && !self.visible) return;
                                hit(world, self, box, hurt, var);
                            });
    }
}

}  // namespace

void register_body(rt::Registry& registry, const std::string& object, const Body& body) {
    if (!body.pushes_running_hero && !body.shoved_by_guard) return;
    const bool run_push = body.pushes_running_hero, guard_push = body.shoved_by_guard;
    // The ids are looked up once at registration, so the contact itself compares and walks ids,
    // not names.
    std::array<rt::ObjectId, data::kGroup.size()> group{};
    for (size_t i = 0; i < group.size(); ++i) group[i] = registry.object_id(data::kGroup[i]);
    const rt::SpriteId running = registry.sprite("saiarahs"), guarding = registry.sprite("defas");
    registry.on_contact(
        object, data::kHero,
        [run_push, guard_push, group, running, guarding](rt::World& world, rt::Instance& self, rt::Instance& hero) {
            // Running and guarding are recognised by the hero's sprite alone, so a renamed or
            // replaced sprite must be changed here too. The whole group moves by the same amount,
            // which keeps its members in place relative to each other.
            if (run_push && hero.sprite == running)
                for (const rt::ObjectId member : group)
                    world.each(member, [](rt::Instance& i) { i.move_by(-kRunPush, 0); });
            if (guard_push && hero.sprite == guarding) self.move_by(kGuardPush, 0);
        });
}

// A hit only lowers the health; stun and death are left to the creature's step. The spark is
// placed from the box, so it comes before the box is removed, and the follow-up hook runs last,
// when the box may already be gone.
void hit(rt::World& world, rt::Instance& self, rt::Instance& box, const Hurt& hurt, const std::string& health_var) {
    if (!health_var.empty()) self.var(health_var) -= hurt.loss;
    // An unset rotation leaves the angle alone, while a rotation of 0 sets it upright.
    if (hurt.rotation) self.rotation = *hurt.rotation;
    // A new hit restarts the countdown, so quick blows keep putting off the recovery in alarm 0. A
    // value of 0 leaves a countdown already running untouched.
    if (hurt.alarm > 0) self.alarm[0] = hurt.alarm;
    if (hurt.sprite_id != rt::kNoSprite) world.set_sprite(self, hurt.sprite_id);
    if (hurt.sparks)
        world.effect(rt::EffectKind::firework, hurt.spark, rt::EffectLayer::below, box.x + hurt.spark_dx,
                     box.y + hurt.spark_dy, kRed);
    world.play(hurt.sound_id);
    world.flash(self);
    if (hurt.box_scale > 0) box.xscale = box.yscale = hurt.box_scale;
    // Every box strikes once, unless it is one that stays.
    if (hurt.removes_box) world.destroy(box);
    if (hurt.then_made) hurt.then_made(world, self);
}

// The death list and the hook both run while the creature still exists, because they work from its
// instance; destroying it has to stay last.
void die(rt::World& world, rt::Instance& self, const Form& form, const Hook& on_death) {
    world.run_actions(form.death_list, self, 1);
    if (on_death) on_death(world, self);
    world.destroy(self);
}

namespace {

// A row as one registry keeps it: the names it goes by at run time as ids,
// and its hooks made.
struct Linked {
    Creature row;
    finishers::Start start;
    rt::ObjectId stunned = -1;  // -1 for a creature that dies at once
    rt::ObjectId stun_removes = -1;
    rt::ObjectId stun_marker = -1;
    rt::ObjectId marker_remover = -1;
    rt::SoundId cry = rt::kNoSound;
    rt::TimelineId attack = rt::kNoTimeline;
    rt::TimelineId finisher = rt::kNoTimeline;
    Hook on_create, on_step, on_stun, on_death, on_finisher;
    ContactHook on_alert;
};

// A row without a hook maker yields an empty hook, so callers test a hook before calling it. Made
// can't be deduced from the arguments and must be named at each call.
template <class Made, class Make>
Made made(rt::Registry& registry, const Make& make) {
    return make ? make(registry) : Made{};
}

Linked link_creature(rt::Registry& registry, const Creature& row) {
    // The row is copied here, so it has to be linked beforehand; later changes to the caller's row
    // don't reach this copy.
    Linked l{row, finishers::Start(registry)};
    const std::string by = "creature " + row.normal.object;
    if (!row.stunned.object.empty()) l.stunned = registry.object_id(row.stunned.object);
    if (!row.stun_removes.empty()) l.stun_removes = registry.object_id(row.stun_removes);
    l.stun_marker = registry.object_id("jadayere1o");
    l.marker_remover = registry.object_id("jadayere2o");
    l.cry = registry.sound("dayer");
    if (!row.attack.empty()) l.attack = registry.refer_timeline(row.attack, by);
    if (!row.finisher.empty()) l.finisher = registry.refer_timeline(row.finisher, by);
    l.on_create = made<Hook>(registry, row.hooks.on_create);
    l.on_step = made<Hook>(registry, row.hooks.on_step);
    l.on_stun = made<Hook>(registry, row.hooks.on_stun);
    l.on_death = made<Hook>(registry, row.hooks.on_death);
    l.on_finisher = made<Hook>(registry, row.hooks.on_finisher);
    l.on_alert = made<ContactHook>(registry, row.hooks.on_alert);
    return l;
}

// Swaps the normal form for the stunned one at the same spot, or goes straight to die when the row
// has no stunned form.
void stun(rt::World& world, rt::Instance& self, const Linked& l) {
    const Creature& c = l.row;
    if (l.stunned < 0) {
        die(world, self, c.normal, l.on_death);
        return;
    }
    if (c.stun_burst) {
        world.effect(rt::EffectKind::firework, rt::EffectSize::medium, rt::EffectLayer::below, self.x, self.y, kRed);
        world.effect(rt::EffectKind::ellipse, rt::EffectSize::medium, rt::EffectLayer::below, self.x, self.y, kRed);
    }
    world.play(l.cry, c.stun_cries);
    // The offsets count from the creature's origin: with -25 and -146, one standing at 2000, 860
    // gets its marker at 1975, 714.
    world.create(l.stun_marker, self.x + c.marker_dx, self.y + c.marker_dy);
    // The snake leaves its own boxes standing; heavier creatures clear them.
    if (l.stun_removes >= 0) world.destroy_all(l.stun_removes);
    // The hook runs before the stunned form is made, so it can still read the old creature but
    // won't find its successor.
    if (l.on_stun) l.on_stun(world, self);
    // Creation may yield nothing, hence the test. A facing fixed in the stunned row wins; 0 means
    // the old creature's facing is carried over.
    if (rt::Instance* stunned = world.create(l.stunned, self.x, self.y))
        stunned->facing = c.stunned.facing != 0 ? c.stunned.facing : self.facing;
    // Its timeline and motion go with it.
    world.destroy(self);
}

void start_finisher(rt::World& world, rt::Instance& self, const Linked& l) {
    const Creature& c = l.row;
    if (c.finisher_removes_marker) world.create(l.marker_remover, self.x + c.marker_dx, self.y + c.marker_dy);
    // The start is called in both cases. When the creature plays the finisher itself, the start
    // gets no timeline and the next line runs it on the creature instead.
    l.start(world, c.finisher_on_self ? rt::kNoTimeline : l.finisher, self.x, self.y);
    if (c.finisher_on_self) world.start_timeline(self, l.finisher);
    if (l.on_finisher) l.on_finisher(world, self);
}

// The form as the registry keeps it: its sprite, sounds, hits and death linked.
void link_form(rt::Registry& registry, Form& form) {
    // An empty object name means the row has no such form, as with a creature that dies at once.
    if (form.object.empty()) return;
    registry.sprite(form.sprite);
    for (Hurt& hurt : form.hurt) hurt.sound_id = registry.sound(hurt.sound);
    for (auto& other : form.other_hurts) other.second.sound_id = registry.sound(other.second.sound);
    form.death_list = registry.add_actions("death of " + form.object, form.death);
    form.alarm0_list = registry.add_actions("alarm 0 of " + form.object, form.alarm0);
    if (!form.mask.empty()) form.mask_id = registry.sprite(form.mask);
    for (Hurt& hurt : form.hurt) {
        // A hit without a sprite keeps kNoSprite, which hit reads as leaving the pose alone; the
        // archer's fireball hit relies on this.
        if (!hurt.sprite.empty()) hurt.sprite_id = registry.sprite(hurt.sprite);
        hurt.then_made = made<Hook>(registry, hurt.then);
    }
    for (auto& other : form.other_hurts) other.second.then_made = made<Hook>(registry, other.second.then);
}
}  // namespace

void register_creature(rt::Registry& registry, const Creature& row) {
    // Linking fills in ids, so it works on a copy of the row. Both forms must be linked before
    // link_creature and register_form, since the callbacks they lead to keep copies of what they
    // are given.
    Creature c = row;
    link_form(registry, c.normal);
    link_form(registry, c.stunned);
    const Linked l = link_creature(registry, c);
    Hook on_create = l.on_create;
    if (c.attack_start == AttackStart::at_creation) {
        // The attack starts before the row's own creation hook, so the hook finds the timeline
        // already running.
        on_create = [attack = l.attack, hook = l.on_create](rt::World& world, rt::Instance& self) {
            world.start_timeline(self, attack, true);
            if (hook) hook(world, self);
        };
    }
    register_form(registry, c.normal, on_create);
    rt::ObjectKind& normal = registry.object(c.normal.object);
    // Health is tested in the step, so a hit below zero shows in the next step.
    normal.step = [l](rt::World& world, rt::Instance& self) {
        // The stun destroys the creature, so the swap happens once even though health stays below
        // zero.
        if (below_zero(self, l.row.normal)) stun(world, self, l);
        // The rest of the step runs as the event would, after a stun too.
        if (l.on_step) l.on_step(world, self);
    };
    const bool attacks_at_alert = !c.attack.empty() && c.attack_start == AttackStart::at_alert;
    if (attacks_at_alert || l.on_alert) {
        const rt::TimelineId attack = attacks_at_alert ? l.attack : rt::kNoTimeline;
        const bool removes = c.removes_alert;
        const ContactHook on_alert = l.on_alert;
        // While the marker overlaps, the attack restarts at its first moment every step.
        registry.on_contact(c.normal.object, "test4o",
                            [attack, removes, on_alert](rt::World& world, rt::Instance& self, rt::Instance& marker) {
                                // The marker is removed last so that the hook can still use it. If
                                // it stayed in contact, an attack like `tkamonfire`, whose arrow
                                // comes at step 14, would keep restarting and never reach the
                                // shot.
                                if (attack != rt::kNoTimeline) world.start_timeline(self, attack, true);
                                if (on_alert) on_alert(world, self, marker);
                                if (removes) world.destroy(marker);
                            });
    }
    register_body(registry, c.normal.object, c.normal.body);

    if (c.stunned.object.empty()) return;
    // The stunned form gets no creation hook, so neither the attack at creation nor the row's
    // on_create runs for it.
    register_form(registry, c.stunned, {});
    rt::ObjectKind& stunned = registry.object(c.stunned.object);
    // The stunned form's step tests for death and nothing else; on_step belongs to the normal
    // form, while on_death serves whichever form dies.
    stunned.step = [form = c.stunned, on_death = l.on_death](rt::World& world, rt::Instance& self) {
        if (below_zero(self, form)) die(world, self, form, on_death);
    };
    // Only the stunned form answers the circle box with a finisher, and this contact leaves the
    // box standing.
    if (!c.finisher.empty())
        registry.on_contact(c.stunned.object, "dayerasaro", [l](rt::World& world, rt::Instance& self, rt::Instance&) {
            start_finisher(world, self, l);
        });
    register_body(registry, c.stunned.object, c.stunned.body);
}

}  // namespace enemies
