// The markers: objects without behaviour of their own that rooms place and
// others react to, each defined here once with its shape. Whoever reacts to
// a marker adds only the contact (the creatures' families, the hero, the
// boards, the splash, the panel). Their sprites have no picture, so a marker
// is never seen, shown or not.
#include "flow/flow.h"
#include "runtime/world.h"

namespace flow {

namespace {

struct Marker {
    const char* object;
    const char* sprite;  // its collision shape
    bool visible;
    bool gone_off_room = false;  // destroyed once it has left the room
};
constexpr Marker kMarkers[] = {
    {"test5o", "markers", false},  // the title's effect source
    {"leftwallo", "walls", true},
    {"rightwallo", "walls", true},
    {"blocko", "blocks", true},
    {"groundo", "blocks", true},
    {"trigger1o", "markers", true},   // a panel page, the speech cue, a flies' path, a board's stop
    {"trigger4o", "markers", false},  // the boards' sign frames
    {"trigger5o", "markers", false},
    {"trigger6o", "markers", true},  // music cues, the flies' tints, a board's stop
    {"trigger7o", "markers", true},
    {"trigger8o", "markers", true},
    {"trigger9o", "markers", true},
    {"test2o", "markers", false},  // the first spider's messenger, a panel page, a board's stop
    {"test3o", "markers", false},  // the second spider's trigger, a flies' path, the archers' stop, a panel page
    // The alert marker: it wakes the creatures it reaches, flies off when the
    // hero reaches it, and ends at a stopper or off the room.
    {"test4o", "test4s", false, true},
    {"ghrnabodo", "markers", false},  // the alert stopper
};

}  // namespace

void register_markers(rt::Registry& registry) {
    for (const Marker& marker : kMarkers) {
        rt::ObjectKind& kind = registry.define(marker.object);
        kind.sprite = registry.sprite(marker.sprite);
        kind.visible = marker.visible;
        if (marker.gone_off_room) kind.leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };
    }
}

}  // namespace flow
