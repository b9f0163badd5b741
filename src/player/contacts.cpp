// Everything that happens to the hero when he touches another object: enemy
// strike boxes and missiles with the guard that blocks them, damage from
// creatures, push-back, the solid block, orbs, and the markers that cue music,
// alerts and the end of a room's opening scene. Each family is a table.
#include <array>

#include "data/hud.h"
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

using rt::kRed;
constexpr double kSparkDx = 40;
constexpr double kSparkDy = -60;

// What the contacts name besides the hero's own ids.
struct Names {
    explicit Names(rt::Registry& registry)
        : ids(registry), struck(registry.sound("zarb1")), blocked(registry.sound("defaseda")) {}
    Ids ids;
    rt::SoundId struck, blocked;
};

void hit_pose(World& world, Instance& hero, const Ids& ids) {
    world.set_sprite(hero, ids.hit);
    hero.anim_speed = 0.4;
    hero.alarm[0] = kHitSteps;
}

void effect_below(World& world, EffectKind kind, EffectSize size, double x, double y, Rgb colour) {
    world.effect(kind, size, EffectLayer::below, x, y, colour);
}

// ---- enemy strike boxes and missiles, from the enemies' table

void enemy_box(World& world, Instance& hero, Instance& box, const enemies::EnemyBox& row, const Names& n) {
    if (!hero.visible) return;  // the box stays and may hurt him once he shows again
    if (!row.blockable) {
        // Through the guard, and the hit pose ends the guard.
        effect_below(world, EffectKind::smokeup, EffectSize::medium, box.x, box.y, kRed);
        world.global(data::kHp) -= row.damage;
        hit_pose(world, hero, n.ids);
        world.destroy(box);
        world.play(n.struck, 2);
        return;
    }
    if (!guarding(hero, n.ids)) {
        world.global(data::kHp) -= row.damage;
        hit_pose(world, hero, n.ids);
        effect_below(world, EffectKind::smokeup, EffectSize::small, hero.x + kSparkDx, hero.y + kSparkDy, kRed);
        effect_below(world, EffectKind::firework, EffectSize::small, hero.x + kSparkDx, hero.y + kSparkDy, kRed);
        world.destroy(box);
        world.play(n.struck, 2);
        return;
    }
    if (row.block_pushes_back) {
        push_group(world, n.ids, -kPush);
        hero.facing = 1;
    }
    const double dx = row.spark_follows_facing ? kSparkDx * hero.facing : kSparkDx;
    effect_below(world, EffectKind::firework, EffectSize::small, hero.x + dx, hero.y + kSparkDy, row.block_spark);
    world.destroy(box);
    world.play(n.blocked);
}

// ---- creatures' bodies, from the creature table: what costs health at every
// step of contact, and what he cannot walk through

void drain(World& world, Instance& hero, Instance& creature, const enemies::Drain& row, const Names& n) {
    if (guarding(hero, n.ids) || (!row.while_hidden && !hero.visible)) return;
    world.global(data::kHp) -= row.per_step;
    const Instance& at = row.smoke_at_hero ? hero : creature;
    effect_below(world, EffectKind::smokeup, row.smoke, at.x, at.y, kRed);
    if (!world.playing(n.struck)) world.play(n.struck);
}

// The solid block puts him and the followers back where they stood and shows
// the guard pose, keeping his animation speed.
void solid_block(World& world, Instance& hero, const Ids& ids) {
    for (const rt::ObjectId object : {ids.hero, ids.left_follower, ids.right_follower})
        world.each(object, [](Instance& inst) { inst.return_to_previous(); });
    if (!guarding(hero, ids)) {
        const double speed = hero.anim_speed;
        world.set_sprite(hero, ids.guard);
        hero.anim_speed = speed;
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

}  // namespace

void register_contacts(rt::Registry& registry) {
    const Names n(registry);
    const auto& boxes = enemies::enemy_boxes();
    for (const enemies::EnemyBox& row : boxes)
        if (row.blockable)
            registry.on_contact(data::kHero, row.object, [&row, n](World& world, Instance& hero, Instance& box) {
                enemy_box(world, hero, box, row, n);
            });
    for (const enemies::EnemyBox& row : boxes)
        if (!row.blockable)
            registry.on_contact(data::kHero, row.object, [&row, n](World& world, Instance& hero, Instance& box) {
                enemy_box(world, hero, box, row, n);
            });

    const std::vector<enemies::BodyOf> bodies = enemies::bodies();
    for (const enemies::BodyOf& b : bodies)
        if (b.body.drain.per_step > 0)
            registry.on_contact(data::kHero, b.object,
                                [&drain_row = b.body.drain, n](World& world, Instance& hero, Instance& creature) {
                                    drain(world, hero, creature, drain_row, n);
                                });
    for (const enemies::BodyOf& b : bodies)
        if (!b.body.hum.empty())
            registry.on_contact(data::kHero, b.object,
                                [hum = registry.sound(b.body.hum)](World& world, Instance&, Instance&) {
                                    if (!world.playing(hum)) world.play(hum);
                                });

    // The walls and every creature that stands in his way push him back.
    const Ids& ids = n.ids;
    registry.on_contact(data::kHero, "rightwallo",
                        [ids](World& world, Instance&, Instance&) { push_group(world, ids, -kPush); });
    for (const enemies::BodyOf& b : bodies) {
        if (b.body.pushes_hero == enemies::HeroPush::always)
            registry.on_contact(data::kHero, b.object,
                                [ids](World& world, Instance&, Instance&) { push_group(world, ids, -kPush); });
        if (b.body.pushes_hero == enemies::HeroPush::while_visible)
            registry.on_contact(data::kHero, b.object, [ids](World& world, Instance& hero, Instance&) {
                if (hero.visible) push_group(world, ids, -kPush);
            });
    }
    registry.on_contact(data::kHero, "leftwallo",
                        [ids](World& world, Instance&, Instance&) { push_group(world, ids, kPush); });
    registry.on_contact(data::kHero, "blocko",
                        [ids](World& world, Instance& hero, Instance&) { solid_block(world, hero, ids); });

    for (const props::Orb& row : props::orb_table())
        registry.on_contact(data::kHero, row.object, [&row](World& world, Instance& hero, Instance& orb) {
            props::collect_orb(world, hero, orb, row);
        });

    // The story cue turns the speech line to its next words.
    registry.on_contact(data::kHero, "trigger1o",
                        [lines = registry.object_id("s1o"), speech = registry.refer_timeline("harft", "the story cue")](
                            World& world, Instance&, Instance& marker) {
                            world.destroy(marker);
                            world.each(lines, [&](Instance& inst) {
                                world.start_timeline(inst, speech);
                                inst.frame = 2;
                            });
                        });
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
    // The end of a room's opening scene: the hero shows himself, the view takes
    // the camera target and the HUD that the room left out comes in.
    std::vector<rt::ObjectId> hud;
    for (const char* object : data::hud_from_opening()) hud.push_back(registry.object_id(object));
    registry.on_contact(data::kHero, "dor1o",
                        [hud, ids, scene = registry.object_id("dor1o"), figure = registry.object_id("jasaiao")](
                            World& world, Instance& hero, Instance&) {
                            world.destroy_all(scene);
                            world.destroy_all(figure);
                            hero.visible = true;
                            world.view_follow(ids.camera);
                            for (const rt::ObjectId object : hud)
                                world.create(object, data::kGuiOwnersX, data::kGuiOwnersY);
                        });
}

}  // namespace player
