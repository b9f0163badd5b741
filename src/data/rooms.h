// Layout numbers shared by the room tables.
#pragma once

#include <string>
#include <vector>

#include "runtime/registry.h"

namespace data {

// How far the followers stand to each side of the hero when a room begins.
inline constexpr double kFollowerSpread = 250;

// Where `zoomo` stands: over the point where zoom markers are created.
inline constexpr double kZoomX = 40;
inline constexpr double kZoomY = 40;

// Where the two paths of the patrolling flies begin, in room positions: a fly
// waits there for the marker that sends it round (trial_rooms.cpp draws the
// paths).
inline constexpr double kFlyAX = 2500, kFlyAY = 680;
inline constexpr double kFlyBX = 1500, kFlyBY = 720;

// A room outside the room list for trying one creature family: a playing
// room's wall, hero group and HUD around the stage, which leads on to `room2`
// as the test room does.
rt::RoomDef trial_room(std::string name, double width, std::vector<rt::Placement> stage);
// The families' trial rooms (trial_rooms.cpp).
void register_trial_rooms(rt::Registry& registry);

}  // namespace data
