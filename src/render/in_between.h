// Motion at the display's rate: the game steps 30 times a second, a display
// refreshes 60, 90 or 120 times, so a frame between two steps draws each
// instance between its places in the two draw lists. The steps themselves
// never see it: a frame at t = 1 is the last step's list as it stands.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/draw_list.h"

namespace render {

// An instance whose drawing moved further than this in one step jumped (a
// wrap across the room, a place it was put at, a teleport) and is drawn where
// it is, not swept across; so is the view.
inline constexpr double kJumpDistance = 200;
// A view whose size changed by more than this share in one step jumped (a
// shake) and is drawn as it is.
inline constexpr double kViewSizeJump = 0.05;

class InBetween {
public:
    // The list `t` of the way from before to after (0 to 1). Only the room
    // layer moves: each draw of an instance that before drew too (the same
    // instance's draw of the same rank and kind) takes the in-between place,
    // rotation (the short way round) and scale (unless it flipped), and the
    // view its in-between rectangle. The rest is drawn as after has it: the
    // GUI, effects, a new instance, one that jumped, and everything of a new
    // scene (another room, a loaded state).
    const rt::DrawList& at(const rt::DrawList& before, const rt::DrawList& after, double t);

private:
    rt::DrawList out_;
    // The room draws of instances in each list: (instance and rank, command).
    std::vector<std::pair<std::uint64_t, std::uint32_t>> before_, after_;
};

}  // namespace render
