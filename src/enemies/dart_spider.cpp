// The second spider: the body `ank2o` with the legs `paan2o` and `paan22o`.
// It hangs above until the hero steps on its trigger `test3o`, and drops while
// he stands there and for 10 steps after. Once the alert reaches `paan2o`, the
// body throws a volley of five darts every 160 steps, each aimed where the
// hero stands when it leaves. `paan2o` has health and dies at once; its death
// sets the boulder `breako` rolling in, which breaks the other leg `paan22o`
// on its way and knocks the body into its stunned form `ank2dayo`, whose
// finisher is `ank2fint`. In order: sprites, rows, quirks, the family record.
#include <array>
#include <string>

#include "data/moments.h"
#include "enemies/creature.h"
#include "runtime/world.h"

namespace enemies {

namespace {

using data::operator+;

// ---- sprites

// The body hangs from its centre; the legs stand as the first spider's do,
// 80 above the ground at their roots. The trigger has the markers' shape.
// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name          frames  w    h   origin    collision box (l, t, r, b)
    {"ank2s",       4, 440, 320, 220, 160, 60, 60, 380, 300},   // the body
    {"ank2days",    4, 440, 320, 220, 160, 60, 60, 380, 300},   // stunned
    {"ankjers",     4, 440, 320, 220, 160, 60, 60, 380, 300},   // torn apart in its finisher
    {"paan2s",      4, 380, 300, 340, 220, 40, 50, 370, 300},   // the leg with health
    {"paan22s",     4, 380, 300, 340, 220, 40, 50, 370, 300},   // the leg that only the boulder breaks
    {"breakos",     1, 140, 140, 70, 70, 10, 10, 130, 130},     // the boulder
    {"rodeos",      1, 120, 60, 60, 30, 0, 0, 120, 60},         // entrails
};
// clang-format on

// ---- rows

constexpr double kMarkerDx = -100, kMarkerDy = -60;

// Parts without health only wobble; every hit plays `zarb1` with a red spark
// at the box, 50 px right of a fireball.
std::array<Hurt, kBoxKinds> part_hurts(std::array<double, kBoxKinds> loss, double light, double others) {
    return hurts(loss, {light, others, others, others}, 4, 50);
}

// The messenger `test3o` sets out to the left.
rt::Action send_trigger(double speed) {
    return rt::act::call_with([speed](rt::Registry& registry) -> rt::Action::Fn {
        return [speed, messengers = registry.object_id("test3o")](rt::World& world, rt::Instance&, int) {
            world.each(messengers, [speed](rt::Instance& t) { t.set_motion(rt::dir::left, speed); });
        };
    });
}

// The same as a list of the registry, for the quirks to run.
rt::ActionListId sending_trigger(rt::Registry& registry, double speed, const std::string& by) {
    return registry.add_actions(by, {send_trigger(speed)});
}

constexpr int kVolleyWait = 150;  // alarm 3: steps from the alert, and between volleys with alarm 2
constexpr int kVolleyRest = 10;   // alarm 2
constexpr double kBoulderSpeed = 12;

Creature body() {
    Creature c;
    c.normal.object = "ank2o";
    c.normal.sprite = "ank2s";
    c.normal.anim_speed = 0.3;
    c.normal.hurt = part_hurts({0, 0, 0, 0}, 5, -5);
    c.normal.body = {.pushes_hero = HeroPush::always, .blocks_dash = true};
    c.normal.destroyed_outside_room = true;
    c.marker_dx = kMarkerDx;
    c.marker_dy = kMarkerDy;
    c.attack_alarm = 3;  // its volley: see the quirks

    c.stunned.object = "ank2dayo";
    c.stunned.sprite = "ank2days";
    c.stunned.anim_speed = 0.3;
    // Stunned, it takes the boxes without a wobble.
    c.stunned.hurt = hurts({0, 0, 0, 0}, {0, 0, 0, 0}, 0, 50);
    for (Hurt& h : c.stunned.hurt) h.rotation.reset();
    c.stunned.body = {.pushes_hero = HeroPush::always};
    c.stunned.destroyed_outside_room = true;
    c.finisher = "ank2fint";
    c.hooks.on_finisher = [](rt::Registry& registry) -> Hook {
        return [send = sending_trigger(registry, 30, "finisher of ank2dayo")](rt::World& world, rt::Instance& self) {
            world.run_actions(send, self, 1);
        };
    };
    return c;
}

Creature leg_with_health() {
    using rt::act::create;
    Creature c;
    c.normal.object = "paan2o";
    c.normal.sprite = "paan2s";
    c.normal.health_var = "jepa2";
    c.normal.health = 25;
    c.normal.anim_speed = 0.3;
    c.normal.hurt = part_hurts({1, 2, 2, 4}, 3, -3);
    Hurt struck;
    struck.loss = 2;
    struck.rotation = -3;
    struck.alarm = 4;
    c.normal.other_hurts = {{"enemyasaro", struck}};
    c.normal.body = {.pushes_hero = HeroPush::always, .blocks_dash = true};
    c.normal.destroyed_outside_room = true;
    c.normal.death = {send_trigger(30), create("pachar2o", 0, 0), death_firework(), death_ellipse()};
    // What brings the boulder: the crippled spider's web gives way.
    c.hooks.on_death = [](rt::Registry& registry) -> Hook {
        return [boulders = registry.object_id("breako")](rt::World& world, rt::Instance&) {
            world.each(boulders, [](rt::Instance& b) { b.set_motion(rt::dir::left, kBoulderSpeed); });
        };
    };
    // The alert arms the body's darts.
    c.hooks.on_alert = [](rt::Registry& registry) -> ContactHook {
        return [body = registry.object_id("ank2o"), cry = registry.sound("mon1")](rt::World& world, rt::Instance&,
                                                                                  rt::Instance&) {
            world.each(body, [](rt::Instance& b) { b.alarm[3] = kVolleyWait; });
            if (!world.playing(cry)) world.play(cry);
        };
    };
    return c;
}

Creature breakable_leg() {
    Creature c;
    c.normal.object = "paan22o";
    c.normal.sprite = "paan22s";
    c.normal.anim_speed = 0.3;
    c.normal.hurt = part_hurts({0, 0, 0, 0}, 3, -3);
    c.normal.body = {.pushes_hero = HeroPush::always};
    c.normal.destroyed_outside_room = true;
    return c;
}

// ---- quirks

constexpr double kDropSpeed = 20;
constexpr int kDropSettle = 10;  // steps after the last touch of the trigger
const data::Offset kVolley[] = {{-80, 0}, {-90, 10}, {-70, 20}, {-60, -20}, {-90, -10}};
constexpr const char* kParts[] = {"paan2o", "ank2o", "paan22o"};

void back_to_start(rt::World&, rt::Instance& self, rt::Instance&) {
    self.return_to_start();
    self.stop();
}

void quirks(rt::Registry& registry) {
    // The trigger (the marker `test3o`): while the hero stands on it the spider keeps dropping.
    std::array<rt::ObjectId, std::size(kParts)> parts{};
    for (size_t i = 0; i < parts.size(); ++i) parts[i] = registry.object_id(kParts[i]);
    const rt::ObjectId body = registry.object_id("ank2o");
    registry.on_contact("test3o", "saia1o", [parts, body](rt::World& world, rt::Instance& self, rt::Instance&) {
        for (const rt::ObjectId part : parts)
            world.each(part, [](rt::Instance& p) { p.set_motion(rt::dir::down, kDropSpeed); });
        self.return_to_start();
        self.stop();
        world.each(body, [](rt::Instance& b) { b.alarm[1] = kDropSettle; });
    });
    registry.on_contact("test3o", "paan2o", back_to_start);
    registry.on_contact("test3o", "ank2dayo",
                        [](rt::World& world, rt::Instance& self, rt::Instance&) { world.destroy(self); });

    rt::ObjectKind& spider = registry.object("ank2o");
    const rt::SoundId boom = registry.sound("boom");
    spider.alarm[1] = [parts, boom](rt::World& world, rt::Instance&) {
        for (const rt::ObjectId part : parts) world.each(part, [](rt::Instance& p) { p.stop(); });
        world.play(boom, 2);
    };
    spider.alarm[3] = [dart = registry.object_id("tiranko")](rt::World& world, rt::Instance& self) {
        self.alarm[2] = kVolleyRest;
        for (const data::Offset& at : kVolley) world.create(dart, self.x + at.x, self.y + at.y);
    };
    spider.alarm[2] = [](rt::World&, rt::Instance& self) { self.alarm[3] = kVolleyWait; };
    // The boulder knocks the body senseless, and is spent.
    registry.on_contact(
        "ank2o", "breako",
        [boom, cry = registry.sound("dayer"), marker = registry.object_id("jadayere1o"),
         stunned_id = registry.object_id("ank2dayo")](rt::World& world, rt::Instance& self, rt::Instance& boulder) {
            world.play(boom);
            world.play(cry);
            world.destroy(boulder);
            world.play(boom);
            self.stop();
            world.create(marker, self.x + kMarkerDx, self.y + kMarkerDy);
            if (rt::Instance* stunned = world.create(stunned_id, self.x, self.y)) stunned->facing = self.facing;
            world.destroy(self);
        });
    // Stunned, it calls the trigger back toward it.
    rt::ObjectKind& stunned = registry.object("ank2dayo");
    stunned.create = [create = stunned.create, send = sending_trigger(registry, 10, "creation of ank2dayo")](
                         rt::World& world, rt::Instance& self) {
        if (create) create(world, self);
        world.run_actions(send, self, 1);
    };

    // The boulder breaks the other leg on its way and rolls on.
    const rt::ActionListId breaks = registry.add_actions(
        "paan22o broken", {send_trigger(30), rt::act::create("pachar2o", 0, 0), death_firework(), death_ellipse()});
    registry.on_contact("paan22o", "breako", [breaks](rt::World& world, rt::Instance& self, rt::Instance&) {
        world.run_actions(breaks, self, 1);
        world.destroy(self);
    });
    registry.on_contact("paan2o", "test2o", [](rt::World&, rt::Instance& self, rt::Instance&) { self.stop(); });

    rt::ObjectKind& boulder = registry.define("breako");
    boulder.sprite = registry.sprite("breakos");
    registry.define("rodeo").sprite = registry.sprite("rodeos");
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> dart_spider_sprites() { return kSprites; }

// ---- the family

Family dart_spider_family() {
    Family f;
    f.name = "dart_spider";
    f.creatures = {body(), leg_with_health(), breakable_leg()};
    f.quirks = quirks;
    return f;
}

}  // namespace enemies
