// Layout numbers shared by the room tables.
#pragma once

namespace data {

// How far the followers stand to each side of the hero when a room begins.
inline constexpr double kFollowerSpread = 250;

// Where `zoomo` stands: over the point where zoom markers are created.
inline constexpr double kZoomX = 40;
inline constexpr double kZoomY = 40;

}  // namespace data
