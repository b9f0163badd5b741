// The rooms: the ordered room list and the test room, each as a list of
// placements. The order of the list is the order of play.
#include "data/rooms.h"

#include "game/game.h"

namespace data {

namespace {

// The hero with his followers and the camera target, at the hero's position.
void add_hero_group(rt::RoomDef& room, double x, double y) {
    room.placements.push_back({"saia1o", x, y});
    room.placements.push_back({"sachapo", x - kFollowerSpread, y});
    room.placements.push_back({"sarasto", x + kFollowerSpread, y});
    room.placements.push_back({"sador1o", x, y});
}

// What every playing room has on its screen: bars, buttons, zoom and back.
void add_hud(rt::RoomDef& room, bool with_magic) {
    const char* hud[] = {"khono", "khabo", "zoomo", "morba1o", "mos1o", "dayereo", "zabdaro"};
    for (const char* object : hud) room.placements.push_back({object, 200, 200});
    if (with_magic) {
        const char* magic[] = {"jadoo", "jaraado", "jazamino", "panjkobo", "saharo", "charcahro"};
        for (const char* object : magic) room.placements.push_back({object, 200, 200});
    }
}

rt::RoomDef arena() {
    rt::RoomDef room;
    room.name = "arena";
    room.width = 4000;
    room.height = 1400;
    room.view_follow = "sador1o";
    room.in_list = false;
    room.next = "room2";
    room.globals = {{"hp", 100}, {"jado", 100}};
    add_hero_group(room, 1000, 900);
    add_hud(room, true);
    return room;
}

rt::RoomDef screen(const char* name) {
    rt::RoomDef room;
    room.name = name;
    return room;
}

}  // namespace

void register_rooms(rt::Registry& registry) {
    registry.add_room(screen("roommeno"));
    registry.add_room(screen("roomload"));
    rt::RoomDef first = arena();
    first.name = "room2";
    first.in_list = true;
    first.next.clear();
    first.globals.clear();
    registry.add_room(first);
    registry.add_room(screen("roomexit"));
    registry.add_room(screen("roomgameover"));
    registry.add_room(arena());
}

}  // namespace data
