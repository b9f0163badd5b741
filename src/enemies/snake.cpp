// The snake `maro` and its stunned form `mardayereo`: the model that every
// family file follows. In order: its sprites and sounds, its rows of the
// creature table, its timelines, its quirks (none), and its family record
// for the list in families.cpp.
#include "data/moments.h"
#include "enemies/creature.h"

namespace enemies {

namespace {

// ---- sprites and sounds

// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name          frames  w    h   origin    collision box (l, t, r, b)
    {"mars",        4, 220, 120, 110, 60, 40, 0, 180, 120},
    {"marzarbs",    4, 220, 120, 110, 60, 40, 10, 180, 120},
    {"mardayeres",  4, 220, 120, 110, 60, 20, 0, 200, 120},
    {"marsars",     1, 200, 200, 100, 40, 0, 0, 200, 80},   // the remains
};
constexpr rt::SoundDef kSounds[] = {
    {"marseda", 15, rt::SoundKind::effect},  // a surge: a lunge's start, five strikes, a potion
};
// clang-format on

// ---- rows

constexpr double kMarkerDx = -30, kMarkerDy = -130;

Creature snake() {
    using rt::act::create;
    Creature c;
    c.normal.object = "maro";
    c.normal.sprite = "mars";
    c.normal.health_var = "jema";
    c.normal.health = 30;
    c.normal.anim_speed = 0.3;
    c.normal.hurt = hurts({1, 2, 2, 4}, {-9, 9, 9, -9}, 3, 80);
    c.normal.body = {.pushes_hero = HeroPush::always, .pushes_running_hero = true, .blocks_dash = true};
    c.attack = "hamle2t";
    c.marker_dx = kMarkerDx;
    c.marker_dy = kMarkerDy;

    c.stunned.object = "mardayereo";
    c.stunned.sprite = "mardayeres";
    c.stunned.health_var = "jemab";
    c.stunned.health = 30;
    c.stunned.anim_speed = 0.2;
    c.stunned.hurt = hurts({1, 1, 1, 4}, {-5, -15, -15, -5}, 3, 90, 4);
    c.stunned.body = {.pushes_hero = HeroPush::while_visible, .blocks_dash = true};
    c.stunned.death = {create("marsaro", -20, -80), create("tikegosht1o", 0, 0),
                       create("jadayere2o", kMarkerDx, kMarkerDy), death_firework()};
    for (rt::Action& a : full_orb_spread("khonzamin2o", 140)) c.stunned.death.push_back(std::move(a));
    c.stunned.death.push_back(death_ellipse());
    c.finisher = "finchar2t";
    return c;
}

// ---- timelines

// `hamle2t`: a lunge to the left, a bite that leaves two boxes, a slow crawl
// back. The lunge, with its hiss, runs 10 steps before the bite, so that a
// player sees and hears it coming in time to guard or step back. The bite is
// held 4 steps and the snake recoils 4 steps at 10; the crawl that clears the
// boxes starts there, so no unseen box outlives the bite by more than that.
// The crawl (70 steps at 3) and the recoil make up the lunge (10 at 25), so a
// looping snake stays where it stands; the crawl is the window to strike
// back. The empty last moment is a short rest before the next lunge; the
// loop keeps the pace of one lunge every 92 steps.
constexpr int kLunge = 0, kBite = 10, kBack = 14, kCrawl = 18, kHalt = 88, kRest = 92;

rt::TimelineDef hamle2t() {
    using namespace rt::act;
    return data::timeline(
        "hamle2t",
        {
            {kLunge, {motion(rt::dir::left, 25), play("marseda"), sprite("marzarbs", -1, 0.3)}},
            {kBite,
             {sprite("mars", -1, 0.3), stop_motion(), create("enemyasaro", -145, 0), create("enemyasaro", -145, 0)}},
            {kBack, {motion(rt::dir::right, 10)}},
            {kCrawl, {motion(rt::dir::right, 3), destroy_all("enemyasaro")}},
            {kHalt, {stop_motion()}},
            {kRest, {}},
        });
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> snake_sprites() { return kSprites; }
std::span<const rt::SoundDef> snake_sounds() { return kSounds; }

// ---- the family

Family snake_family() {
    Family f;
    f.name = "snake";
    f.creatures = {snake()};
    f.timelines = {hamle2t()};
    return f;
}

}  // namespace enemies
