// Everything that happens to the hero when he touches another object: enemy
// strike boxes and missiles with the guard that blocks them, damage from
// creatures, push-back, the solid block, orbs, and the markers that cue music,
// alerts and the end of a room's opening scene. Each family is a table.
#include <array>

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

// ---- blockable strikes: boxes and missiles that the guard stops

struct Blockable {
    const char* object;
    double damage;
    Rgb spark;
    bool spark_follows_facing;  // the spark goes to the side he faces
    bool pushes_back;           // a block pushes the group left and turns him right
};

constexpr std::array kBlockable = {
    Blockable{"enemyasaro", 10, kSpark, false, false},
    Blockable{"enemyasar3o", 10, kSpark, true, false},
    Blockable{"tiro", 6, kSpark, false, true},
    Blockable{"tiranko", 6, kRed, false, true},
};

void blockable_strike(World& world, Instance& hero, Instance& box, const Blockable& row) {
    if (!hero.visible) return;  // the box stays and may hurt him once he shows again
    if (!guarding(hero)) {
        world.global("hp") -= row.damage;
        hit_pose(world, hero);
        effect_below(world, EffectKind::smokeup, EffectSize::small, hero.x + kSparkDx, hero.y + kSparkDy, kRed);
        effect_below(world, EffectKind::firework, EffectSize::small, hero.x + kSparkDx, hero.y + kSparkDy, kRed);
        world.destroy(box);
        world.play("zarb1", 2);
        return;
    }
    if (row.pushes_back) {
        push_group(world, -kPush);
        hero.facing = 1;
    }
    const double dx = row.spark_follows_facing ? kSparkDx * hero.facing : kSparkDx;
    effect_below(world, EffectKind::firework, EffectSize::small, hero.x + dx, hero.y + kSparkDy, row.spark);
    world.destroy(box);
    world.play("defaseda");
}

// The hazard box hurts through the guard, and the hit pose ends the guard.
void hazard(World& world, Instance& hero, Instance& box) {
    if (!hero.visible) return;
    effect_below(world, EffectKind::smokeup, EffectSize::medium, box.x, box.y, kRed);
    world.global("hp") -= 10;
    hit_pose(world, hero);
    world.destroy(box);
    world.play("zarb1", 2);
}

// ---- contact damage: creatures that hurt in every step of contact

struct Draining {
    const char* object;
    double per_step;
    bool needs_visible;
    EffectSize size;
    bool at_hero;  // the smoke rises at the hero, else at the creature
};

constexpr std::array kDraining = {
    Draining{"magas1o", 1, false, EffectSize::medium, true},
    Draining{"parandeo", 0.2, true, EffectSize::small, false},
    Draining{"parande2o", 0.2, true, EffectSize::small, false},
    Draining{"magasrizgoo", 0.1, true, EffectSize::small, false},
};

void drain(World& world, Instance& hero, Instance& creature, const Draining& row) {
    if (guarding(hero) || (row.needs_visible && !hero.visible)) return;
    world.global("hp") -= row.per_step;
    const Instance& at = row.at_hero ? hero : creature;
    effect_below(world, EffectKind::smokeup, row.size, at.x, at.y, kRed);
    if (!world.playing("zarb1")) world.play("zarb1");
}

// ---- push-back: what he cannot walk through

constexpr std::array kPushLeftAlways = {"rightwallo", "kamondayero", "maro",   "cyo",     "cydead", "dasday2o",
                                        "ank2o",      "ank2dayo",    "paan2o", "paan22o", "paanro", "ansaro"};
constexpr std::array kPushLeftWhenVisible = {"magashamleo", "mardayereo", "cydayero", "das1o",    "das2o",   "dasday1o",
                                             "sago",        "sagdayero",  "gorgo",    "sarbaz1o", "gorgdayo"};
constexpr std::array kPushRightAlways = {"leftwallo"};

// The solid block puts him and the followers back where they stood and shows
// the guard pose, keeping his animation speed.
void solid_block(World& world, Instance& hero, Instance&) {
    for (const char* object : {"saia1o", "sachapo", "sarasto"})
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
    world.view_follow("sador1o");
    for (const char* object : {"mos1o", "morba1o", "zabdaro", "dayereo", "jadoo", "jaraado", "jazamino", "khono"})
        world.create(object, 200, 200);
}

// Objects that the hero reacts to but whose own behaviour belongs elsewhere:
// a shape to touch until their owners give them their own.
void give_shape(rt::Registry& registry, const char* object, const char* sprite) {
    rt::ObjectKind& kind = registry.object(object);
    if (kind.sprite == rt::kNoSprite) kind.sprite = rt::find_sprite(sprite);
}

}  // namespace

void register_contacts(rt::Registry& registry) {
    for (const Blockable& row : kBlockable)
        registry.on_contact("saia1o", row.object, [&row](World& world, Instance& hero, Instance& box) {
            blockable_strike(world, hero, box, row);
        });
    registry.on_contact("saia1o", "hazardo", hazard);

    for (const Draining& row : kDraining)
        registry.on_contact("saia1o", row.object, [&row](World& world, Instance& hero, Instance& creature) {
            drain(world, hero, creature, row);
        });
    registry.on_contact("saia1o", "magasrizgoo", [](World& world, Instance&, Instance&) {
        if (!world.playing("bee")) world.play("bee");
    });

    for (const char* object : kPushLeftAlways)
        registry.on_contact("saia1o", object, [](World& world, Instance&, Instance&) { push_group(world, -kPush); });
    for (const char* object : kPushLeftWhenVisible)
        registry.on_contact("saia1o", object, [](World& world, Instance& hero, Instance&) {
            if (hero.visible) push_group(world, -kPush);
        });
    for (const char* object : kPushRightAlways)
        registry.on_contact("saia1o", object, [](World& world, Instance&, Instance&) { push_group(world, kPush); });
    registry.on_contact("saia1o", "blocko", solid_block);

    for (const props::Orb& row : props::orb_table())
        registry.on_contact("saia1o", row.object,
                            [](World& world, Instance& hero, Instance& orb) { props::collect_orb(world, hero, orb); });

    registry.on_contact("saia1o", "trigger1o", story_cue);
    for (const MusicCue& row : kMusicCues)
        registry.on_contact("saia1o", row.object, [&row](World& world, Instance&, Instance& marker) {
            world.destroy(marker);
            world.play(row.sound, row.times);
        });
    registry.on_contact("saia1o", "test4o", [](World&, Instance&, Instance& marker) {
        marker.set_motion(rt::dir::right, kAlertFlightSpeed);
    });
    registry.on_contact("saia1o", "dasmojo",
                        [](World&, Instance&, Instance& hand) { hand.set_motion(rt::dir::right, kHandFlightSpeed); });
    registry.on_contact("saia1o", "dor1o", opening_ends);

    for (const char* object : {"s1o", "jasaiao"}) registry.object(object);
    // Shapes for the objects above that have no owner of their own yet.
    give_shape(registry, "enemyasaro", "enemyasars");
    give_shape(registry, "enemyasar3o", "enemyasar3s");
    give_shape(registry, "hazardo", "hazards");
    for (const char* object : {"trigger1o", "trigger6o", "trigger7o", "trigger8o", "trigger9o", "dor1o"})
        give_shape(registry, object, "markers");
    for (const char* object : {"leftwallo", "rightwallo"}) give_shape(registry, object, "walls");
    give_shape(registry, "blocko", "blocks");
    give_shape(registry, "test4o", "test4s");
}

}  // namespace player
