// Flies: three kinds that buzz with `bee`, have no stunned form and die at
// once with a red spread of orbs. The patrolling fly `magas1o` waits until a
// path marker sends it round a path of the room, stings the hero at every
// touch and flies faster with every hit; the attacking fly `magashamleo`
// waits for the alert and then lunges in a loop; the swarm fly `magasrizgoo`
// crosses the room and dies at the first strike, making every box of that
// strike's kind four times larger, so that one strike can sweep a swarm.
#include <algorithm>
#include <cmath>

#include "data/moments.h"
#include "data/names.h"
#include "enemies/creature.h"
#include "runtime/world.h"

namespace enemies {

namespace {

using data::operator+;

// ---- sprites

// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name            frames  w    h   origin    collision box (l, t, r, b)
    {"magass",         8, 120, 100, 60, 50, 25, 20, 95, 80},
    {"magashamles",    8, 150, 120, 75, 60, 25, 20, 125, 100},
    {"magasrizgos",    4, 40, 30, 20, 15, 5, 5, 35, 25},
};
// clang-format on

using rt::kRed;
constexpr double kBuzzReach = 500;  // the gap between the fly's box and the hero's
constexpr double kPathSpeed = 6;
constexpr double kHitSpeedUp = 0.5;
constexpr double kSwarmScale = 4;

// ---- rows

std::vector<rt::Action> fly_death(bool attacking) {
    using namespace rt::act;
    std::vector<rt::Action> out;
    if (attacking) out.push_back(destroy_all("enemyasaro"));
    out.push_back(stop_sound("bee"));
    if (attacking) out.push_back(death_firework(rt::EffectLayer::above));
    out.push_back(create("magasmargo", -30, 0));
    out.push_back(create("tikegosht1o", 0, 0));
    if (attacking)
        out.push_back(create("khonzamin2o", 0, 120));
    else
        out.push_back(death_firework(rt::EffectLayer::above));
    out = out + red_spread();
    out.push_back(death_ellipse(rt::EffectLayer::above));
    return out;
}

// Buzzes while the hero is near, unless the buzz is playing.
Hook buzz_near_hero(rt::Registry& registry) {
    return
        [hero_id = registry.object_id(data::kHero), bee = registry.sound("bee")](rt::World& world, rt::Instance& self) {
            if (!self.alive) return;  // the fly that has just died stays silent
            const rt::Instance* hero = world.first(hero_id);
            if (!hero || world.playing(bee)) return;
            const rt::Box a = rt::collision_box(self), b = rt::collision_box(*hero);
            if (a.empty || b.empty) return;
            const double gap_x = std::max({0.0, a.left - b.right, b.left - a.right});
            const double gap_y = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
            if (std::hypot(gap_x, gap_y) <= kBuzzReach) world.play(bee);
        };
}

Creature patrolling_fly() {
    Creature c;
    c.normal.object = "magas1o";
    c.normal.sprite = "magass";
    c.normal.health_var = "je1";
    c.normal.health = 30;
    c.normal.anim_speed = 0.8;
    // A hit's rotation stays until the hero's touch resets it.
    c.normal.hurt = hurts({1, 2, 2, 4}, {-50, 50, 50, 15}, 0, 50);
    c.normal.death = fly_death(false);
    c.normal.body.drain = {1, true, rt::EffectSize::medium, true};
    c.hooks.on_step = buzz_near_hero;
    // Every hit makes it faster along its path; the light and medium strikes
    // also turn it the way the hero faces.
    for (int k = 0; k < kBoxKinds; ++k) {
        const bool turns = k == static_cast<int>(Box::light) || k == static_cast<int>(Box::medium);
        c.normal.hurt[static_cast<size_t>(k)].then = [turns](rt::Registry& registry) -> Hook {
            return [turns, hero_id = registry.object_id(data::kHero)](rt::World& world, rt::Instance& self) {
                self.rest().path_rate += kHitSpeedUp;
                if (!turns) return;
                if (const rt::Instance* hero = world.first(hero_id)) self.facing = hero->facing < 0 ? -1 : 1;
            };
        };
    }
    return c;
}

Creature attacking_fly() {
    Creature c;
    c.normal.object = "magashamleo";
    c.normal.sprite = "magashamles";
    c.normal.health_var = "je2";
    c.normal.health = 30;
    c.normal.anim_speed = 0.8;
    // Its rotation stays until the next lunge resets it.
    c.normal.hurt = hurts({1, 2, 2, 4}, {55, -55, -55, -15}, 0, 50);
    c.normal.death = fly_death(true);
    c.normal.body.pushes_hero = HeroPush::while_visible;
    c.normal.body.pushes_running_hero = true;
    c.normal.body.shoved_by_guard = true;
    c.normal.body.blocks_dash = true;
    c.attack = "hamlet";
    c.hooks.on_step = buzz_near_hero;
    return c;
}

// ---- timelines

// `hamlet`: a dive to the left, a sting that leaves one box, a slow drift
// back. As the snake's lunge: the dive, with its buzz, runs 10 steps before
// the sting; the sting is held 4 steps, the recoil (4 steps at 10) ends in
// the drift that clears the box, and the two (the drift 70 steps at 3) make
// up the dive (10 at 25), so the fly stays where it hovers; then a rest.
constexpr int kDart = 0, kSting = 10, kBack = 14, kDrift = 18, kHalt = 88, kRest = 92;

rt::TimelineDef hamlet() {
    using namespace rt::act;
    return data::timeline("hamlet", {
                                        {kDart, {motion(rt::dir::left, 25), play("mon1"), rotation(0)}},
                                        {kSting, {stop_motion(), create("enemyasaro", -70, 0)}},
                                        {kBack, {motion(rt::dir::right, 10)}},
                                        {kDrift, {motion(rt::dir::right, 3), destroy_all("enemyasaro")}},
                                        {kHalt, {stop_motion()}},
                                        {kRest, {}},
                                    });
}

// ---- quirks

// The swarm fly dies at any strike's touch, and the strike grows: every box of
// the kind named (the earth box grows the medium boxes) is made four times
// its size. It never removes a box.
void swarm_dies(rt::World& world, rt::Instance& self, rt::ObjectId grows, rt::SoundId cry) {
    if (grows >= 0) world.each(grows, [](rt::Instance& box) { box.xscale = box.yscale = kSwarmScale; });
    world.effect(rt::EffectKind::firework, rt::EffectSize::small, rt::EffectLayer::above, self.x, self.y, kRed);
    world.play(cry);
    world.destroy(self);
}

void quirks(rt::Registry& registry) {
    // The patrolling fly: path markers send it round, the hero's touch sets
    // its wobble, tint markers colour it.
    const struct {
        const char* marker;
        const char* path;
    } paths[] = {{"trigger1o", "magaspathb"}, {"test3o", "magaspatha"}};
    for (const auto& p : paths) {
        const rt::PathId path = registry.refer_path(p.path, "the patrolling fly");
        registry.on_contact("magas1o", p.marker, [path](rt::World& world, rt::Instance& self, rt::Instance& marker) {
            world.start_path(self, path, kPathSpeed);
            world.destroy(marker);
        });
    }
    registry.on_contact("magas1o", "saia1o", [](rt::World&, rt::Instance& self, rt::Instance&) {
        self.rotation = -5;
        self.alarm[0] = 4;
    });
    const struct {
        const char* fly;
        const char* marker;
        rt::Rgb tint;
    } tints[] = {{"magas1o", "trigger6o", {255, 160, 64}},
                 {"magas1o", "trigger7o", {255, 255, 0}},
                 {"magashamleo", "trigger6o", {255, 255, 0}},
                 {"magashamleo", "trigger7o", {128, 0, 128}}};
    for (const auto& t : tints) {
        const rt::Rgb tint = t.tint;
        registry.on_contact(t.fly, t.marker, [tint](rt::World& world, rt::Instance& self, rt::Instance& marker) {
            self.tint = tint;
            world.destroy(marker);
        });
    }
    registry.object("magashamleo").leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };

