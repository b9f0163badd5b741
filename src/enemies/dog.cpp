// The dog `sago`: a ground creature that lunges at the hero with three bites
// of two boxes each and trots back, growling while the hero is near. A
// guarding hero shoves it back, and it shoves a running hero's group. Its
// stunned form `sagdayero` has no health and lets the fireball fly through:
// only its finisher `sagfint` ends it, throwing it to become `sagleho`. In
// order: sprites and sounds, rows, timelines, quirks, the family record.
#include <algorithm>
#include <cmath>

#include "data/moments.h"
#include "data/names.h"
#include "enemies/creature.h"
#include "runtime/world.h"

namespace enemies {

namespace {

using data::operator+;

// ---- sprites and sounds

// The dog stands 60 below its origin on the ground line.
// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name          frames  w    h   origin    collision box (l, t, r, b)
    {"sags",        6, 240, 160, 120, 100, 40, 40, 200, 160},   // standing
    {"sagrams",     6, 240, 160, 120, 100, 40, 40, 200, 160},   // the lunge
    {"sagrahs",     6, 240, 160, 120, 100, 40, 40, 200, 160},   // trotting back
    {"sagdayers",   4, 240, 160, 120, 100, 40, 40, 200, 160},   // stunned, on its side
    {"saglehs",     4, 240, 120, 120, 70, 30, 30, 210, 120},    // the thrown body, 50 above the ground
};
// clang-format on

using rt::kRed;

// ---- rows

constexpr double kMarkerDx = -50, kMarkerDy = -75;
// The growl sounds while the gap between the hero's box and the dog's is at most this.
constexpr double kGrowlReach = 500;

// The gap between two instances' boxes: 0 when they overlap.
double box_gap(const rt::Instance& a, const rt::Instance& b) {
    const rt::Box p = rt::collision_box(a), q = rt::collision_box(b);
    if (p.empty || q.empty) return rt::distance_between(a.x, a.y, b.x, b.y);
    const double dx = std::max({0.0, q.left - p.right, p.left - q.right});
    const double dy = std::max({0.0, q.top - p.bottom, p.top - q.bottom});
    return std::hypot(dx, dy);
}

Hook growl_near_hero(rt::Registry& registry) {
    return [hero_id = registry.object_id(data::kHero), growl = registry.sound("saghar")](rt::World& world,
                                                                                         rt::Instance& self) {
        const rt::Instance* hero = world.first(hero_id);
        if (hero && box_gap(self, *hero) <= kGrowlReach && !world.playing(growl)) world.play(growl);
    };
}

Creature dog() {
    Creature c;
    c.normal.object = "sago";
    c.normal.sprite = "sags";
    c.normal.health_var = "jesag";
    c.normal.health = 40;
    c.normal.anim_speed = 0.4;
    c.normal.hurt = hurts({1, 2, 2, 4}, {5, -5, -5, -5}, 4, 50);
    c.normal.body = {.pushes_hero = HeroPush::while_visible, .pushes_running_hero = true, .shoved_by_guard = true};
    c.normal.destroyed_outside_room = true;
    c.attack = "hamlesagt";
    c.marker_dx = kMarkerDx;
    c.marker_dy = kMarkerDy;

    c.stunned.object = "sagdayero";
    c.stunned.sprite = "sagdayers";
    c.stunned.anim_speed = 0.2;
    c.stunned.hurt = hurts({0, 0, 0, 0}, {-5, -15, -15, 0}, 4, 0);
    c.stunned.hurt[static_cast<size_t>(Box::fireball)].reacts = false;  // the fireball flies through
    c.stunned.body = {.pushes_hero = HeroPush::while_visible};
    c.finisher = "sagfint";
    c.hooks.on_step = growl_near_hero;
    return c;
}

// ---- timelines

// `hamlesagt`: a lunge of 14 steps at 15 whose first bite comes 10 steps
// after its bark, so that it can be seen and heard in time, three bites on
// the way, a shake of the head, a short spring back (3 steps at 10), and the
// trot that clears the bites' boxes, so that none outlives the lunge by more
// than a few steps. The trot (60 steps at 3) and the spring make up the
// lunge, so the dog keeps its ground; then a rest.
constexpr int kLunge = 0, kBite1 = 10, kBite2 = 12, kBite3 = 14, kTurn = 16, kTrot = 19, kHalt = 79, kRest = 90;

rt::TimelineDef hamlesagt() {
    using namespace rt::act;
    const data::Actions bite = data::create_at("enemyasaro", {{-100, 0}, {-100, 0}});
    return data::timeline(
        "hamlesagt", {
                         {kLunge, {motion(rt::dir::left, 15), play("marseda"), sprite("sagrams", -1, 0.3)}},
                         {kBite1, bite},
                         {kBite2, bite},
                         {kBite3, data::Actions{sprite("sags", -1, 0.6), stop_motion()} + bite},
                         {kTurn, {motion(rt::dir::right, 10)}},
                         {kTrot, {sprite("sagrahs", -1, 0.2), motion(rt::dir::right, 3), destroy_all("enemyasaro")}},
                         {kHalt, {sprite("sags", -1, 0.3), stop_motion()}},
                         {kRest, {}},
                     });
}

// ---- quirks

// The body that the finisher leaves: a splash of red and the dog's remains.
void quirks(rt::Registry& registry) {
    rt::ObjectKind& body = registry.define("sagleho");
    body.sprite = registry.sprite("saglehs");
    body.create = [remains = registry.object_id("sarsago")](rt::World& world, rt::Instance& self) {
        self.anim_speed = 0.2;
        world.effect(rt::EffectKind::cloud, rt::EffectSize::medium, rt::EffectLayer::below, self.x, self.y, kRed);
        world.create(remains, self.x, self.y);
        world.effect(rt::EffectKind::firework, rt::EffectSize::small, rt::EffectLayer::below, self.x, self.y, kRed);
    };
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> dog_sprites() { return kSprites; }

// ---- the family

Family dog_family() {
    Family f;
    f.name = "dog";
    f.creatures = {dog()};
    f.timelines = {hamlesagt()};
    f.quirks = quirks;
    return f;
}

}  // namespace enemies
