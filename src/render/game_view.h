// The picture side of a front end, without any window: the painted
// sprites, the compositor and the frame, kept in step with a world.
#pragma once

#include <memory>
#include <vector>

#include "render/art.h"
#include "render/compositor.h"
#include "runtime/world.h"

namespace render {

class GameView {
public:
    // Paints every sprite for frames of width pixels (1000 is the view at scale 1).
    explicit GameView(int width);
    int width() const { return frame_.width; }
    int height() const { return frame_.height; }
    double scale() const { return bank_.scale(); }
    // Repaints the sprites for a new frame size.
    void resize(int width);
    // Paints the world's last draw pass into the frame.
    const Image& paint(const rt::World& world, bool show_boxes);
    const Image& frame() const { return frame_; }

private:
    SpriteBank bank_;
    std::unique_ptr<Compositor> compositor_;
    Image frame_;
};

}  // namespace render
