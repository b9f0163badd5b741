// One trial room for each creature family of the heavier fights, outside the
// room list (`--room NAME`): the creature at a fair distance, an alert marker
// to wake it and what its fight needs. The ground line is 80 below the hero's
// origin; each creature stands at its own height above it.
#include "data/rooms.h"

namespace data {

namespace {

constexpr double kGround = 980;
constexpr double kMarkerY = 900;  // markers stand at the hero's height
constexpr double kWidth = 3600;

rt::Placement at(const char* object, double x, double above_ground) { return {object, x, kGround - above_ground}; }
rt::Placement alert(double x) { return {"test4o", x, kMarkerY}; }
rt::Placement stopper(double x) { return {"ghrnabodo", x, kMarkerY}; }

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
// head hangs out of reach above them, and the messenger waits behind both
// legs at the head's height, so that it reaches the head only once both legs
// are dead. The body comes first, so the head is drawn over it.
rt::RoomDef spider() {
    return trial_room("spider", kWidth,
                      {alert(1100), at("anko", 2550, 280), at("ansaro", 2150, 300), at("paanro", 2300, 80),
                       at("paanzo", 2450, 80), at("test2o", 2700, 280)});
}

// The second spider hangs out of sight above its trigger's fight; the hero
// drops it by walking over the trigger, then meets the alert marker, which
// reaches the leg once it has landed. The boulder that its crippled leg sets
// rolling waits at the right.
rt::RoomDef dart_spider() {
    constexpr double kHang = 360;  // about as far as a walk over the trigger drops it
    return trial_room("dartspider", kWidth,
                      {{"test3o", 1200, kMarkerY},
                       alert(1500),
                       at("paan2o", 2000, 80 + kHang),
                       at("ank2o", 2200, 160 + kHang),
                       at("paan22o", 2400, 80 + kHang),
                       at("breako", 3300, 80)});
}

}  // namespace

void register_trial_rooms(rt::Registry& registry) {
    for (rt::RoomDef (*room)() : {cyclops, dog, wolf, soldier, spider, dart_spider}) registry.add_room(room());
}

}  // namespace data
