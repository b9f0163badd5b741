// One trial room for each creature family, and one for the jars and chests,
// outside the room list (`--room NAME`): the creature at a fair distance, an
// alert marker to wake it and what its fight needs. The ground line is 80
// below the hero's origin; each creature stands at its own height above it.
// Also the two paths of the patrolling flies, which belong to the room design.
#include <utility>
#include <vector>

#include "data/names.h"
#include "levels/builders.h"

namespace levels {

namespace {

constexpr double kGround = 980;
constexpr double kWidth = 3600;

rt::Placement at(const char* object, double x, double above_ground) { return {object, x, kGround - above_ground}; }

// The cyclops, woken well short of its reach; the ground below holds its
// fallen body. The snake behind it stays asleep: the alert stops at the giant.
rt::RoomDef cyclops() {
    rt::Placement ground = {"groundo", 2000, kGround + 100};
    ground.xscale = 30;
    ground.visible = false;
    return trial_room("cyclops", kWidth, {alert(1200), at("cyo", 2000, 130), at("maro", 2700, 60), ground});
}

// Each lunging creature on its own, with a stopper behind it.
rt::RoomDef dog() { return trial_room("dog", kWidth, {alert(1100), at("sago", 1900, 60), stopper(2500)}); }
rt::RoomDef wolf() { return trial_room("wolf", kWidth, {alert(1100), at("gorgo", 2000, 80), stopper(2600)}); }
// Soldiers are weak alone, so they come three in a row, woken together.
rt::RoomDef soldier() {
    return trial_room(
        "soldier", kWidth,
        {alert(1100), at("sarbaz1o", 1800, 80), at("sarbaz1o", 2300, 80), at("sarbaz1o", 2800, 80), stopper(3200)});
}

// The first spider: the legs stand on the ground in front of the body, the
// head hangs above them, out of the hero's reach but low enough for the alert
// marker to make it cry out, and the messenger waits behind both legs at the
// head's height, so that it reaches the head only once both legs are dead.
// The body comes first, so the head is drawn over it.
rt::RoomDef spider() {
    return trial_room("spider", kWidth,
                      {alert(1100), at("anko", 2550, 280), at("ansaro", 2150, 280), at("paanro", 2300, 80),
                       at("paanzo", 2450, 80), at("test2o", 2700, 280)});
}

// The second spider hangs out of sight above its trigger's fight; the hero
// drops it by walking over the trigger, then meets the alert marker, which
// reaches the leg once it has landed. The boulder that its crippled leg sets
// rolling waits at the right.
rt::RoomDef dart_spider() {
    constexpr double kHang = 280;  // as far as a walk over the trigger drops it
    return trial_room("dartspider", kWidth,
                      {{"test3o", 1200, kMarkerY},
                       alert(1500),
                       at("paan2o", 2000, 80 + kHang),
                       at("ank2o", 2200, 160 + kHang),
                       at("paan22o", 2400, 80 + kHang),
                       at("breako", 3300, 80)});
}

// Two archers, 120 above the ground, woken together: the second shoots over
// the first at a hero who fights the first.
rt::RoomDef archer() {
    return trial_room("archer", kWidth, {alert(900), at("kamonio", 1700, 120), at("kamonio", 2300, 120)});
}

// Fairies cross from both sides at a height where their lower box reaches
// the hero; a bird drops from above, another skims the ground through a
// hazard that it grows.
rt::RoomDef fairies() {
    rt::Placement mirrored = at("oarizo", 2900, 150);
    mirrored.facing = -1;
    return trial_room("fairies", kWidth,
                      {at("pariro", 1300, 150), mirrored, at("parandeo", 1800, 530), at("parande2o", 2600, 100),
                       at("hazardo", 2100, 80)});
}

// Path A: a flat loop in the air. Path B: a long swoop down to the hero's
// height and back up. Both start where their fly waits in the flies' room;
// their points are room positions.
rt::PathDef path_a() {
    return {"magaspatha",
            {{kFlyAX, kFlyAY},
             {kFlyAX + 200, kFlyAY - 80},
             {kFlyAX + 400, kFlyAY},
             {kFlyAX + 200, kFlyAY + 80},
             {kFlyAX, kFlyAY}},
            true};
}
rt::PathDef path_b() {
    return {"magaspathb",
            {{kFlyBX, kFlyBY},
             {kFlyBX + 300, kFlyBY + 130},
             {kFlyBX + 700, kFlyBY + 130},
             {kFlyBX + 900, kFlyBY - 120},
             {kFlyBX + 400, kFlyBY - 180},
             {kFlyBX, kFlyBY}},
            true};
}

// A patrolling fly sent round path B at once by the marker on it, another
// waiting at the start of path A, an attacking fly woken by the alert, and a
// swarm crossing from the right.
rt::RoomDef flies() {
    std::vector<rt::Placement> stage = {
        {"magas1o", kFlyBX, kFlyBY},  {"trigger1o", kFlyBX, kFlyBY}, {"magas1o", kFlyAX, kFlyAY}, alert(900),
        at("magashamleo", 2100, 120),
    };
    for (int i = 0; i < 12; ++i) stage.push_back(at("magasrizgoo", 2700 + 60.0 * i, 100 + 25.0 * (i % 4)));
    return trial_room("flies", kWidth, std::move(stage));
}

// The first hand, woken by the alert (which it stops), rises again as the
// second; the hand picture stands on the way and flies off at the hero's
// touch.
rt::RoomDef hands() { return trial_room("hands", kWidth, {at("dasmojo", 700, 90), alert(800), at("das1o", 1900, 90)}); }

// Jars of every kind, then the refilling health and magic chests. A refill
// makes its new trigger at a fixed room position, so this room stands its
// chests there, on a ground at y 620 under a hero at 540 whose circle strike
// reaches the triggers at (4582, 512) and (4758, 507).
constexpr double kChestGround = 620;
rt::RoomDef chests() {
    rt::RoomDef room = trial_room("chests", 5400,
                                  {{"koze1ro", 3300, kChestGround - 40},
                                   {"koze1ziro", 3450, kChestGround - 40},
                                   {"koze2ro", 3600, kChestGround - 40},
                                   {"koze2zo", 3750, kChestGround - 40},
                                   {"jabeo", 4582, kChestGround - 60},
                                   {"jakhobamal2o", 4582, 512},
                                   {"cheshkhono", 4582, 440},
                                   {"jabe2o", 4758, kChestGround - 60},
                                   {"jajadoamal2o", 4758, 507},
                                   {"cheshjadoo", 4758, 440}});
    // The hero group starts just before the jars, not at the far left.
    constexpr double kStartShift = 2600;
    for (rt::Placement& p : room.placements)
        for (const char* member : data::kGroup)
            if (p.object == member) {
                p.x += kStartShift;
                p.y = kChestGround - 80;
            }
    room.ground_y = kChestGround;
    return room;
}

}  // namespace

void register_trial_rooms(rt::Registry& registry) {
    registry.add_path(path_a());
    registry.add_path(path_b());
    for (rt::RoomDef (*room)() :
         {cyclops, dog, wolf, soldier, spider, dart_spider, archer, fairies, flies, hands, chests})
        registry.add_room(room());
}

}  // namespace levels
