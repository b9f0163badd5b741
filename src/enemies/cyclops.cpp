// The cyclops `cyo`: a heavy creature that stands its ground and, once the
// alert reaches it (and stops at it), smashes the ground ahead in a loop: five
// boxes 200 to 300 px ahead, a grey dust cloud and a shake of the screen,
// `larz2t`. Its stunned form `cydayero` cannot be struck to death inside its
// finisher; beaten to death outside one it dies with a shake and four red
// orbs. The fallen body `cydead`, which the finisher throws, lies where the
// ground `groundo` first holds it. In order: sprites and sounds, rows,
// timelines, quirks, the family record.
#include "data/moments.h"
#include "data/names.h"
#include "enemies/creature.h"
#include "runtime/world.h"

namespace enemies {

namespace {

using data::operator+;

// ---- sprites and sounds

// The giant stands 130 below its origin on the ground line and reaches some
// 300 above it; its club lands 250 ahead.
// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name          frames  w    h   origin    collision box (l, t, r, b)
    {"cycs",        4, 520, 480, 340, 350, 270, 160, 410, 480},   // standing
    {"cyups",       4, 520, 480, 340, 350, 270, 160, 410, 480},   // raising the club
    {"cycobs",      4, 520, 480, 340, 350, 270, 160, 410, 480},   // the smash
    {"cydayeros",   4, 520, 480, 340, 350, 270, 160, 410, 480},   // stunned, on one knee
    {"cydeads",     3, 520, 480, 340, 350, 270, 220, 410, 416},   // the thrown body, slack
    // The fallen body's shape whatever picture the finisher gives it: as low
    // as a body lying on the ground, under the hero's feet, so that wherever
    // it lands it does not bar his way on.
    {"cydeadmasks", 1, 520, 480, 340, 350, 270, 300, 410, 416},
    // Its blood, made 80 to 100 below the body where it lies, which is about
    // the ground line: the pool is drawn about its origin.
    {"khonzamincys", 1, 160, 60, 80, 30, 0, 0, 160, 60},
};
// clang-format on

using rt::kGrey;
using rt::kRed;

// ---- rows

constexpr double kMarkerDx = -25, kMarkerDy = -172;
// The stunned form's health while its finisher runs: no box can take it below zero.
constexpr double kFinisherHealth = 1000;

// The shake, wherever it is started: its markers are placed in the room, not
// from the instance that runs it.
rt::Action shake_on(const char* object) { return rt::act::start_timeline(object, "larz2t"); }

// Struck to death outside its finisher: a cry, a shake, a burst of red and
// four red orbs, and no body.
std::vector<rt::Action> stunned_death() {
    using rt::EffectKind, rt::EffectSize;
    using rt::act::create;
    auto firework = [](EffectSize size, double dy) {
        return data::effect_below(EffectKind::firework, size, 0, dy, kRed);
    };
    auto cloud = [](EffectSize size, double dy) { return data::effect_below(EffectKind::cloud, size, 0, dy, kRed); };
    return data::join({
        {rt::act::play("mon2", 2), rt::act::play("boom", 2), create("jadayere2o", kMarkerDx, kMarkerDy)},
        // The portrait frame runs the shake where a room has one; without it the
        // view would not shake at all, so the zoom controller runs it instead.
        {shake_on("jakhono"), rt::act::if_none("jakhono", {shake_on("zoomo")})},
        firework(EffectSize::large, 100),
        firework(EffectSize::medium, -100),
        firework(EffectSize::medium, 70),
        firework(EffectSize::large, -70),
        firework(EffectSize::medium, -50),
        firework(EffectSize::medium, 50),
        firework(EffectSize::medium, 0),
        {create("redorbo", 0, 0), create("redorb2o", 20, 20), create("redorb3o", -25, -25),
         create("redorb2o", 25, -25)},
        firework(EffectSize::medium, 0),
        cloud(EffectSize::medium, 0),
        cloud(EffectSize::small, -50),
        cloud(EffectSize::medium, 50),
        cloud(EffectSize::small, -50),
    });
}

Creature cyclops() {
    Creature c;
    c.normal.object = "cyo";
    c.normal.sprite = "cycs";
    c.normal.health_var = "jec";
    c.normal.health = 100;
    c.normal.anim_speed = 0.3;
    c.normal.hurt = giant_hurts({1, 2, 2, 3});
    c.normal.body = {.pushes_hero = HeroPush::always, .blocks_dash = true};
    c.attack = "cyzarbt";
    c.removes_alert = true;
    c.marker_dx = kMarkerDx;
    c.marker_dy = kMarkerDy;
    c.stun_removes = "enemyasaro";

    c.stunned.object = "cydayero";
    c.stunned.sprite = "cydayeros";
    c.stunned.health_var = "jecd";
    c.stunned.health = 50;
    c.stunned.anim_speed = 0.2;
    c.stunned.hurt = giant_hurts({1, 2, 2, 2});
    c.stunned.body = {.pushes_hero = HeroPush::while_visible, .blocks_dash = true};
    c.stunned.death = stunned_death();
    c.finisher = "cyfinishert";
    c.hooks.on_finisher = plain([](rt::World&, rt::Instance& self) { self.var("jecd") = kFinisherHealth; });
    return c;
}

// ---- timelines

// `cyzarbt`: a roar, the club raised slowly, the smash, the boxes cleared, the
// giant upright again, and a rest, the window to strike him. One loop lasts
// longer than a whole shake (11 steps), so shakes never overlap; the boxes
// stand for 6 steps after the smash; the roar warns 30 steps ahead.
constexpr int kRoar = 0, kRaise = 14, kSmash = 30, kClear = 36, kUpright = 46, kRest = 75;

rt::TimelineDef cyzarbt() {
    using namespace rt::act;
    using rt::EffectKind, rt::EffectSize;
    const double dust_dx = -250, dust_dy = 130;
    return data::timeline(
        "cyzarbt",
        {
            {kRoar, {play("cyseda", 2)}},
            {kRaise, {sprite("cyups", -1, 0.2)}},
            {kSmash,
             data::join({
                 {data::sprite_only("cycobs"), shake_on("zoomo"), play("boom", 2), play("zrb2", 2)},
                 data::effect_below(EffectKind::cloud, EffectSize::medium, dust_dx, dust_dy, kGrey),
                 data::effect_below(EffectKind::cloud, EffectSize::medium, dust_dx, dust_dy, kGrey),
                 data::effect_below(EffectKind::smokeup, EffectSize::medium, dust_dx, dust_dy, kGrey),
                 data::effect_below(EffectKind::firework, EffectSize::medium, dust_dx, dust_dy, kGrey),
                 data::create_at("enemyasaro", {{-250, 110}, {-280, 110}, {-300, 110}, {-200, 110}, {-220, 110}}),
             })},
            {kClear, {destroy_all("enemyasaro")}},
            {kUpright, {sprite("cycs", -1, 0.3)}},
            {kRest, {}},
        });
}

// `larz2t`: five zoom-ins alternating with five zoom-outs, one step each, so
// the view jumps by a tenth of its size and back.
constexpr int kShakePhase = 1;

rt::TimelineDef larz2t() {
    using rt::act::destroy_all;
    const rt::Action in = data::create_in_room("zominsario", data::kZoomX, data::kZoomY);
    const rt::Action out = data::create_in_room("zoomoutsario", data::kZoomX, data::kZoomY);
    std::vector<data::Actions> m = {{in}};
    for (int i = 1; i <= 9; ++i)
        m.push_back(i % 2 ? data::Actions{out, destroy_all("zominsario")}
                          : data::Actions{in, destroy_all("zoomoutsario")});
    m.push_back({destroy_all("zoomoutsario")});
    return data::timeline("larz2t", data::every(kShakePhase, std::move(m)));
}

// ---- quirks

// The fallen body: it falls as the finisher throws it, and the ground holds it
// lying at -95 degrees where it first touches.
constexpr double kLyingRotation = -95;
constexpr int kFallenFrame = 2;

void quirks(rt::Registry& registry) {
    registry.define("khonzamincyo").sprite = registry.sprite("khonzamincys");
    rt::ObjectKind& body = registry.object("cydead");
    body.sprite = registry.sprite("cydeads");
    body.create = [lying = registry.sprite("cydeadmasks")](rt::World&, rt::Instance& self) {
        self.anim_speed = 0;
        self.frame = kFallenFrame;
        self.mask = lying;
    };
    body.leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };
    registry.on_contact("cydead", "groundo", [](rt::World&, rt::Instance& self, rt::Instance&) {
        self.return_to_previous();
        if (self.rotation != kLyingRotation) self.rotation = kLyingRotation;
    });
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> cyclops_sprites() { return kSprites; }

// ---- the family

Family cyclops_family() {
    Family f;
    f.name = "cyclops";
    f.creatures = {cyclops()};
    f.bodies = {{"cydead", {.pushes_hero = HeroPush::always, .blocks_dash = true}}};
    f.timelines = {cyzarbt(), larz2t()};
    f.quirks = quirks;
    return f;
}

}  // namespace enemies
