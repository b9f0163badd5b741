// Chests: the circle strike on a chest's trigger hides the hero while his
// figure opens every chest of the trigger's kind, and green (health) or blue
// (magic) orbs pour out one a moment. A refilling trigger also starts its
// indicator's refill, which some seconds later closes the chest again, shows
// the indicator and makes a new trigger at its fixed place in the room.
#include <array>
#include <string>

#include "data/moments.h"
#include "data/names.h"
#include "finishers/finisher.h"
#include "props/props.h"
#include "runtime/world.h"

namespace props {

namespace {

using data::Actions;
using data::operator+;

// A chest stands on a ground line 60 below its origin. Its trigger is an
// unseen box over it that the circle strike reaches; the indicator floats
// above it. The hero's figure stands where he stood.
// clang-format off
const rt::SpriteRows kSprites("chests", {
    // name            frames  w    h   origin    collision box (l, t, r, b)
    {"jabes",          2, 160, 120, 80, 60, 10, 20, 150, 120},
    {"jabe2s",         2, 160, 120, 80, 60, 10, 20, 150, 120},
    {"chesttriggers",  1, 160, 160, 80, 80, 0, 0, 160, 160},
    {"cheshkhons",     4, 60, 60, 30, 30, 0, 0, 60, 60},
    {"cheshjados",     4, 60, 60, 30, 30, 0, 0, 60, 60},
    {"sajabs",         1, 240, 240, 120, 160, 95, 60, 145, 240},
    {"sajab2s",        8, 240, 240, 120, 160, 95, 60, 145, 240},
});
// clang-format on

using rt::kBlue;
using rt::kCyan;
using rt::kGreen;

// The two chests: the chest, its opening, its indicator with its refill, and
// where the refill makes the new trigger (a room position).
struct Chest {
    const char* object;
    const char* opening;
    const char* indicator;
    const char* refill;
    const char* refilling_trigger;
    double trigger_x, trigger_y;
};
constexpr Chest kHealth = {"jabeo", "tkhont", "cheshkhono", "tkhonjadotkk", "jakhobamal2o", 4582, 512};
constexpr Chest kMagic = {"jabe2o", "tjadot", "cheshjadoo", "tkhonjadotjj", "jajadoamal2o", 4758, 507};

struct Trigger {
    const char* object;
    const Chest* chest;
    bool refills;
};
constexpr std::array<Trigger, 4> kTriggers = {{
    {"jakhonamalo", &kHealth, false},
    {"jakhobamal2o", &kHealth, true},
    {"jajadoamalo", &kMagic, false},
    {"jajadoamal2o", &kMagic, true},
}};

// A trigger as one registry keeps it, with the ids of what its opening names.
struct Opening {
    explicit Opening(rt::Registry& r, const Trigger& t)
        : group{r.object_id(data::kHero), r.object_id(data::kLeftFollower), r.object_id(data::kRightFollower)},
          camera(r.object_id(data::kCamera)),
          stop(r.object_id("stopsaiao")),
          chest(r.object_id(t.chest->object)),
          indicator(r.object_id(t.chest->indicator)),
          opening(r.refer_timeline(t.chest->opening, t.object)),
          refill(t.refills ? r.refer_timeline(t.chest->refill, t.object) : rt::kNoTimeline) {}
    std::array<rt::ObjectId, 3> group;  // the hero first
    rt::ObjectId camera, stop, chest, indicator;
    rt::TimelineId opening, refill;  // refill: kNoTimeline for a trigger that does not refill
};

void open(rt::World& world, rt::Instance& trigger, rt::Instance& box, const Opening& o) {
    for (const rt::ObjectId member : o.group) world.each(member, [](rt::Instance& i) { i.set_vx(0); });
    world.each(o.camera, [](rt::Instance& i) { i.set_vx(16); });
    if (const rt::Instance* hero = world.first(o.group[0])) world.create(o.stop, hero->x, hero->y);
    world.set_visible(o.group[0], false);
    world.start_timeline_on(o.chest, o.opening);
    if (o.refill != rt::kNoTimeline) world.start_timeline_on(o.indicator, o.refill);
    world.destroy(box);
    world.destroy(trigger);
}

// The hero's collision shape, taken from a sprite.
rt::Action hero_mask(const char* sprite) {
    return rt::act::call_with([sprite](rt::Registry& registry) -> rt::Action::Fn {
        return [hero = registry.object_id(data::kHero), id = registry.sprite(sprite)](
                   rt::World& world, rt::Instance&, int) { world.each(hero, [id](rt::Instance& h) { h.mask = id; }); };
    });
}

// Actions at every instance of a chest, as that chest.
rt::Action at_every(const char* object, Actions actions) { return rt::act::as_each(object, std::move(actions)); }

rt::Action smoke(rt::EffectKind kind, rt::EffectSize size, rt::Rgb colour) {
    return rt::act::effect(kind, size, rt::EffectLayer::below, 0, 0, colour);
}

// Opening spacing: the figure reaches the lid while the hero's circle strike
// ends (the hiding moments fall at and after offset 6, when its buttons come
// back), then the orbs pour one every 3 steps.
constexpr std::array<int, 14> kOpeningAt = {0, 6, 7, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39};

struct OrbAt {
    const char* object;
    double dx, dy;
};

rt::TimelineDef opening(const Chest& chest, const std::array<std::vector<OrbAt>, 14>& orbs) {
    using namespace rt::act;
    std::array<Actions, 14> m = {};
    m[0] = {create("sajabo", 0, 0), play("sandogh")};
    m[1] = finishers::hide_combat_buttons();
    m[2] = finishers::hide_combat_buttons();
    m[3] = {hero_mask("chaosasars")};
    m[4] = {at_every("sajabo", {data::sprite_only("sajab2s")}), frame(1)};
    m[9] = Actions{destroy_all("sajabo")} + finishers::closing(false);
    m[13] = {hero_mask("saiaists"), hide(chest.indicator)};
    data::Moments out;
    for (size_t i = 0; i < m.size(); ++i) {
        Actions a = m[i];
        for (const OrbAt& orb : orbs[i]) a.push_back(create(orb.object, orb.dx, orb.dy));
        out.push_back({kOpeningAt[i], std::move(a)});
    }
    return data::timeline(chest.opening, std::move(out));
}

rt::TimelineDef tkhont() {
    return opening(kHealth, {{{},
                              {},
                              {},
                              {},
                              {{"sabzrob1o", 0, -50}},
                              {{"sabzrob3o", -2, -60}},
                              {{"sabzrob2o", 5, -70}},
                              {{"sabzrob3o", 4, -80}},
                              {{"sabzrob1o", -5, -90}},
                              {{"sabzrob2o", -6, -95}},
                              {{"sabzrob1o", 7, -100}},
                              {{"sabzrob3o", -4, -100}},
                              {{"sabzrob2o", -10, -100}},
                              {{"sabzrob3o", -4, -100}}}});
}

rt::TimelineDef tjadot() {
    return opening(kMagic, {{{},
                             {},
                             {},
                             {},
                             {{"abirob1o", 0, -50}},
                             {{"abirob3o", -2, -60}},
                             {{"abirob2o", 5, -70}},
                             {{"abirob3o", 4, -80}},
                             {{"abirob1o", -5, -90}},
                             {{"abirob2o", -6, -95}},
                             {{"abirob1o", 7, -100}},
                             {{"abirob3o", -4, -100}},
                             {{"abirob2o", -10, -100}, {"abirob2o", 100, -100}},
                             {{"abirob3o", -4, -100}}}});
}

// Refill spacing: about six seconds after the opening began, well after its
// last moment (39), so the re-armed chest shows its indicator; then the smoke
// rises every 4 steps.
constexpr int kRefillAt = 180, kRefillSmokeSteps = 4;

rt::Action new_trigger(const Chest& chest) {
    return rt::act::create_absolute(chest.refilling_trigger, chest.trigger_x, chest.trigger_y);
}

rt::TimelineDef tkhonjadotkk() {
    using namespace rt::act;
    using S = rt::EffectSize;
    using K = rt::EffectKind;
    data::Moments m = {{kRefillAt,
                        {at_every("jabeo", {smoke(K::smokeup, S::large, kGreen)}), new_trigger(kHealth), show(""),
                         at_every("jabeo", {frame(0), smoke(K::smokeup, S::medium, kGreen),
                                            smoke(K::cloud, S::medium, kCyan), smoke(K::cloud, S::large, kGreen)}),
                         play("level", 2)}}};
    const S sizes[] = {S::medium, S::medium, S::medium, S::large, S::large, S::medium, S::large, S::large};
    for (size_t i = 0; i < std::size(sizes); ++i)
        m.push_back({kRefillAt + static_cast<int>(i + 1) * kRefillSmokeSteps,
                     {at_every("jabeo", {smoke(K::smokeup, sizes[i], kGreen)})}});
    return data::timeline("tkhonjadotkk", std::move(m));
}

rt::TimelineDef tkhonjadotjj() {
    using namespace rt::act;
    using S = rt::EffectSize;
    using K = rt::EffectKind;
    data::Moments m = {{kRefillAt,
                        {play("level", 2), new_trigger(kMagic), show(""),
                         at_every("jabe2o", {frame(0), smoke(K::smokeup, S::large, kBlue),
                                             smoke(K::cloud, S::medium, kCyan), smoke(K::cloud, S::large, kBlue)})}}};
    const S sizes[] = {S::medium, S::medium, S::medium, S::large, S::large,
                       S::large,  S::large,  S::large,  S::large, S::medium};
    for (size_t i = 0; i < std::size(sizes); ++i)
        m.push_back({kRefillAt + static_cast<int>(i + 1) * kRefillSmokeSteps,
                     {at_every("jabe2o", {smoke(K::smokeup, sizes[i], kBlue)})}});
    return data::timeline("tkhonjadotjj", std::move(m));
}

}  // namespace

void register_chests(rt::Registry& registry) {
    for (rt::TimelineDef (*make)() : {tkhont, tjadot, tkhonjadotkk, tkhonjadotjj}) registry.add_timeline(make());
    registry.define("jabeo").sprite = registry.sprite("jabes");
    registry.object("jabeo").create = [](rt::World&, rt::Instance& self) { self.anim_speed = 0; };
    // The magic chest's two frames are closed and open: it is held still
    // between the moments that set them, as the health chest is.
    registry.define("jabe2o").sprite = registry.sprite("jabe2s");
    registry.object("jabe2o").create = [](rt::World&, rt::Instance& self) { self.anim_speed = 0; };
    registry.define("cheshkhono").sprite = registry.sprite("cheshkhons");
    registry.define("cheshjadoo").sprite = registry.sprite("cheshjados");
    registry.define("sajabo").sprite = registry.sprite("sajabs");
    for (const Trigger& t : kTriggers) {
        rt::ObjectKind& kind = registry.define(t.object);
        kind.sprite = registry.sprite("chesttriggers");
        kind.visible = false;
        registry.on_contact(t.object, "dayerasaro",
                            [o = Opening(registry, t)](rt::World& world, rt::Instance& self, rt::Instance& box) {
                                open(world, self, box, o);
                            });
    }
}

}  // namespace props
