// The parts that the painters are built from, shared by the families' art
// files (art_<family>.cpp).
#pragma once

#include "assets/paint.h"
#include "assets/painters.h"
#include "runtime/sprites.h"

namespace assets {

// A flame about (cx, cy), s times its own size (47 units tall), for the fire
// button and the signboard's magic page.
void paint_flame(Canvas& c, double cx, double cy, double s, const Colour& outer, const Colour& inner);

// An eye with a glow, looking left.
void paint_eye(Canvas& c, double x, double y, double r, const Colour& iris);

// A creature's wind-up pose (painters.h), built on the painter of the sprite
// it stands in for: the creature gathered back against its blow (creatures
// are painted facing left, so moved right) and crouched, more frame by frame,
// over a warm haze, with a glint at the part that will strike that grows to a
// bright star by the last frame. Places are fractions of the sprite's size.
struct WindUpLook {
    double back, crouch;        // how far it gathers by the last frame
    double strike_x, strike_y;  // the part that will strike
    double glint;               // the star's size
};
Painter wind_up_pose(const char* sprite, WindUpLook look);

}  // namespace assets
