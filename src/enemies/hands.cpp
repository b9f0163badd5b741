// The giant hands, a creature of two phases. The first hand `das1o` waits for
// the alert (which it stops) and then sweeps again and again with a row of
// five boxes 100 to 500 px ahead while it spins and slides. Stunned
// (`dasday1o`), the circle strike runs the snake's finisher while the hand
// spins on its own (`daschedefat`); when its health runs out it does not die
// but rises as the second hand `das2o`, sweeping at once. The second hand's
// stunned form `dasday2o` has no health: its circle strike starts `findast`
// on the hand itself, which shatters it into three spinning pieces that
// settle as wreckage. `dasmojo` is a hand picture that the hero flings away.
#include <array>

#include "data/moments.h"
#include "enemies/creature.h"
#include "runtime/world.h"

namespace enemies {

namespace {

using data::operator+;

// ---- sprites

// A hand stands on a ground line 90 below its origin; its pieces spin about
// their centres.
// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name         frames  w    h   origin    collision box (l, t, r, b)
    {"dasists",     4, 300, 300, 150, 210, 90, 60, 210, 300},
    {"daszads",     4, 300, 300, 150, 210, 50, 130, 250, 300},
    {"dasday1s",    2, 500, 400, 250, 310, 0, 0, 500, 400},
    {"dasday2s",    4, 300, 300, 150, 210, 90, 90, 210, 300},
    {"dasmojs",     4, 300, 300, 150, 210, 90, 60, 210, 300},
    {"sardass",     1, 120, 120, 60, 60, 20, 40, 100, 80},
    {"dasdass",     1, 120, 120, 60, 60, 10, 10, 110, 110},
    {"dasdasbs",    1, 120, 120, 60, 60, 20, 30, 100, 90},
    {"sardas2s",    1, 120, 100, 60, 50, 20, 30, 100, 80},
    {"dasdas2s",    1, 120, 100, 60, 50, 10, 10, 110, 90},
    {"dasdas3s",    1, 120, 100, 60, 50, 20, 30, 100, 80},
};
// clang-format on

// ---- rows

Form hand_form(const char* object, const char* var, double health) {
    Form f;
    f.object = object;
    f.sprite = "dasists";
    f.health_var = var;
    f.health = health;
    f.anim_speed = 0.3;
    f.hurt = giant_hurts({1, 2, 2, 3});
    f.body.pushes_hero = HeroPush::while_visible;
    f.body.pushes_running_hero = true;
    f.body.blocks_dash = true;
    return f;
}

Creature first_hand() {
    using namespace rt::act;
    Creature c;
    c.normal = hand_form("das1o", "jed", 150);
    c.attack = "dashamlet";
    c.removes_alert = true;
    c.marker_dx = -80;
    c.marker_dy = -150;
    c.stun_removes = "enemyasaro";

    c.stunned = hand_form("dasday1o", "jedd", 150);
    c.stunned.sprite = "dasday1s";
    c.stunned.anim_speed = 0.2;
    // It keeps the reach of its stunned shape while it spins in the sweep's.
    c.stunned.mask = "dasday1s";
    c.stunned.body.pushes_running_hero = false;
    // A medium hit costs 2 without a wobble.
    Hurt& medium = c.stunned.hurt[static_cast<size_t>(Box::medium)];
    medium.rotation.reset();
    medium.alarm = 0;
    // It does not die: it rises as the second hand.
    c.stunned.death = {create("jadayere2o", c.marker_dx, c.marker_dy), create("das2o", 0, 0), death_firework(),
                       death_ellipse(), destroy_all("enemyasaro")};
    // The snake's finisher on the actor, and the hand spins by itself; the
    // stun marker stays until the hand rises again.
    c.finisher = "finchar2t";
    c.finisher_removes_marker = false;
    c.hooks.on_finisher = [](rt::Registry& registry) -> Hook {
        return [spin = registry.refer_timeline("daschedefat", "the first hand")](rt::World& world, rt::Instance& self) {
            world.start_timeline(self, spin);
        };
    };
    return c;
}

Creature second_hand() {
    Creature c;
    c.normal = hand_form("das2o", "jed2", 200);
    c.attack = "dashamlet";
    c.attack_start = AttackStart::at_creation;
    c.marker_dx = -80;
    c.marker_dy = -150;
    c.stun_removes = "enemyasaro";

    // No health: only its finisher ends it, and strikes touch it only while
    // it is seen.
    c.stunned = hand_form("dasday2o", "", 0);
    c.stunned.sprite = "dasday2s";
    c.stunned.anim_speed = 0.2;
    c.stunned.hurt_only_visible = true;
    c.stunned.body.pushes_hero = HeroPush::always;
    c.stunned.body.pushes_running_hero = false;
    c.finisher = "findast";
    c.finisher_on_self = true;
    return c;
}

// ---- timelines

// The spin: one rotation a moment, for the stunned hand and the pieces.
constexpr std::array<double, 33> kSpin = {80,  160, 240, 360, 400, 40,  80,  160, 240, 360, 0,
                                          80,  160, 240, 360, 0,   80,  160, 240, 320, 400, 0,
                                          100, 200, 300, 400, 0,   100, 200, 300, 400, 0,   100};
constexpr int kSpinSteps = 1;

// The sweep's rotation cycle, for its moments 1 to 29.
constexpr std::array<double, 6> kSweepCycle = {80, 160, 240, 320, 400, 0};

// `dashamlet`: a strike of five boxes in a row every other moment for 29
// moments, while the hand slides left (moment 4), holds (14) and slides back
// (24); then a last strike, a rest and a groan. Moments come 2 steps apart, so
// the rows flicker on and off two steps each and a guarding hero can see the
// rhythm; the slide back is spread over as many steps as the slide left (20
// at 15 a step), and the creep right at 1 a step (moments 30 to 31) as long as
// the creep left (0 to 4), so that a sweeping hand keeps its place.
constexpr int kSweepSteps = 2;
constexpr std::array<int, 6> kSlideBackSteps = {3, 3, 3, 3, 4, 4};  // moments 24 to 30
constexpr int kCreepSteps = 8;                                      // moments 0 to 4, and 30 to 31
constexpr int kRestSteps = 8;
// After a pass the hand lies at rest so long before its first groan: the
// window in which a careful hero walks in and strikes it.
constexpr int kBreatherSteps = 45;
// After the last groan the hand rests so long before it sweeps again: the
// groan is the warning of the next pass.
constexpr int kWarnSteps = 20;

int sweep_at(int moment) {
    int at = 0;
    for (int k = 1; k <= moment; ++k) {
        if (k >= 1 && k <= 4)
            at += kCreepSteps / 4;
        else if (k >= 25 && k <= 30)
            at += kSlideBackSteps[static_cast<size_t>(k - 25)];
        else if (k == 31)
            at += kCreepSteps;
        else if (k == 33)
            at += kBreatherSteps;
        else if (k >= 34)
            at += kRestSteps;
        else
            at += kSweepSteps;
    }
    return at;
}

data::Actions row() { return data::create_at("enemyasaro", {{-500, 0}, {-400, 0}, {-300, 0}, {-200, 0}, {-100, 0}}); }

rt::TimelineDef dashamlet() {
    using namespace rt::act;
    data::Moments m;
    m.push_back({0, data::Actions{data::sprite_only("daszads"), play("zarbsord"), motion(rt::dir::left, 1)} + row()});
    for (int k = 1; k <= 29; ++k) {
        data::Actions a;
        if (k % 2 == 0)
            a = row() + data::Actions{play("zarbsord")};
        else
            a = {destroy_all("enemyasaro")};
        a.push_back(rotation(kSweepCycle[static_cast<size_t>((k - 1) % 6)]));
        if (k == 4) a.push_back(motion(rt::dir::left, 15));
        if (k == 14) a.push_back(stop_motion());
        if (k == 24) a.push_back(motion(rt::dir::right, 15));
        m.push_back({sweep_at(k), std::move(a)});
    }
    m.push_back({sweep_at(30), {rotation(0), motion(rt::dir::right, 1)}});
    m.push_back({sweep_at(31), row() + data::Actions{play("zarbsord"), stop_motion()}});
    m.push_back({sweep_at(32), {destroy_all("enemyasaro"), data::sprite_only("dasists")}});
    m.push_back({sweep_at(33), {play("mon2", 2)}});
    m.push_back({sweep_at(34), {play("mon2")}});
    m.push_back({sweep_at(34) + kWarnSteps, {}});
    return data::timeline("dashamlet", std::move(m));
}

rt::TimelineDef daschedefat() {
    using namespace rt::act;
    data::Moments m = {{0, {data::sprite_only("daszads")}}};
    for (size_t i = 0; i < kSpin.size(); ++i) m.push_back({static_cast<int>(i + 1) * kSpinSteps, {rotation(kSpin[i])}});
    m.push_back({static_cast<int>(kSpin.size() + 1) * kSpinSteps, {rotation(0), data::sprite_only("dasists")}});
    return data::timeline("daschedefat", std::move(m));
}

rt::TimelineDef chrkht() {
    data::Moments m;
    for (size_t i = 0; i < kSpin.size(); ++i)
        m.push_back({static_cast<int>(i) * kSpinSteps, {rt::act::rotation(kSpin[i])}});
    return data::timeline("chrkht", std::move(m));
}

// ---- quirks

struct Piece {
    const char* object;
    const char* sprite;
    int settle_steps;
    const char* settled;
    const char* settled_sprite;
};
constexpr std::array<Piece, 3> kPieces = {{
    {"sardaso", "sardass", 45, "sardas2o", "sardas2s"},
    {"dasdaso", "dasdass", 52, "dasdas2o", "dasdas2s"},
    {"dasdasbo", "dasdasbs", 66, "dasdas3o", "dasdas3s"},
}};

void quirks(rt::Registry& registry) {
    for (const Piece& p : kPieces) {
        rt::ObjectKind& piece = registry.define(p.object);
        piece.sprite = registry.sprite(p.sprite);
        const int steps = p.settle_steps;
        piece.create = [steps, turn = registry.refer_timeline("chrkht", p.object)](rt::World& world,
                                                                                   rt::Instance& self) {
            world.start_timeline(self, turn, true);
            self.alarm[0] = steps;
        };
        const rt::ObjectId settled = registry.object_id(p.settled);
        piece.alarm[0] = [settled](rt::World& world, rt::Instance& self) {
            world.create(settled, self.x, self.y);
            world.destroy(self);
        };
        registry.define(p.settled).sprite = registry.sprite(p.settled_sprite);
    }
    registry.object("dasdas2o").create = [](rt::World&, rt::Instance& self) { self.rotation = 270; };

    // The hand picture flies off at the hero's touch and, once out of the
    // room, waits unseen at its place.
    rt::ObjectKind& picture = registry.define("dasmojo");
    picture.sprite = registry.sprite("dasmojs");
    picture.create = [](rt::World&, rt::Instance& self) { self.anim_speed = 0.2; };
    picture.leave_room = [](rt::World&, rt::Instance& self) {
        self.visible = false;
        self.stop();
        self.return_to_start();
    };
}

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> hands_sprites() { return kSprites; }

// ---- registration

Family hands_family() {
    Family f;
    f.name = "hands";
    f.creatures = {first_hand(), second_hand()};
    f.timelines = {dashamlet(), daschedefat(), chrkht()};
    f.quirks = quirks;
    return f;
}

}  // namespace enemies
