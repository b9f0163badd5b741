/*
 * Defines the orb rows, registers an object kind for each, and applies what a pickup gives. The
 * registration walks the table: every row gets a sprite, and rows marked as flying also get a
 * launch motion and one shared timeline that stops them and then sends them toward the hero.
 * Pickup is separate from registration: the caller passes the touched orb with its table row, and
 * the row's colour decides which global counter grows before the orb is destroyed.
 */
#include "props/orbs.h"

#include <string_view>

#include "data/moments.h"
#include "data/names.h"

namespace props {

namespace {

constexpr double kFlightSpeed = 20;
constexpr double kFlightRotation = 65;

// `orbsgoo`: play `level`, rise, halt, then fly at the hero's place as it is
// at the third moment (without a hero, on in the rising direction).
constexpr int kRise = 0, kHalt = 6, kAim = 12, kFly = 13;

rt::TimelineDef orbsgoo() {
    using namespace rt::act;
    return data::timeline(
        "orbsgoo", {
                       {kRise, {play("level")}},
                       {kHalt, {call([](rt::World&, rt::Instance& self, int) { self.set_speed(0); })}},
                       {kAim, {call_with([](rt::Registry& registry) -> rt::Action::Fn {
                            // The registry is at hand only in the outer function, so the hero's id
                            // is resolved there and captured for the inner one, which runs for
                            // each orb.
                            return
                                [hero_id = registry.object_id(data::kHero)](rt::World& world, rt::Instance& self, int) {
                                    // Two or more heroes also leave the orb unaimed; the test
                                    // guarantees that the dereference below has an instance.
                                    if (world.count(hero_id) != 1) return;
                                    const rt::Instance& hero = *world.first(hero_id);
                                    self.rotation = kFlightRotation;
                                    self.set_motion(rt::direction_to(self.x, self.y, hero.x, hero.y), kFlightSpeed);
                                    // A facing of 0 counts as 1, so the orb is never given a zero
                                    // facing.
                                    self.facing = hero.facing < 0 ? -1 : 1;
                                };
                        })}},
                       {kFly, {call([](rt::World&, rt::Instance& self, int) { self.set_speed(kFlightSpeed); })}},
                   });
}

}  // namespace

const std::vector<Orb>& orb_table() {
    using C = OrbColour;
    static const std::vector<Orb> table = {
        {"redorbo", "redorbs", C::red, true, rt::dir::up, 10},
        {"redorb2o", "redorbs", C::red, true, rt::dir::up_right, 8},
        {"redorb3o", "redorbs", C::red, true, rt::dir::up_left, 7},
        {"sabzrob3o", "sabzrobs", C::green, true, rt::dir::up_left, 7},
        {"sabzrob1o", "sabzrobs", C::green, false},
        {"sabzrob2o", "sabzrobs", C::green, false},
        {"abirob1o", "abirobs", C::blue, false},
        {"abirob2o", "abirobs", C::blue, false},
        {"abirob3o", "abirobs", C::blue, false},
    };
    return table;
}

bool collect_orb(rt::World& world, const rt::Instance& collector, rt::Instance& orb, const Orb& def) {
    // An orb no longer alive gives nothing, so a repeated contact cannot add to a counter twice.
    if (!orb.alive) return false;
    rt::Rgb colour{255, 0, 0};
    if (def.colour != OrbColour::red) {
        // A hidden collector leaves green and blue orbs lying.
        if (!collector.visible) return false;
        if (def.colour == OrbColour::green) {
            world.global(data::kHp) += 10;
            colour = {0, 255, 0};
        } else {
            world.global(data::kJado) += 10;
            colour = {0, 255, 255};
        }
    }
    world.effect(rt::EffectKind::ellipse, rt::EffectSize::small, rt::EffectLayer::below, orb.x, orb.y, colour);
    world.destroy(orb);
    return true;
}

void register_orbs(rt::Registry& registry) {
    const rt::TimelineId flight = registry.add_timeline(orbsgoo());
    for (const Orb& orb : orb_table()) {
        rt::ObjectKind& kind = registry.define(orb.object);
        kind.sprite = registry.sprite(orb.sprite);
        // Resting orbs get no handlers here; their direction and speed stay at the defaults of 0.
        if (!orb.flies) continue;
        kind.create = [orb, flight](rt::World& world, rt::Instance& self) {
            self.anim_speed = 0.4;
            self.set_motion(orb.direction, orb.speed);
            world.start_timeline(self, flight);
        };
        // The flight has no end of its own, so an orb that misses the hero is removed here.
        kind.leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };
    }
}

}  // namespace props
