// The rooms: the ordered room list and the test room, each as a list of
// placements. The order of the list is the order of play.
#include "data/rooms.h"

#include <utility>
#include <vector>

#include "game/game.h"

namespace data {

namespace {

// Where the hero and the creatures stand on the ground of a playing room.
constexpr double kHeroY = 900;
constexpr double kSnakeY = 920;
constexpr double kMarkerY = 900;
constexpr double kPlayHeight = 1400;

// The hero with his followers and the camera target, at the hero's position.
void add_hero_group(rt::RoomDef& room, double x, double y) {
    room.placements.push_back({"saia1o", x, y});
    room.placements.push_back({"sachapo", x - kFollowerSpread, y});
    room.placements.push_back({"sarasto", x + kFollowerSpread, y});
    room.placements.push_back({"sador1o", x, y});
}

// What every playing room has on its screen: bars, buttons, zoom and back.
// They draw on the view, so their room position does not matter, except for
// `zoomo`, which stands where the zoom markers are created.
void add_hud(rt::RoomDef& room, bool with_magic) {
    const char* hud[] = {"khono", "khabo", "morba1o", "mos1o", "dayereo", "zabdaro"};
    for (const char* object : hud) room.placements.push_back({object, 200, 200});
    room.placements.push_back({"zoomo", kZoomX, kZoomY});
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

// A screen: one view's worth of room with its objects.
rt::RoomDef screen(const char* name, std::vector<rt::Placement> objects) {
    rt::RoomDef room;
    room.name = name;
    room.placements = std::move(objects);
    return room;
}

// A playing room: the hero group at the left, a wall behind him, the exit at
// the right edge, the HUD, and what its fight needs.
struct PlayRoom {
    const char* name;
    double width;
    std::vector<rt::Placement> stage;  // creatures, markers and props, left to right
};

rt::RoomDef playing(const PlayRoom& def) {
    rt::RoomDef room;
    room.name = def.name;
    room.width = def.width;
    room.height = kPlayHeight;
    room.view_follow = "sador1o";
    room.placements.push_back({"leftwallo", 20, kPlayHeight / 2});
    add_hero_group(room, 400, kHeroY);
    for (const rt::Placement& p : def.stage) room.placements.push_back(p);
    add_hud(room, true);
    return room;
}

rt::Placement snake(double x) { return {"maro", x, kSnakeY}; }
rt::Placement alert(double x) { return {"test4o", x, kMarkerY}; }
rt::Placement stopper(double x) { return {"ghrnabodo", x, kMarkerY}; }

// ---- level 1 --------------------------------------------------------------

// The first fight: a strike target to try the buttons on, then two groups of
// snakes, each woken by an alert marker that a stopper ends after the group.
PlayRoom room2() {
    return {"room2",
            7200,
            {
                {"jazarbo", 1000, kHeroY},
                alert(1500),
                snake(2200),
                snake(2700),
                stopper(3200),
                alert(3800),
                snake(4500),
                snake(5000),
                snake(5500),
                stopper(6000),
                {"chaosrageo", 200, 200},
                {"khonezo", 200, 200},
                {"jadoezo", 200, 200},
            }};
}

// The rest of level 1: shorter rooms of snakes, one group each.
PlayRoom snake_room(const char* name, std::vector<double> snakes) {
    PlayRoom room{name, 3600, {alert(snakes.front() - 600)}};
    for (double x : snakes) room.stage.push_back(snake(x));
    room.stage.push_back(stopper(snakes.back() + 500));
    return room;
}

}  // namespace

void register_rooms(rt::Registry& registry) {
    // Screens at the head of the list: splash, title, menu, stage screen.
    registry.add_room(screen("roomsplash", {{"splashwaito", 0, 0}, {"stopseda", 0, 0}}));
    registry.add_room(screen("roomtitle", {{"zuro", 0, 0}, {"zoomo", kZoomX, kZoomY}}));
    registry.add_room(screen("roommeno", {{"marahelo", 350, 150}, {"exito", 350, 300}, {"endo", 350, 450}}));
    registry.add_room(screen("roomload", {{"level1o", 100, 200},
                                          {"level2o", 400, 200},
                                          {"level3o", 700, 200},
                                          {"loadkono", 400, 420},
                                          {"back2o", 890, 20}}));
    // Level 1.
    registry.add_room(playing(room2()));
    registry.add_room(playing(snake_room("room3", {1400, 1800})));
    registry.add_room(playing(snake_room("room4", {1300, 1700, 2100})));
    registry.add_room(playing(snake_room("room5", {1500, 1900})));
    registry.add_room(playing(snake_room("room6", {1200, 1600, 2000, 2400})));
    registry.add_room(playing(snake_room("room7", {1400, 2000})));
    // Levels 2 and 3 begin here; their rooms come with their creatures.
    registry.add_room(playing({"room8", 3600, {}}));
    registry.add_room(playing({"room15", 3600, {}}));
    // Screens at the end.
    registry.add_room(screen("roomexit", {{"stopseda", 0, 0}, {"endo", 350, 300}, {"back2o", 890, 20}}));
    registry.add_room(screen("roomgameover", {{"stopseda", 0, 0}, {"back2o", 890, 20}}));
    registry.add_room(arena());
}

}  // namespace data
