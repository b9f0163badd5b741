// Turns the draw pass's list into the frame list: the backdrop first, then
// every sprite, rectangle, bar and effect particle of the room layer through
// the view, then the GUI layer, and the front end's overlays on top. Nothing is
// painted here; every draw names a picture of the atlas, which GameView paints
// when a frame first shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "render/backdrop.h"
#include "render/frame_list.h"
#include "render/pictures.h"
#include "runtime/draw_list.h"
#include "runtime/instance.h"

namespace rt {
class World;
}

namespace render {

Scene scene_of(const rt::World& world);

// What a front end shows over the game.
struct Overlay {
    bool paused = false;
    std::optional<rt::Box> focus;      // the menu button that the keys move to, room units
    std::vector<rt::InstanceId> held;  // menu buttons under a touch point: drawn pressed
    std::vector<rt::Box> boxes;        // collision boxes, for --show-boxes
    std::string notice;                // the key of a notice to show at the top (a failed save)
    // Feel, drawn only: the room layer shaken by an offset (room units), and
    // one instance (the hurt hero) drawn lit up white-red at an alpha.
    double shake_x = 0, shake_y = 0;
    // Attacks winding up out of sight: a mark at the screen's edge on their
    // side, at their height (GUI units).
    struct EdgeMark {
        bool right = true;
        double gy = 0;
    };
    std::vector<EdgeMark> edge_marks;
    rt::InstanceId hurt = 0;
    double hurt_alpha = 0;
};

// How long the window shows a notice of the world: five seconds of steps.
inline constexpr std::uint64_t kNoticeSteps = 150;
// The key of the world's notice while it is to be shown, else empty.
std::string notice_to_show(const rt::World& world);

void compose(const rt::DrawList& list, const Scene& scene, const Overlay& overlay, const Pictures& pictures,
             FrameList& out);

}  // namespace render
