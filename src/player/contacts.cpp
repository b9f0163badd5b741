// Everything that happens to the hero when he touches another object: enemy
// strike boxes and missiles with the guard that blocks them, damage from
// creatures, push-back, the solid block, orbs, and the markers that cue music,
// alerts and the end of a room's opening scene. Each family is a table.
#include <array>

#include "data/names.h"
#include "enemies/creature.h"
#include "player/player.h"
#include "props/orbs.h"

namespace player {

namespace {

using rt::EffectKind;
using rt::EffectLayer;
using rt::EffectSize;
using rt::Instance;
using rt::Rgb;
using rt::World;

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kSpark{255, 255, 128};
constexpr double kSparkDx = 40;
constexpr double kSparkDy = -60;

void hit_pose(World& world, Instance& hero) {
    world.set_sprite(hero, kHit);
    hero.image_speed = 0.4;
    hero.alarm[0] = kHitSteps;
}

void effect_below(World& world, EffectKind kind, EffectSize size, double x, double y, Rgb colour) {
    world.effect(kind, size, EffectLayer::below, x, y, colour);
}

// ---- enemy strike boxes and missiles, from the enemies' table

void enemy_box(World& world, Instance& hero, Instance& box, const enemies::EnemyBox& row) {
    if (!hero.visible) return;  // the box stays and may hurt him once he shows again
    if (!row.blockable) {
        // Through the guard, and the hit pose ends the guard.
        effect_below(world, EffectKind::smokeup, EffectSize::medium, box.x, box.y, kRed);
        world.global(data::kHp) -= row.damage;
        hit_pose(world, hero);
        world.destroy(box);
        world.play("zarb1", 2);
        return;
    }
    if (!guarding(hero)) {
        world.global(data::kHp) -= row.damage;
        hit_pose(world, hero);
        effect_below(world, EffectKind::smokeup, EffectSize::small, hero.x + kSparkDx, hero.y + kSparkDy, kRed);
        effect_below(world, EffectKind::firework, EffectSize::small, hero.x + kSparkDx, hero.y + kSparkDy, kRed);
        world.destroy(box);
        world.play("zarb1", 2);
        return;
    }
    if (row.block_pushes_back) {
        push_group(world, -kPush);
        hero.facing = 1;
    }
    const double dx = row.spark_follows_facing ? kSparkDx * hero.facing : kSparkDx;
    effect_below(world, EffectKind::firework, EffectSize::small, hero.x + dx, hero.y + kSparkDy, row.block_spark);
    world.destroy(box);
    world.play("defaseda");
}

// ---- creatures' bodies, from the creature table: what costs health at every
// step of contact, and what he cannot walk through

void drain(World& world, Instance& hero, Instance& creature, const enemies::Drain& row) {
    if (guarding(hero) || (!row.while_hidden && !hero.visible)) return;
    world.global(data::kHp) -= row.per_step;
    const Instance& at = row.smoke_at_hero ? hero : creature;
    effect_below(world, EffectKind::smokeup, row.smoke, at.x, at.y, kRed);
    if (!world.playing("zarb1")) world.play("zarb1");
}

// The solid block puts him and the followers back where they stood and shows
// the guard pose, keeping his animation speed.
void solid_block(World& world, Instance& hero, Instance&) {
    for (const char* object : {data::kHero, data::kLeftFollower, data::kRightFollower})
        world.each(object, [](Instance& inst) { inst.return_to_previous(); });
    if (!guarding(hero)) {
        const double speed = hero.image_speed;
        world.set_sprite(hero, kGuarding);
        hero.image_speed = speed;
    }
}

// ---- orbs: the pickup rule is the one every collector shares (props/orbs.h).

// ---- markers and cues

struct MusicCue {
    const char* object;
    const char* sound;
    int times;
};

constexpr std::array kMusicCues = {
    MusicCue{"trigger6o", "muz1blood", 1},
    MusicCue{"trigger7o", "muz2dedede", 1},
    MusicCue{"trigger8o", "musicend", 2},
    MusicCue{"trigger9o", "beginends", 2},
};

constexpr double kAlertFlightSpeed = 40;
constexpr double kHandFlightSpeed = 30;

void story_cue(World& world, Instance&, Instance& marker) {
    world.destroy(marker);
    world.each("s1o", [&](Instance& inst) {
        world.start_timeline(inst, "harft");
        inst.frame = 2;
    });
}

// The end of a room's opening scene: the hero shows himself, the view takes
// the camera target and the HUD comes in.
void opening_ends(World& world, Instance& hero, Instance&) {
    world.destroy_all("dor1o");
    world.destroy_all("jasaiao");
    hero.visible = true;
    world.view_follow(data::kCamera);
    for (const char* object : {"mos1o", "morba1o", "zabdaro", "dayereo", "jadoo", "jaraado", "jazamino", "khono"})
        world.create(object, 200, 200);
}

}  // namespace

void register_contacts(rt::Registry& registry) {
    const auto& boxes = enemies::enemy_boxes();
    for (const enemies::EnemyBox& row : boxes)
        if (row.blockable)
            registry.on_contact(data::kHero, row.object, [&row](World& world, Instance& hero, Instance& box) {
                enemy_box(world, hero, box, row);
            });
    for (const enemies::EnemyBox& row : boxes)
        if (!row.blockable)
            registry.on_contact(data::kHero, row.object, [&row](World& world, Instance& hero, Instance& box) {
                enemy_box(world, hero, box, row);
            });

    const std::vector<enemies::BodyOf> bodies = enemies::bodies();
    for (const enemies::BodyOf& b : bodies)
        if (b.body.drain.per_step > 0)
            registry.on_contact(data::kHero, b.object,
                                [&drain_row = b.body.drain](World& world, Instance& hero, Instance& creature) {
                                    drain(world, hero, creature, drain_row);
                                });
    for (const enemies::BodyOf& b : bodies)
        if (!b.body.hum.empty())
            registry.on_contact(data::kHero, b.object, [hum = b.body.hum](World& world, Instance&, Instance&) {
                if (!world.playing(hum)) world.play(hum);
            });

    // The walls and every creature that stands in his way push him back.
    registry.on_contact(data::kHero, "rightwallo",
                        [](World& world, Instance&, Instance&) { push_group(world, -kPush); });
    for (const enemies::BodyOf& b : bodies) {
        if (b.body.pushes_hero == enemies::HeroPush::always)
            registry.on_contact(data::kHero, b.object,
                                [](World& world, Instance&, Instance&) { push_group(world, -kPush); });
        if (b.body.pushes_hero == enemies::HeroPush::while_visible)
            registry.on_contact(data::kHero, b.object, [](World& world, Instance& hero, Instance&) {
                if (hero.visible) push_group(world, -kPush);
            });
    }
    registry.on_contact(data::kHero, "leftwallo", [](World& world, Instance&, Instance&) { push_group(world, kPush); });
    registry.on_contact(data::kHero, "blocko", solid_block);

    for (const props::Orb& row : props::orb_table())
        registry.on_contact(data::kHero, row.object,
                            [](World& world, Instance& hero, Instance& orb) { props::collect_orb(world, hero, orb); });

    registry.on_contact(data::kHero, "trigger1o", story_cue);
    for (const MusicCue& row : kMusicCues) {
        const rt::SoundId sound = registry.sound(row.sound);
        registry.on_contact(data::kHero, row.object, [&row, sound](World& world, Instance&, Instance& marker) {
            world.destroy(marker);
            world.play(sound, row.times);
        });
    }
    registry.on_contact(data::kHero, "test4o", [](World&, Instance&, Instance& marker) {
        marker.set_motion(rt::dir::right, kAlertFlightSpeed);
    });
    registry.on_contact(data::kHero, "dasmojo",
                        [](World&, Instance&, Instance& hand) { hand.set_motion(rt::dir::right, kHandFlightSpeed); });
    registry.on_contact(data::kHero, "dor1o", opening_ends);
}

}  // namespace player
