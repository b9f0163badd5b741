// Fairies and birds, the flyers that cross a room on their own from the
// moment they are made. A fairy (`pariro` flies right, its mirror `oarizo`
// left) strikes ahead of itself, below and then above, with the fairy box
// `enemyasar3o`, wraps around at the room's edges and falls into a stunned
// form that `fincharrrt` ends. Birds (`parandeo`, `parande2o`) have no attack
// and no stunned form, sting the hero lightly and die at once with a few
// orbs. Both lose health to the enemy boxes that they meet.
#include "data/moments.h"
#include "enemies/creature.h"
#include "runtime/world.h"

namespace enemies {

namespace {

using data::operator+;

// ---- sprites

// A fairy is drawn facing right; the mirrored fairy is the same picture
// turned. Birds face left, the way they fly.
// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name            frames  w    h   origin    collision box (l, t, r, b)
    {"paris",          8, 140, 140, 70, 70, 40, 25, 100, 115},
    {"parirodayers",   4, 140, 140, 70, 70, 40, 25, 100, 115},
    {"parandes",       4, 100, 80, 50, 40, 15, 20, 85, 60},
    {"parande2s",      4, 100, 80, 50, 40, 15, 20, 85, 60},
};
// clang-format on

constexpr int kFairyAlarm = 4;

// ---- rows

// Losses 1 / 3 / 3 / 3 with the fairies' wobble; the light box makes its own
// spark on a fairy, so the fairy makes none for it.
std::array<Hurt, kBoxKinds> fairy_hurts(bool light_spark) {
    std::array<Hurt, kBoxKinds> h = hurts({1, 3, 3, 3}, {-5, -15, -15, -5}, kFairyAlarm, 0);
    h[static_cast<size_t>(Box::light)].sparks = light_spark;
    return h;
}

Hurt enemy_box_hurt(double loss, rt::EffectSize spark, bool removes_box, double box_scale = 0) {
    Hurt h;
    h.loss = loss;
    h.rotation = -15;
    h.alarm = kFairyAlarm;
    h.spark = spark;
    h.removes_box = removes_box;
    h.box_scale = box_scale;
    return h;
}

// The mirrored fairy flies left and faces left; the other keeps the facing it
// was placed with.
Creature fairy_row(const char* object, const char* var, const char* stunned, const char* stunned_var, const char* loop,
                   double direction, int facing) {
    using rt::act::create;
    Creature c;
    c.normal.object = object;
    c.normal.sprite = "paris";
    c.normal.health_var = var;
    c.normal.health = 20;
    c.normal.anim_speed = 0.4;
    c.normal.hurt = fairy_hurts(false);
    // An enemy box stays and costs 32 at every step of contact.
    c.normal.other_hurts = {{"enemyasaro", enemy_box_hurt(32, rt::EffectSize::small, false)}};
    c.normal.body.sparks_light_box = true;
    c.attack = loop;
    c.attack_start = AttackStart::at_creation;
    c.marker_dx = 0;
    c.marker_dy = -111;
    c.stun_burst = false;
    c.stun_cries = 2;
    c.stun_removes = "enemyasar3o";

    c.stunned.object = stunned;
    c.stunned.sprite = "parirodayers";
    c.stunned.health_var = stunned_var;
    c.stunned.health = 20;
    c.stunned.anim_speed = 0.2;
    c.stunned.facing = facing != 0 ? facing : 1;
    c.stunned.hurt = fairy_hurts(false);
    c.stunned.other_hurts = {{"enemyasaro", enemy_box_hurt(21, rt::EffectSize::medium, true)}};
    c.stunned.body.sparks_light_box = true;
    c.stunned.death = {create("tikegosht3o", 0, 0), create("tikegosht1o", 0, 0), create("jadayere2o", 0, -111),
                       death_firework()};
    // The full orb spread, with a second remover right after the first orb.
    std::vector<rt::Action> spread = full_orb_spread();
    spread.insert(spread.begin() + 1, create("jadayere2o", 0, -111));
    c.stunned.death = c.stunned.death + spread;
    c.stunned.death = c.stunned.death + std::vector<rt::Action>{death_ellipse(), rt::act::destroy_all("enemyasar3o")};
    c.finisher = "fincharrrt";
    c.hooks.on_create = plain([direction, facing](rt::World&, rt::Instance& self) {
        self.set_motion(direction, 5);
        if (facing != 0) self.facing = facing;
    });
    c.hooks.on_finisher = [](rt::Registry& registry) -> Hook {
        return [cry = registry.sound("mon1")](rt::World& world, rt::Instance&) { world.play(cry); };
    };
    return c;
}

Creature bird_row(const char* object, const char* sprite, const char* var, double health, const char* sting_box,
                  double direction) {
    using rt::act::create;
    Creature c;
    c.normal.object = object;
    c.normal.sprite = sprite;
    c.normal.health_var = var;
    c.normal.health = health;
    c.normal.anim_speed = 0.6;
    c.normal.hurt = fairy_hurts(true);
    // Its box stays, costs 5 at every step and grows to twice its size.
    c.normal.other_hurts = {{sting_box, enemy_box_hurt(5, rt::EffectSize::medium, false, 2)}};
    c.normal.body.drain = {0.2, false, rt::EffectSize::small, false};
    c.normal.death = {create("sabzrob1o", 0, -100), create("redorb2o", 20, 20), create("redorb3o", -25, -25)};
    c.hooks.on_create = plain([direction](rt::World&, rt::Instance& self) { self.set_motion(direction, 5); });
    return c;
}

// ---- timelines

// `parrt`: a box ahead and below, a box ahead and above, then both gone. Its
// mirror `parlt` is the left-facing fairy's. The loop lasts 20 steps (the
// empty last moment only ends the pass), as long as the fairy's eight frames
// at 0.4, so its wand bursts in step with the boxes: below at frame 0, above
// at frame 2, and gathers again over the frames between.
constexpr int kBelowAt = 0, kAboveAt = 7, kClearAt = 13, kPassEnds = 19;

rt::TimelineDef parrt() {
    using namespace rt::act;
    return data::timeline("parrt", {
                                       {kBelowAt, {create("enemyasar3o", 70, 70)}},
                                       {kAboveAt, {create("enemyasar3o", 70, -70)}},
                                       {kClearAt, {destroy_all("enemyasar3o")}},
                                       {kPassEnds, {}},
                                   });
}

// ---- quirks

// Plays the cry three times at once, unless it is playing.
void cry(rt::World& world, rt::SoundId sound) {
    if (!world.playing(sound)) world.play(sound, 3);
}

void quirks(rt::Registry& registry) {
    const rt::SoundId sound = registry.sound("jighpari");
    const rt::SpriteId guarding = registry.sprite("defas");
    // A fairy turns a guarding hero to face the way it came from.
    for (const auto& [fairy, turn] : {std::pair{"pariro", -1}, std::pair{"oarizo", 1}}) {
        registry.on_contact(fairy, "saia1o",
                            [facing = turn, sound, guarding](rt::World& world, rt::Instance&, rt::Instance& hero) {
                                if (hero.sprite == guarding) hero.facing = facing;
                                cry(world, sound);
                            });
        registry.object(fairy).leave_room = [](rt::World& world, rt::Instance& self) { world.wrap(self, true, false); };
    }
    // Birds: a circle strike shoves them, the hero's touch makes them cry.
    const struct {
        const char* bird;
        double dx, dy;
        bool wraps_vertically;
    } birds[] = {{"parandeo", 10, 0, true}, {"parande2o", 0, -10, false}};
    for (const auto& b : birds) {
        const double dx = b.dx, dy = b.dy;
        registry.on_contact(b.bird, "dayerasaro",
                            [dx, dy](rt::World&, rt::Instance& self, rt::Instance&) { self.move_by(dx, dy); });
        registry.on_contact(b.bird, "saia1o",
                            [sound](rt::World& world, rt::Instance&, rt::Instance&) { cry(world, sound); });
        const bool vertical = b.wraps_vertically;
        registry.object(b.bird).leave_room = [vertical](rt::World& world, rt::Instance& self) {
            world.wrap(self, true, vertical);
        };
    }
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> fairies_sprites() { return kSprites; }

// ---- registration

Family fairies_family() {
    Family f;
    f.name = "fairies";
    f.creatures = {fairy_row("pariro", "jepr", "parirodayero", "jeprf", "parrt", rt::dir::right, 0),
                   fairy_row("oarizo", "jepz", "parizirdayero", "jepzf", "parlt", rt::dir::left, -1),
                   bird_row("parandeo", "parandes", "jepar", 7, "enemyasaro", rt::dir::down_left),
                   bird_row("parande2o", "parande2s", "jepar2", 3, "hazardo", rt::dir::left)};
    f.timelines = {parrt()};
    f.mirrors = {{"parlt", "parrt"}};
    f.quirks = quirks;
    return f;
}

}  // namespace enemies