    // The swarm fly.
    rt::ObjectKind& swarm = registry.object("magasrizgoo");
    swarm.sprite = registry.sprite("magasrizgos");
    swarm.create = [](rt::World&, rt::Instance& self) {
        self.anim_speed = 0.9;
        self.set_motion(rt::dir::left, 10);
    };
    swarm.leave_room = [](rt::World& world, rt::Instance& self) { world.wrap(self, true, false); };
    const std::pair<const char*, const char*> grows[] = {{"chaosasaro", "chaosasaro"},
                                                         {"chaosasar2o", "chaosasar2o"},
                                                         {"chaosasar3o", "chaosasar2o"},
                                                         {"chaoso", nullptr}};
    const rt::SoundId cry = registry.sound("zarb1");
    for (const auto& [box, grown] : grows) {
        const rt::ObjectId g = grown ? registry.object_id(grown) : -1;
        registry.on_contact("magasrizgoo", box, [g, cry](rt::World& world, rt::Instance& self, rt::Instance&) {
            swarm_dies(world, self, g, cry);
        });
    }
}

BodyRow swarm_body() {
    BodyRow row;
    row.object = "magasrizgoo";
    row.body.drain = {0.1, false, rt::EffectSize::small, false};
    row.body.hum = "bee";
    return row;
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> flies_sprites() { return kSprites; }

// ---- registration

Family flies_family() {
    Family f;
    f.name = "flies";
    f.creatures = {patrolling_fly(), attacking_fly()};
    f.bodies = {swarm_body()};
    f.timelines = {hamlet()};
    f.quirks = quirks;
    return f;
}

}  // namespace enemies
