// Layout numbers shared by the room tables.
#pragma once

namespace data {

// How far the followers stand to each side of the hero when a room begins.
inline constexpr double kFollowerSpread = 250;

}  // namespace data
