// The parts that the painters are built from, shared by the families' art
// files (art_<family>.cpp).
#pragma once

#include "assets/paint.h"
#include "runtime/sprites.h"

namespace assets {

// A flame about (cx, cy), s times its own size (47 units tall), for the fire
// button and the signboard's magic page.
void paint_flame(Canvas& c, double cx, double cy, double s, const Colour& outer, const Colour& inner);

// An eye with a glow, looking left.
void paint_eye(Canvas& c, double x, double y, double r, const Colour& iris);

}  // namespace assets
