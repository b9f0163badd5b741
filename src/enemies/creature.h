// The creature table's row: what one creature of the combat model is made of,
// as data. A family file (src/enemies/<family>.cpp) writes its rows, its
// timelines and its quirks and hands them over as a Family; the shared combat
// model (combat.cpp) turns each row into the objects' events. What others need
// to know about a creature's body is on its rows as body traits, so the hero,
// his strikes and the skills go over the table and never name a creature.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/registry.h"
#include "runtime/sounds.h"
#include "runtime/sprites.h"

namespace enemies {

// Code that a row carries for a creature's quirks. It is made at registration
// from the registry, so that it holds the ids of the names it uses: a
// misspelt one stops the start.
using Hook = std::function<void(rt::World&, rt::Instance& self)>;
using ContactHook = std::function<void(rt::World&, rt::Instance& self, rt::Instance& other)>;
using MakeHook = std::function<Hook(rt::Registry&)>;
using MakeContactHook = std::function<ContactHook(rt::Registry&)>;
// A hook that names nothing: the same for every registry.
inline MakeHook plain(Hook hook) {
    return [hook = std::move(hook)](rt::Registry&) { return hook; };
}

// The hero's strike boxes that hurt creatures, in the order of the tables.
enum class Box { light, medium, earth, fireball };
inline constexpr int kBoxKinds = 4;
inline constexpr std::array<const char*, kBoxKinds> kBoxObjects = {"chaosasaro", "chaosasar2o", "chaosasar3o",
                                                                   "chaoso"};

// What one kind of box does to a creature when it touches it.
struct Hurt {
    bool reacts = true;              // false: the box passes through untouched
    double loss = 0;                 // health lost (a whole number)
    std::optional<double> rotation;  // the wobble; none leaves the rotation as it is
    int alarm = 3;                   // steps until alarm 0 puts the rotation back to 0; 0 sets none
    std::string sound = "zarb1";
    rt::SoundId sound_id = rt::kNoSound;            // filled in at registration
    rt::EffectSize spark = rt::EffectSize::medium;  // red firework below instances
    double spark_dx = 0;                            // from the box
    double spark_dy = 0;
    bool removes_box = true;  // false: the box stays and strikes again in the next step
    // What else the hit does, after the rest (the wolf's wounds flinch with it).
    MakeHook then;
    Hook then_made;                          // filled in at registration
    bool sparks = true;                      // false: the creature makes no firework of its own for this box
    std::string sprite;                      // a pose shown instead of a wobble ("" none)
    rt::SpriteId sprite_id = rt::kNoSprite;  // filled in at registration
    double box_scale = 0;                    // the box that stays grows to this many times its size (0 leaves it)
};

// Loss, wobble and alarm for the four boxes in one go, with the usual sparks:
// medium at the box, small for earth, medium at (fire_dx, 0) from the fireball.
std::array<Hurt, kBoxKinds> hurts(std::array<double, kBoxKinds> loss, std::array<double, kBoxKinds> rotation, int alarm,
                                  double fire_dx, int fire_alarm = -1);

// A giant's hurts (the cyclops, the hands): light, medium and earth boxes
// shake it by 4 and ring with `zrb2`; the fireball costs its health with
// `zarb1` and no wobble.
std::array<Hurt, kBoxKinds> giant_hurts(std::array<double, kBoxKinds> loss);

// ---- body traits: what the hero, his strikes and the skills do at its touch

// The hero's own push-back at every step of contact: his group 14 to the left.
enum class HeroPush { none, always, while_visible };

// Health that the hero loses at every step of contact, unless he guards.
struct Drain {
    double per_step = 0;                           // 0: no drain
    bool while_hidden = false;                     // also while the hero is hidden
    rt::EffectSize smoke = rt::EffectSize::small;  // red smoke rising on each costly step
    bool smoke_at_hero = false;                    // at the hero, else at the creature
};

struct Body {
    HeroPush pushes_hero = HeroPush::none;
    bool pushes_running_hero = false;  // its own side: a running hero's group goes 14 to the left
    bool shoved_by_guard = false;      // a guarding hero shoves it 20 to the right
    bool blocks_dash = false;          // the dash actor cannot run through it
    Drain drain;
    std::string hum;                // played at every step of contact with the hero unless playing
    bool sparks_light_box = false;  // a light box touching it shows a small red firework, each step
};

// An object of a family with a body but no part in the combat model (a dead
// creature that still stands in the way, a limb).
struct BodyRow {
    std::string object;
    Body body;
};

// One form of a creature: the normal form or its stunned form.
struct Form {
    std::string object;
    std::string sprite;
    std::string health_var;  // empty: no health; only its finisher ends it
    double health = 0;
    double anim_speed = 0.3;
    std::array<Hurt, kBoxKinds> hurt{};
    // Other objects whose touch costs health ("" never), beyond the hero's boxes.
    std::vector<std::pair<std::string, Hurt>> other_hurts;
    // What happens when the form's health falls below zero, in order, before it
    // destroys itself (the stunned form's death, or a creature that dies at once).
    std::vector<rt::Action> death;
    // What alarm 0 does, which the hits set; empty: the rotation goes back to 0.
    std::vector<rt::Action> alarm0;
    bool hurt_only_visible = false;  // while it is hidden, strikes pass through it
    int facing = 0;                  // its own facing from creation (0: as placed, or the normal form's)
    // A collision shape that stays while timelines change its sprite ("" its sprite's).
    std::string mask;
    rt::SpriteId mask_id = rt::kNoSprite;  // filled in at registration
    // The death's and alarm 0's actions as the registry keeps them, filled in at registration.
    rt::ActionListId death_list = -1;
    rt::ActionListId alarm0_list = -1;
    Body body;
    bool destroyed_outside_room = false;  // destroys itself once it has left the room (no drops)
};

// A family's unusual behaviour: optional hooks that the shared model calls,
// each made at registration (see MakeHook).
struct Hooks {
    MakeHook on_create;        // after health and animation speed are set (normal form)
    MakeHook on_step;          // the normal form, every step after its stun check
    MakeContactHook on_alert;  // at the alert marker's touch, after it started the attack if any
    MakeHook on_stun;          // the normal form, after its stun marker appears, before its stunned form
    MakeHook on_death;         // a form, after its death actions, before it destroys itself
    MakeHook on_finisher;      // the stunned form, after the finisher has started
};

enum class AttackStart { at_alert, at_creation };

struct Creature {
    Form normal;
    std::string attack;     // its looping attack timeline ("" none)
    int attack_alarm = -1;  // or the alarm whose ring lays its volley (-1 none)
    AttackStart attack_start = AttackStart::at_alert;
    bool removes_alert = false;  // destroys the alert marker at its touch

