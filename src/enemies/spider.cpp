// The first spider, built from parts that are separate objects: the head
// `ansaro` on the body `anko`, the striking leg `paanro` and the second leg
// `paanzo`. The legs have health and die at once, each throwing its joint
// `pacharkho` and sending the messenger `test2o` left. `test2o` stands behind
// both legs and goes back while a leg still stands in its way; once both are
// dead it reaches the head, and head and body drop. The head's stunned holder
// `jaandayo` then takes the circle strike that starts `anfint`. In order:
// sprites, rows, timelines, quirks, the family record.
#include "data/moments.h"
#include "enemies/creature.h"
#include "finishers/finisher.h"
#include "runtime/world.h"

namespace enemies {

namespace {

using data::operator+;

// ---- sprites

// A leg stands on the ground 80 below its root, the origin, and reaches 290
// to the left of it; its box is where it meets the ground and the hero's
// strikes. The holder's box reaches down to where the hero's circle strike
// lands. The messenger has the markers' shape, 200 tall: placed at the head's
// height it crosses the legs and the head on its way.
// clang-format off
const rt::SpriteRows kSprites("spider", {
    // name          frames  w    h   origin    collision box (l, t, r, b)
    {"ansars",      4, 160, 140, 80, 70, 20, 20, 140, 130},     // the head
    {"ankos",       4, 420, 300, 210, 150, 40, 40, 380, 280},   // the body
    {"paans",       1, 380, 300, 340, 220, 40, 50, 370, 300},   // a leg at rest
    {"pazarbs",     1, 380, 300, 340, 220, 40, 50, 370, 300},   // the leg's strike
    {"pacharkhs",   1, 70, 70, 35, 35, 0, 0, 70, 70},           // a thrown leg joint
    {"jaandays",    1, 160, 360, 80, 40, 20, 0, 140, 360},      // the head's stunned holder
});
// clang-format on

constexpr rt::Rgb kDark{30, 30, 30};

// ---- rows

// Every hit on a spider part plays `zarb1` with a red spark at the box; the
// fireball's spark falls 50 px right of it.
std::array<Hurt, kBoxKinds> part_hurts(std::array<double, kBoxKinds> loss, double light, double others) {
    return hurts(loss, {light, others, others, others}, 4, 50);
}

// An enemy box that a leg takes for a blow: 2 lost, a wobble, the box gone.
Hurt enemy_box_hurt(double rotation) {
    Hurt h;
    h.loss = 2;
    h.rotation = rotation;
    h.alarm = 4;
    return h;
}

// A dying leg: its joint flies off, the messenger sets out, the boxes go, the
// growl stops, blood, orbs. The second leg clears the boxes last.
std::vector<rt::Action> leg_death(bool boxes_last) {
    using rt::act::create;
    std::vector<rt::Action> out = {
        create("pacharkho", 0, 0), rt::act::call_with([](rt::Registry& registry) -> rt::Action::Fn {
            return [messengers = registry.object_id("test2o")](rt::World& world, rt::Instance&, int) {
                world.each(messengers, [](rt::Instance& messenger) { messenger.set_motion(rt::dir::left, 30); });
            };
        })};
    if (!boxes_last) out.push_back(rt::act::destroy_all("enemyasaro"));
    out.push_back(rt::act::stop_sound("saghar"));
    out.push_back(death_firework());
    out.push_back(create("khonzamin2o", 0, 80));
    for (rt::Action& a : red_spread()) out.push_back(std::move(a));
    out.push_back(death_ellipse());
    if (boxes_last) out.push_back(rt::act::destroy_all("enemyasaro"));
    return out;
}

Creature leg(const char* object, const char* health_var, bool strikes) {
    Creature c;
    c.normal.object = object;
    c.normal.sprite = "paans";
    c.normal.health_var = health_var;
    c.normal.health = 40;
    c.normal.anim_speed = 1;  // not set: the runtime's default
    c.normal.hurt = part_hurts({1, 2, 2, 4}, 5, -5);
    c.normal.destroyed_outside_room = true;
    if (strikes) {
        // The striking leg makes the enemy boxes and lets them pass.
        c.normal.body = {.pushes_hero = HeroPush::always, .blocks_dash = true};
        c.attack = "ankhamt";
        c.normal.death = leg_death(false);
    } else {
        // The second leg is wounded by them, and the hero walks through it.
        c.normal.body = {.blocks_dash = true};
        c.normal.other_hurts = {{"enemyasaro", enemy_box_hurt(-5)}};
        c.normal.death = leg_death(true);
    }
    return c;
}

Creature head() {
    Creature c;
    c.normal.object = "ansaro";
    c.normal.sprite = "ansars";
    c.normal.anim_speed = 0.3;
    c.normal.hurt = part_hurts({0, 0, 0, 0}, 5, -5);
    c.normal.hurt[static_cast<size_t>(Box::fireball)].reacts = false;  // the fireball flies through
    c.normal.body = {.pushes_hero = HeroPush::always};
    c.normal.destroyed_outside_room = true;
    c.hooks.on_alert = [](rt::Registry& registry) -> ContactHook {
        return [hiss = registry.sound("temseda")](rt::World& world, rt::Instance&, rt::Instance&) {
            if (!world.playing(hiss)) world.play(hiss);
        };
    };
    return c;
}

// ---- timelines

// `ankhamt`: the leg rises a tenth of a right angle a step, holds high, slams
// down with its box 280 ahead, then rises again and sinks back to rest. One
// step a moment while it moves, a held breath at the top and after the blow.
rt::TimelineDef ankhamt() {
    using namespace rt::act;
    data::Moments m;
    int at = 0;
    for (int i = 1; i <= 9; ++i) m.push_back({at++, {rotation(-10.0 * i)}});  // moments 0 to 8
    at += 6;                                                                  // poised
    m.push_back({at,
                 {data::sprite_only("pazarbs"), rotation(0), play("tirseda"),
                  call_with([](rt::Registry& registry) -> rt::Action::Fn {
                      return [legs = registry.object_id("paanro"), box = registry.object_id("enemyasaro")](
                                 rt::World& world, rt::Instance&, int) {
                          // Every striking leg in the room strikes at once.
                          world.each(legs, [&](rt::Instance& leg) { world.create(box, leg.x - 280, leg.y); });
                      };
                  })}});
    at += 4;
    m.push_back({at++, {destroy_all("enemyasaro")}});
    at += 4;
    m.push_back({at++, {data::sprite_only("paans"), rotation(-90)}});
    for (int i = 8; i >= 0; --i) m.push_back({at++, {rotation(-10.0 * i)}});  // moments 12 to 20
    at += 10;                                                                 // at rest
    m.push_back({at, {rotation(-5)}});
    return data::timeline("ankhamt", std::move(m));
}

// ---- quirks

constexpr double kDropSpeed = 10;
constexpr int kDropSteps = 6;
constexpr double kHolderDy = -30, kMarkerDy = -40;
constexpr int kHeadDepth = -5, kBodyDepth = -3;  // the dropped head in front of the body

void quirks(rt::Registry& registry) {
    // The messenger (the marker `test2o`) goes back while a leg still stands in its way.
    for (const char* leg : {"paanro", "paanzo"})
        registry.on_contact("test2o", leg, [](rt::World&, rt::Instance& self, rt::Instance&) {
            self.return_to_start();
            self.stop();
        });

    // The body only drops with the head and lands in a dark burst.
    rt::ObjectKind& body = registry.define("anko");
    body.sprite = registry.sprite("ankos");
    body.create = [](rt::World&, rt::Instance& self) { self.anim_speed = 0.3; };
    const rt::SoundId thud = registry.sound("zarb1");
    body.alarm[0] = [thud](rt::World& world, rt::Instance& self) {
        self.stop();
        for (double dx : {0.0, -50.0, 50.0})
            world.effect(rt::EffectKind::firework, rt::EffectSize::medium, rt::EffectLayer::above, self.x + dx,
                         self.y + 50, kDark);
        world.play(thud);
    };

    // The head drops when the messenger reaches it.
    const rt::ObjectId head_id = registry.object_id("ansaro"), holder_id = registry.object_id("jaandayo");
    registry.on_contact(
        "ansaro", "test2o",
        [cry = registry.sound("dayer"), holder_id, marker = registry.object_id("jadayere1o"),
         body_id = registry.object_id("anko")](rt::World& world, rt::Instance& self, rt::Instance& messenger) {
            world.play(cry);
            world.create(holder_id, self.x, self.y + kHolderDy);
            world.create(marker, self.x, self.y + kMarkerDy);
            self.set_motion(rt::dir::down, kDropSpeed);
            world.each(body_id, [](rt::Instance& b) {
                b.set_motion(rt::dir::down, kDropSpeed);
                b.alarm[0] = kDropSteps;
                b.depth = kBodyDepth;
            });
            self.alarm[1] = kDropSteps;
            self.depth = kHeadDepth;
            world.destroy(messenger);
        });
    registry.object("ansaro").alarm[1] = [](rt::World&, rt::Instance& self) { self.stop(); };

    // The stunned holder stays where it was made and starts the finisher.
    rt::ObjectKind& holder = registry.define("jaandayo");
    holder.sprite = registry.sprite("jaandays");
    holder.visible = false;
    // Its remover is made 40 above the head, as the ring was; the head has
    // dropped 50 since, so the remover takes the markers' tall shape, which
    // reaches up to the ring. Without a head it is made where the ring hangs.
    registry.on_contact("jaandayo", "dayerasaro",
                        [head_id, remover_id = registry.object_id("jadayere2o"), tall = registry.sprite("markers"),
                         start = finishers::Start(registry), finisher = registry.refer_timeline("anfint", "jaandayo")](
                            rt::World& world, rt::Instance& self, rt::Instance&) {
                            const rt::Instance* head = world.first(head_id);
                            const double x = head ? head->x : self.x;
                            const double y = head ? head->y + kMarkerDy : self.y - kHolderDy + kMarkerDy;
                            if (rt::Instance* remover = world.create(remover_id, x, y)) remover->mask = tall;
                            start(world, finisher, self.x, self.y);
                            world.destroy(self);
                        });

    // A dying leg's joint: up and away, then down, and a splash of blood.
    rt::ObjectKind& joint = registry.define("pacharkho");
    joint.sprite = registry.sprite("pacharkhs");
    joint.create = [spin = registry.refer_timeline("chrkh2t", "pacharkho")](rt::World& world, rt::Instance& self) {
        self.alarm[0] = 30;
        self.set_motion(rt::dir::up_right, 10);
        world.start_timeline(self, spin);
    };
    joint.alarm[0] = [](rt::World&, rt::Instance& self) {
        self.alarm[1] = 28;
        self.set_motion(rt::dir::down_right, 15);
    };
    joint.alarm[1] = [thud, blood = registry.object_id("khonzamin2o")](rt::World& world, rt::Instance& self) {
        self.stop();
        world.play(thud);
        world.create(blood, self.x, self.y + 20);
    };
    joint.leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };
}

}  // namespace

// ---- the family

Family spider_family() {
    Family f;
    f.name = "spider";
    f.creatures = {head(), leg("paanro", "jepa", true), leg("paanzo", "jepa2", false)};
    f.timelines = {ankhamt()};
    f.quirks = quirks;
    return f;
}

}  // namespace enemies
