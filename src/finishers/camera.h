// Moments that the finisher sequences share for the camera: the slow zoom
// markers made over the zoom controller, and the view following the actor.
#pragma once

#include <string>

#include "data/moments.h"
#include "data/names.h"
#include "runtime/world.h"

namespace finishers {

// Zoom markers act where the zoom controller `zoomo` stands, wherever the actor is.
inline data::Actions make_zoom_marker(const std::string& marker) {
    return {rt::act::create_absolute(marker, data::kZoomX, data::kZoomY)};
}

inline data::Actions view_follows(const std::string& object) { return {rt::act::view_follow(object)}; }

}  // namespace finishers
