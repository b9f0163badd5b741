// The soldier `sarbaz1o`: a spearman who lunges and thrusts 270 px ahead in a
// loop. A guarding hero shoves him back, and he shoves a running hero's group.
// He has no stunned form: below zero health he falls dead at once, leaving his
// sword and his body `sarmargo`, which bleeds for 60 steps, tips over and
// slides down. In order: sprites and sounds, rows, timelines, quirks, the
// family record.
#include "data/moments.h"
#include "enemies/creature.h"
#include "runtime/world.h"

namespace enemies {

namespace {

using data::operator+;

// ---- sprites and sounds

// The soldier stands 80 below his origin, as the hero does; the thrust
// reaches far to the left of it.
// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name          frames  w    h   origin    collision box (l, t, r, b)
    {"sarbazs",     4, 480, 360, 320, 280, 280, 120, 360, 360},  // standing guard
    {"sarzarbs",    4, 480, 360, 320, 280, 280, 120, 360, 360},  // the thrust
    {"sarmargs",    1, 480, 360, 320, 280, 280, 120, 360, 360},  // the dying body
};
// clang-format on

using rt::kRed;

// ---- rows

Creature soldier() {
    using rt::act::create;
    Creature c;
    c.normal.object = "sarbaz1o";
    c.normal.sprite = "sarbazs";
    c.normal.health_var = "jesar";
    c.normal.health = 10;
    c.normal.anim_speed = 0.3;
    c.normal.hurt = hurts({1, 2, 2, 6}, {5, -5, -5, -5}, 4, 50);
    c.normal.body = {.pushes_hero = HeroPush::while_visible,
                     .pushes_running_hero = true,
                     .shoved_by_guard = true,
                     .blocks_dash = true};
    c.normal.destroyed_outside_room = true;
    c.normal.death = {create("sarmargo", 0, 0),
                      create("tikegosht1o", 0, 0),
                      create("shamshiro", -60, 0),
                      create("khonzamin2o", 0, 120),
                      death_firework(),
                      death_ellipse()};
    c.attack = "sarhamt";
    return c;
}

// ---- timelines

// `sarhamt`: a lunge of 10 steps at 25, with its cry, that ends in a thrust
// (seen and heard in time to guard), the spear held out 4 steps, then the
// walk back that makes up the lunge: 4 steps at 10, and 70 at 3 from the
// moment that clears the thrust's box, so that the box lives no longer than
// the thrust is seen. Then a rest.
constexpr int kLunge = 0, kThrust = 10, kBack = 14, kClear = 18, kHalt = 88, kRest = 95;

rt::TimelineDef sarhamt() {
    using namespace rt::act;
    return data::timeline("sarhamt",
                          {
                              {kLunge, {motion(rt::dir::left, 25), play("mon1"), data::sprite_only("sarzarbs")}},
                              {kThrust, {stop_motion(), create("enemyasaro", -270, 0)}},
                              {kBack, {data::sprite_only("sarbazs"), motion(rt::dir::right, 10)}},
                              {kClear, {motion(rt::dir::right, 3), destroy_all("enemyasaro")}},
                              {kHalt, {stop_motion()}},
                              {kRest, {}},
                          });
}

// ---- quirks

// The fallen body's chain of twelve alarms, 5 steps apart, each one bleeding
// (a small red spark and smoke above instances); from the eighth on it tips
// over, and from the ninth to the last it slides down to the right.
constexpr int kBleedEvery = 5;
constexpr int kLastAlarm = 11;
constexpr double kTip[] = {-15, -30, -50, -70, -90};  // alarms 7 to 11
constexpr int kFirstTip = 7, kSlideFrom = 8;
constexpr double kSlideSpeed = 7;

void bleed(rt::World& world, const rt::Instance& self) {
    world.effect(rt::EffectKind::firework, rt::EffectSize::small, rt::EffectLayer::above, self.x, self.y, kRed);
    world.effect(rt::EffectKind::smokeup, rt::EffectSize::small, rt::EffectLayer::above, self.x, self.y, kRed);
}

void quirks(rt::Registry& registry) {
    rt::ObjectKind& body = registry.define("sarmargo");
    body.sprite = registry.sprite("sarmargs");
    body.create = [](rt::World& world, rt::Instance& self) {
        self.alarm[0] = kBleedEvery;
        bleed(world, self);
    };
    for (int k = 0; k <= kLastAlarm; ++k)
        body.alarm[static_cast<size_t>(k)] = [k](rt::World& world, rt::Instance& self) {
            if (k < kLastAlarm) self.alarm[static_cast<size_t>(k + 1)] = kBleedEvery;
            bleed(world, self);
            if (k >= kFirstTip) self.rotation = kTip[k - kFirstTip];
            if (k == kSlideFrom) self.set_motion(rt::dir::down_right, kSlideSpeed);
            if (k == kLastAlarm) self.stop();
        };
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> soldier_sprites() { return kSprites; }

// ---- the family

Family soldier_family() {
    Family f;
    f.name = "soldier";
    f.creatures = {soldier()};
    f.timelines = {sarhamt()};
    f.quirks = quirks;
    return f;
}

}  // namespace enemies
