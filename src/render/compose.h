// Turns the draw pass's list into the frame list: the backdrop first, then
// every sprite, rectangle, bar and effect particle of the room layer through
// the view, then the GUI layer, and the front end's overlays on top. Nothing is
// painted here; every draw names a picture painted at start.
#pragma once

#include <optional>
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
};

void compose(const rt::DrawList& list, const Scene& scene, const Overlay& overlay, const Pictures& pictures,
             FrameList& out);

}  // namespace render
