// Moments that the finisher sequences share for the camera: the slow zoom
// markers made over the zoom controller, and the view following the actor.
#pragma once

#include <string>

#include "data/moments.h"
#include "runtime/world.h"

namespace finishers {

// Zoom markers act where the zoom controller `zoomo` stands, at absolute
// (40, 40), wherever the actor is.
inline constexpr double kZoomMarkerX = 40, kZoomMarkerY = 40;

inline data::Actions make_zoom_marker(const std::string& marker) {
    return {rt::act::create_absolute(marker, kZoomMarkerX, kZoomMarkerY)};
}

inline data::Actions view_follows(const std::string& object) { return {rt::act::view_follow(object)}; }

}  // namespace finishers