    // The stun: marker offset and the stunned form ("" for a creature that dies at once).
    double marker_dx = 0;
    double marker_dy = 0;
    std::string stun_removes;  // every instance of this object goes at the stun ("" none)
    bool stun_burst = true;    // the medium red firework and ellipse at the stun
    int stun_cries = 1;        // how many times at once `dayer` plays at the stun
    Form stunned;
    std::string finisher;                 // started on `safinishero` at the circle box's touch
    bool finisher_on_self = false;        // the stunned form runs the finisher itself instead
    bool finisher_removes_marker = true;  // creates the marker remover at the finisher start
    Hooks hooks;
};

// Everything of one family that the table and the registration need: its
// rows, its other bodies, its timelines (with the left-facing twins to add),
// and its quirks, a registration of its own for what the rows do not say
// (extra objects, contacts). Its sprite and sound rows are kept in its file
// and named in the list of rows, game/tables.cpp.
struct Family {
    std::string name;
    std::vector<Creature> creatures;
    std::vector<BodyRow> bodies;
    std::vector<rt::TimelineDef> timelines;
    std::vector<std::pair<std::string, std::string>> mirrors;  // (twin, base)
    std::function<void(rt::Registry&)> quirks;
};

// Drop lists shared by the deaths of the table (offsets from the dying creature).
std::vector<rt::Action> full_orb_spread(const std::string& pool = "", double pool_dy = 0);
std::vector<rt::Action> red_spread();
rt::Action death_firework(rt::EffectLayer layer = rt::EffectLayer::below);
rt::Action death_ellipse(rt::EffectLayer layer = rt::EffectLayer::below);

// ---- the table, from the family list (families.cpp)

const std::vector<Family>& families();
// Every creature row of every family, in the order of the list.
const std::vector<Creature>& creature_table();
// The row whose normal form is the named object.
const Creature& creature(std::string_view normal_object);
// Every body of the table: each creature's normal form, its stunned form, then
// the family's other bodies, family by family.
struct BodyOf {
    const std::string& object;
    const Body& body;
};
std::vector<BodyOf> bodies();

// ---- enemy strike boxes: what the hero takes from each (boxes.cpp)

struct EnemyBox {
    std::string object;
    double damage;
    bool blockable;                     // false: it hurts through the guard, and the hit ends the guard
    rt::Rgb block_spark;                // the guard's small firework
    bool spark_follows_facing = false;  // the spark shows on the side he faces, else on his right
    bool block_pushes_back = false;     // a block pushes the group left and turns him right
};
const std::vector<EnemyBox>& enemy_boxes();

}  // namespace enemies
