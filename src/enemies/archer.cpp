// The archer `kamonio`, who stands still and, once alerted, shoots arrows to
// the left for as long as he lives, and his stunned form `kamondayero`, which
// also takes the blows of other creatures' boxes. A hit changes his pose to
// the recoil instead of wobbling him; the messenger `test3o` puts him in that
// pose to wait.
#include "data/moments.h"
#include "enemies/creature.h"
#include "runtime/world.h"

namespace enemies {

namespace {

using data::operator+;

// ---- sprites

// He stands on a ground line 120 below his origin; his remains are made 100
// above him and lie on that line. Kneeling, his box is as wide as his
// picture and reaches up to his bow hand: the finisher's heavy swings lay
// their boxes from 130 to 390 ahead of the actor and from 180 above to 25
// below its feet, and from where the hero's circle strike reaches him the
// kneeling archer takes 11 of each swing's 16.
// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name          frames  w    h   origin    collision box (l, t, r, b)
    {"kamongards",   4, 200, 260, 100, 140, 60, 40, 140, 260},
    {"kamonpars",    2, 200, 260, 100, 140, 60, 40, 140, 260},
    {"kamonzabs",    2, 200, 260, 100, 140, 60, 40, 140, 260},
    {"kamondayers",  4, 200, 260, 100, 140, 0, 20, 200, 260},
    {"kamonmargs",   1, 200, 270, 100, 40, 0, 200, 200, 270},
};
// clang-format on

// ---- rows

Creature archer_row() {
    using rt::act::create;
    Creature c;
    c.normal.object = "kamonio";
    c.normal.sprite = "kamongards";
    c.normal.health_var = "je4";
    c.normal.health = 12;
    c.normal.anim_speed = 0.3;
    // A hit shows the recoil pose for 4 steps instead of a wobble; the
    // fireball changes nothing but health.
    c.normal.hurt = hurts({1, 2, 2, 4}, {0, 0, 0, 0}, 4, 80);
    for (Hurt& h : c.normal.hurt) {
        h.rotation.reset();
        h.sprite = "kamonzabs";
    }
    Hurt& fire = c.normal.hurt[static_cast<size_t>(Box::fireball)];
    fire.sprite.clear();
    fire.alarm = 0;
    // Back to the drawn pose, at the animation speed he has.
    c.normal.alarm0 = {data::sprite_only("kamongards")};
    c.attack = "tkamonfire";
    c.marker_dx = -25;
    c.marker_dy = -146;

    c.stunned.object = "kamondayero";
    c.stunned.sprite = "kamondayers";
    c.stunned.health_var = "je4b";
    c.stunned.health = 24;
    c.stunned.anim_speed = 0.2;
    c.stunned.hurt = hurts({1, 1, 1, 4}, {-5, -15, -15, -5}, 4, 90);
    Hurt enemy_box;
    enemy_box.loss = 1;
    enemy_box.rotation = -15;
    enemy_box.alarm = 4;
    c.stunned.other_hurts = {{"enemyasaro", enemy_box}};
    c.stunned.death = {create("kamonmargo", -20, -100), create("tikegosht1o", 0, 0),
                       create("jadayere2o", c.marker_dx, c.marker_dy), death_firework()};
    c.stunned.death = c.stunned.death + full_orb_spread("khonzamin2o", 120);
    c.stunned.death.push_back(death_ellipse());
    c.stunned.body.pushes_hero = HeroPush::always;
    c.stunned.body.blocks_dash = true;
    c.finisher = "finisher3kob";
    return c;
}

// ---- timelines

// `tkamonfire`: he nocks and draws (his resting frames show the draw), looses,
// and recoils, and holds the recoil until the loop comes round (the empty
// last moment only ends the pass). One arrow every 45 steps, slow enough to
// step between them or to walk up and strike; the 14 steps of the draw are
// the warning.
constexpr int kDrawAt = 0, kLooseAt = 14, kRecoilAt = 18, kPassEnds = 44;

rt::TimelineDef tkamonfire() {
    using namespace rt::act;
    return data::timeline("tkamonfire", {
                                            {kDrawAt, {sprite("kamongards", -1, 0.3)}},
                                            {kLooseAt, {create("tiro", -77, -35), sprite("kamonpars", -1, 0.2)}},
                                            {kRecoilAt, {sprite("kamonzabs", -1, 0.2)}},
                                            {kPassEnds, {}},
                                        });
}

// ---- quirks

// The messenger `test3o` sends him into the recoil pose to wait.
void quirks(rt::Registry& registry) {
    registry.on_contact(
        "kamonio", "test3o",
        [recoil = registry.sprite("kamonzabs")](rt::World& world, rt::Instance& self, rt::Instance& marker) {
            world.destroy(marker);
            world.set_sprite(self, recoil);
            self.anim_speed = 0.2;
        });
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> archer_sprites() { return kSprites; }

// ---- registration

Family archer_family() {
    Family f;
    f.name = "archer";
    f.creatures = {archer_row()};
    f.timelines = {tkamonfire()};
    f.quirks = quirks;
    return f;
}

}  // namespace enemies
