// The two openings that the big creatures' finishers share, and the moves
// they make with the creature they hold. The grab opening (`cyfinishert`,
// `sagfint`): the actor steps back with the view on him, seizes the creature
// in the heavy strike's frames and hauls. The leap opening (`gorgfint`,
// `ank2fint`): the actor drawn in front, a run-up, a somersault and a leap
// that strikes upward.
#pragma once

#include "data/moments.h"

namespace finishers {

// Moments 0 to 13 of the grab opening, 0 to 21 of the leap opening.
data::Moments grab_opening();
data::Moments leap_opening();

// Offsets of the moments that the openings fix; a sequence goes on from the
// step after its opening's last moment.
inline constexpr int kGrabEnd = 28;  // moment 13
inline constexpr int kLeapEnd = 43;  // moment 21

// The view follows the first instance of object.
rt::Action view_follows(const char* object);
// A sprite change that keeps the animation speed.
rt::Action sprite_only(const char* sprite);

}  // namespace finishers
