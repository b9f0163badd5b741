// The room list as the game defines it: the start-up check of its rooms, and
// the shape of its three levels.
#include <gtest/gtest.h>

#include "app/session.h"
#include "game/game.h"

namespace {

// The game as it stands passes the check; the program runs it at start.
TEST(FlowRooms, TheGamePassesTheStartUpCheck) { EXPECT_EQ(app::check_game(), ""); }

// A room that places an object which nothing defines (a misspelt name) fails
// the check, and the message names the room and the object. Names that the
// game defines without behaviour of their own, such as markers with a shape,
// pass.
TEST(FlowRooms, ARoomPlacingAnUnknownObjectFailsTheCheckWithItsName) {
    rt::Registry registry;
    game::register_game(registry);
    rt::RoomDef room;
    room.name = "roomplanted";
    room.placements = {{"trigger1o", 100, 100}, {"maro", 300, 920}, {"mar0", 500, 920}};
    registry.add_room(room);
    EXPECT_EQ(game::check_rooms(registry), "room 'roomplanted' places unknown object 'mar0'");
}

}  // namespace
