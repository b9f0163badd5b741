// The wolf `gorgo`: a great grey wolf that howls at the alert and lunges in a
// loop, snapping twice more as it backs off. A guarding hero shoves it back,
// and it shoves a running hero's group. Its stunned form `gorgdayo` has no
// health; its finisher `gorgfint` leaves wounds `zakhmo` on it and then its
// fallen body `gorgmargo`, which bleeds, tips over and slides away. In order:
// sprites and sounds, rows, timelines, quirks, the family record.
#include <iterator>
#include <optional>

#include "data/moments.h"
#include "enemies/creature.h"
#include "runtime/world.h"

namespace enemies {

namespace {

using data::operator+;

// ---- sprites and sounds

// The wolf stands 80 below its origin, as the hero does, and some 250 tall.
// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name          frames  w    h   origin    collision box (l, t, r, b)
    {"gorgs",       6, 480, 300, 280, 220, 160, 70, 400, 300},  // standing
    {"gorgzarbs",   6, 480, 300, 280, 220, 160, 70, 400, 300},  // the lunge
    {"gorgzos",     4, 480, 300, 280, 220, 160, 70, 400, 300},  // the howl
    {"gorgdays",    4, 480, 300, 280, 220, 160, 70, 400, 300},  // stunned, lying
    {"gorgmargs",   1, 480, 300, 280, 220, 160, 70, 400, 300},  // the fallen body
    {"zakhms",      1, 40, 40, 20, 20, 0, 0, 40, 40},           // a wound
    {"ghatre1s",    1, 16, 22, 8, 11, 0, 0, 16, 22},            // drops of blood
    {"ghatre2s",    1, 12, 16, 6, 8, 0, 0, 12, 16},
};
// clang-format on

constexpr rt::Rgb kDarkGrey{49, 49, 49};

// ---- rows

constexpr double kMarkerDx = -70, kMarkerDy = -185;

// A medium box makes the wounds on the stunned wolf flinch with it.
Hook wounds_flinch(rt::Registry& registry) {
    return [wounds = registry.object_id("zakhmo")](rt::World& world, rt::Instance&) {
        world.each(wounds, [](rt::Instance& wound) {
            wound.alarm[0] = 4;
            wound.rotation = -15;
        });
    };
}

Creature wolf() {
    Creature c;
    c.normal.object = "gorgo";
    c.normal.sprite = "gorgs";
    c.normal.health_var = "jegorg";
    c.normal.health = 100;
    c.normal.anim_speed = 0.3;
    c.normal.hurt = hurts({1, 2, 2, 4}, {5, -5, -5, -5}, 4, 50);
    c.normal.body = {.pushes_hero = HeroPush::while_visible,
                     .pushes_running_hero = true,
                     .shoved_by_guard = true,
                     .blocks_dash = true};
    c.normal.destroyed_outside_room = true;
    c.attack = "gorghamlet";
    c.hooks.on_alert = [](rt::Registry& registry) -> ContactHook {
        return [howling = registry.sprite("gorgzos"), howl = registry.sound("hio1")](
                   rt::World& world, rt::Instance& self, rt::Instance&) {
            world.set_sprite(self, howling);
            if (!world.playing(howl)) world.play(howl);
        };
    };
    c.marker_dx = kMarkerDx;
    c.marker_dy = kMarkerDy;

    c.stunned.object = "gorgdayo";
    c.stunned.sprite = "gorgdays";
    c.stunned.anim_speed = 0.2;
    c.stunned.hurt = hurts({0, 0, 0, 0}, {-5, -15, -15, -5}, 4, 50);
    c.stunned.hurt[static_cast<size_t>(Box::medium)].then = wounds_flinch;
    c.stunned.body = {.pushes_hero = HeroPush::while_visible};
    c.finisher = "gorgfint";
    return c;
}

// ---- timelines

// `gorghamlet`: a pause, the lunge (14 steps at 15, its first bite 10 steps
// after its howl, so that it can be seen and heard in time) with three double
// bites, the retreat (15 steps at 10, 20 at 3) that makes it up, snapping
// twice more on the way back, and a rest. Most of the rest comes before the
// lunge, so that a wolf just woken by the alert (with its howl) stands a
// moment before its first lunge, as it does between two.
constexpr int kPause = 0, kLunge = 30, kBite1 = 40, kBite2 = 42, kBite3 = 44, kBack = 51, kRetreat = 66, kSnap1 = 72,
              kClear1 = 74, kSnap2 = 78, kClear2 = 80, kHalt = 86, kRest = 110;

rt::TimelineDef gorghamlet() {
    using namespace rt::act;
    const data::Actions bite = data::create_at("enemyasaro", {{-190, 0}, {-190, 0}});
    return data::timeline("gorghamlet",
                          {
                              {kPause, {data::sprite_only("gorgs")}},
                              {kLunge, {motion(rt::dir::left, 15), play("temseda"), sprite("gorgzarbs", -1, 0.3)}},
                              {kBite1, bite},
                              {kBite2, bite},
                              {kBite3, bite + data::Actions{stop_motion()}},
                              {kBack, {motion(rt::dir::right, 10)}},
                              {kRetreat, {motion(rt::dir::right, 3), destroy_all("enemyasaro"), anim_speed(0.2)}},
                              {kSnap1, bite},
                              {kClear1, {destroy_all("enemyasaro")}},
                              {kSnap2, bite},
                              {kClear2, {destroy_all("enemyasaro")}},
                              {kHalt, {sprite("gorgs", -1, 0.3), stop_motion()}},
                              {kRest, {}},
                          });
}

// ---- quirks

// The fallen body's alarms: 90 steps lying in its blood, then it tips over
// and slides down to the right, and lands with a thud in dark dust.
struct FallStep {
    std::optional<double> rotation;
    int next_in;  // steps until the next alarm; 0 ends the chain
};
constexpr int kLieSteps = 90;
const FallStep kFall[] = {{0, 5}, {-10, 5}, {-20, 5}, {-40, 3}, {-55, 3}, {-70, 3}, {-90, 3}, {std::nullopt, 0}};
constexpr double kSlideSpeed = 10;

void quirks(rt::Registry& registry) {
    registry.define("zakhmo").sprite = registry.sprite("zakhms");
    registry.object("zakhmo").alarm[0] = [](rt::World&, rt::Instance& self) { self.rotation = 0; };
    registry.define("ghatre1o").sprite = registry.sprite("ghatre1s");
    registry.define("ghatre2o").sprite = registry.sprite("ghatre2s");

    rt::ObjectKind& body = registry.define("gorgmargo");
    body.sprite = registry.sprite("gorgmargs");
    const rt::ObjectId big_drop = registry.object_id("ghatre1o"), small_drop = registry.object_id("ghatre2o");
    body.create = [big_drop, small_drop](rt::World& world, rt::Instance& self) {
        self.alarm[0] = kLieSteps;
        const std::pair<rt::ObjectId, data::Offset> drops[] = {
            {big_drop, {-30, 0}},     {small_drop, {-20, -10}}, {big_drop, {-40, -15}},
            {small_drop, {-45, -20}}, {big_drop, {-35, 10}},    {small_drop, {-42, 13}},
        };
        for (const auto& [drop, at] : drops) world.create(drop, self.x + at.x, self.y + at.y);
    };
    const rt::SoundId fall = registry.sound("boom");
    for (int k = 0; k < static_cast<int>(std::size(kFall)); ++k)
        body.alarm[static_cast<size_t>(k)] = [k, big_drop, small_drop, fall](rt::World& world, rt::Instance& self) {
            const FallStep& step = kFall[k];
            if (step.rotation) self.rotation = *step.rotation;
            if (step.next_in > 0) self.alarm[static_cast<size_t>(k + 1)] = step.next_in;
            if (k == 0) {
                world.destroy_all(big_drop);
                world.destroy_all(small_drop);
            }
            if (k == 1) self.set_motion(rt::dir::down_right, kSlideSpeed);
            if (step.next_in == 0) {
                self.stop();
                world.play(fall, 2);
                world.effect(rt::EffectKind::smokeup, rt::EffectSize::large, rt::EffectLayer::below, self.x, self.y,
                             kDarkGrey);
                for (int i = 0; i < 2; ++i)
                    world.effect(rt::EffectKind::cloud, rt::EffectSize::large, rt::EffectLayer::below, self.x, self.y,
                                 kDarkGrey);
            }
        };
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> wolf_sprites() { return kSprites; }

// ---- the family

Family wolf_family() {
    Family f;
    f.name = "wolf";
    f.creatures = {wolf()};
    f.timelines = {gorghamlet()};
    f.quirks = quirks;
    return f;
}

}  // namespace enemies
