// The room list: the screens at its head, the levels in the order of play
// with the board after each, the screens at its end; then the test room and
// the trial rooms outside the list.
#include <string>
#include <vector>

#include "levels/builders.h"

namespace levels {

namespace {

// ---- level boards: the first marker in the board's way chooses the sequence;
// the sign below it turns to its level at the markers in its own way.

constexpr double kBoardY = 330, kSignY = 560, kGaugeX = 880, kGaugeTop = 60, kNeedleY = 640;
constexpr double kBoardStartX = 1320, kChoiceX = 280;

rt::RoomDef board(const char* name, const char* choice, std::vector<rt::Placement> sign_markers) {
    rt::RoomDef room;
    room.name = name;
    room.view_follow = "jachaoso";
    room.palette = "dusk";
    room.placements = {
        {"stopseda", 0, 0},
        {"zoomo", kZoomX, kZoomY},
        {"jachaoso", 500, 300},
        {"levo", 500, 300},
        {"mpwo", 500, 450},
        {"trigger1o", kGaugeX, kGaugeTop},
        {"jjalevporo", kGaugeX, kNeedleY},
        {"jachaosbo", kBoardStartX, kBoardY},
        {"zanjiro", 0, 30},
        {"zanjiro", 1000, 30},
        {"levgoo", kBoardStartX, kSignY},
        {choice, kChoiceX, kBoardY},
        {"pwaction1o", 500, 620},
        {"back2o", 890, 20},
    };
    for (int n = 1; n <= 8; ++n)
        room.placements.push_back({"levpor" + std::to_string(n) + "o", kGaugeX, 600 - 52.0 * (n - 1)});
    for (rt::Placement& p : sign_markers) {
        p.y = kSignY;
        room.placements.push_back(p);
    }
    return room;
}

// The board that ends each level. After the first level the demonstrator
// shows the hero's moves beside it.
std::vector<rt::RoomDef> level_boards() {
    rt::RoomDef first = board("roomboard1", "trigger1o", {});
    first.placements.push_back({"sahelpo", 130, 560});
    return {first, board("roomboard2", "test3o", {{"trigger4o", 1150, 0}}),
            board("roomboard3", "test4o", {{"trigger4o", 1150, 0}, {"trigger5o", 1100, 0}})};
}

// The playing rooms are numbered in the order of play from room2 on, so the
// first rooms of the levels are room2, room8 and room15 when levels 1 and 2
// hold six and seven rooms.
void add_levels(rt::Registry& registry) {
    int number = 2;
    const std::vector<rt::RoomDef> boards = level_boards();
    size_t which = 0;
    for (const Level& level : {level1(), level2(), level3()}) {
        for (const PlayRoom& room : level.rooms)
            registry.add_room(playing("room" + std::to_string(number++), room, level));
        registry.add_room(boards[which++]);
    }
    // The fourth sequence's board, outside the list until a level leads to it.
    rt::RoomDef last = board("roomboard4", "trigger6o", {{"trigger4o", 1150, 0}, {"trigger5o", 1100, 0}});
    last.in_list = false;
    last.next = "roomexit";
    registry.add_room(last);
}

}  // namespace

void register_rooms(rt::Registry& registry) {
    // Screens at the head of the list: splash, title, menu, stage screen.
    // The splash: the opening caption rises from below to its marker at the
    // top, the second drops from above and the third slides in from the left,
    // each to a marker of its own that no other caption passes.
    registry.add_room(screen("roomsplash", {{"stopseda", 0, 0},
                                            {"test2o", 500, 30},
                                            {"trigger1o", 500, 450},
                                            {"trigger1o", 540, 660},
                                            {"tarvo", 500, -100},
                                            {"thisgameo", -420, 560},
                                            {"khodao", 500, 820}}));
    // The title: `zoomo` comes first, as `zuro` starts its zoom loop on it; the
    // view holds on the middle of the screen while it zooms. Mist at the
    // foot, crows round the moon, a banner and the hero on the crag.
    rt::RoomDef title = screen("roomtitle", {{"zoomo", kZoomX, kZoomY},
                                             {"test5o", 500, 350},
                                             {"test4o", 780, 560},
                                             {"zuro", 0, 0},
                                             {"mo2o", 690, 250},
                                             {"mo3o", 260, 640},
                                             {"mo3o", 760, 660},
                                             {"mo1o", 470, 468},
                                             {"saiao", 405, 346, 1, true, 1.5, 1.5}});
    title.view_follow = "test5o";
    registry.add_room(title);
    // The menu, with the hero's figure beside its buttons and the maker's links.
    registry.add_room(screen("roommeno",
                             {{"marahelo", 350, 150},
                              {"exito", 350, 300},
                              {"endo", 350, 450},
                              {"mo3o", 500, 660},
                              {"saiao", 170, 520, 1, true, 1.3, 1.3},
                              {"teleo", 700, 595},
                              {"instao", 800, 595},
                              {"webo", 900, 595}},
                             "moon and swords"));
    // The stage screen starts in silence: the title music is stopped by the
    // stage button, and a playing room's ambience by the silencer.
    registry.add_room(screen("roomload",
                             {{"stopseda", 0, 0},
                              {"level1o", 100, 200},
                              {"level2o", 400, 200},
                              {"level3o", 700, 200},
                              {"loadkono", 400, 420},
                              {"back2o", 890, 20}},
                             "rising moon"));
    add_levels(registry);
    // Screens at the end.
    registry.add_room(
        screen("roomexit", {{"stopseda", 0, 0}, {"endo", 350, 300}, {"back2o", 890, 20}}, "setting moon"));
    // Game over is quiet: the title music too, if the last room had played it, ends here.
    registry.add_room(
        screen("roomgameover", {{"stopseda", 0, 0}, {"zur2o", 0, 0}, {"back2o", 890, 20}}, "blade under a red moon"));
    registry.add_room(arena());
    register_trial_rooms(registry);
}

}  // namespace levels
