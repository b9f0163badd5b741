// The picture side of a front end, without any window: the pictures, each
// painted when a frame first shows it, and each frame's list composed from a
// world's last draw pass.
#pragma once

#include <functional>

#include "render/compose.h"
#include "render/frame_list.h"
#include "render/pictures.h"
#include "runtime/world.h"

namespace render {

class GameView {
public:
    // Pictures at `scale` pixels per room unit (1 for a 1000 px wide frame).
    explicit GameView(double scale) { pictures_.prepare(scale); }
    const Pictures& pictures() const { return pictures_; }
    Pictures& pictures() { return pictures_; }
    // The frame list of the world's last draw pass, with the overlay on top.
    // Pictures it shows for the first time are painted first.
    const FrameList& compose(const rt::World& world, const Overlay& overlay = {});
    const FrameList& compose(const rt::DrawList& list, const Scene& scene, const Overlay& overlay = {});
    // The same, painting the frame's new pictures a few groups at a time and
    // calling taken after each batch: a front end uploads them and lets go of
    // their pixels, so that no more than a batch is ever kept twice.
    const FrameList& compose(const rt::DrawList& list, const Scene& scene, const Overlay& overlay,
                             const std::function<void()>& taken);
    const FrameList& frame() const { return frame_; }
    // The same frame drawn on the CPU into an image `width` pixels wide (10:7),
    // for a front end without a GPU path. Needs the pictures' pixels (not released).
    const Image& paint(const rt::World& world, int width, const Overlay& overlay = {});
    const Image& image() const { return image_; }

private:
    Pictures pictures_;
    FrameList frame_;
    Image image_;
    std::vector<PictureId> missing_;
};

// The marks at the screen's edge for attacks winding up out of sight (an
// archer drawing, a dart, an arrow on its way); compose(world) adds them.
std::vector<Overlay::EdgeMark> edge_marks(const rt::World& world);

// The collision box of every live instance, for --show-boxes.
std::vector<rt::Box> collision_boxes(const rt::World& world);

}  // namespace render
