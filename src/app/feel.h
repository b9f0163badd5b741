// How a step felt, for the front ends to show beyond the picture: the hero
// hurt (a shake of the drawn view, a rumble on a gamepad, a vibration on a
// phone) and a strike that landed (a short hit pause: the front end runs no
// step for a few frames, so only the wall clock waits and every script and
// recording stays as it is). The game's own state never depends on these.
#pragma once

#include "runtime/world.h"

namespace app {

struct Feel {
    bool hurt = false;    // the hero lost health in this step
    bool struck = false;  // a strike of his landed on a creature (one was drawn lit up anew)
};

// The front ends' side of feel, in one place.
inline constexpr int kHitPauseFrames = 2;       // frames without a step after a strike lands
inline constexpr int kShakeFrames = 8;          // how long the view shakes after a hurt
inline constexpr double kShakePixels = 7;       // how far at first, in screen pixels of a 1000-wide view
inline constexpr int kRumbleMs = 140;           // a gamepad's rumble and a phone's vibration
inline constexpr double kRumbleStrength = 0.7;  // of the strongest

// Reads each step's feel from the state after it.
class FeelWatch {
public:
    Feel after_step(rt::World& world);

private:
    bool seen_ = false;
    double hp_ = 0;
    bool lit_ = false;  // a creature was drawn lit up in the last step
};

// The drawn view's offset, in view pixels, frames_left frames into a shake
// (kShakeFrames at its start): a quick wobble that dies away.
struct Offset {
    double x = 0, y = 0;
};
Offset shake_offset(int frames_left);

}  // namespace app
