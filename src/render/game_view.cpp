#include "render/game_view.h"

#include <algorithm>
#include <cmath>

#include "render/soft_draw.h"

namespace render {

const FrameList& GameView::compose(const rt::World& world, const Overlay& overlay) {
    render::compose(world.draw_list(), scene_of(world), overlay, pictures_, frame_);
    return frame_;
}

const Image& GameView::paint(const rt::World& world, int width, const Overlay& overlay) {
    width = std::clamp(width, 100, 4000);
    image_.resize(width, static_cast<int>(std::lround(width * kScreenHeight / kScreenWidth)));
    draw_frame(compose(world, overlay), pictures_.atlas(), image_);
    return image_;
}

std::vector<rt::Box> collision_boxes(const rt::World& world) {
    std::vector<rt::Box> boxes;
    for (const auto& inst : world.instances())
        if (inst->alive) boxes.push_back(rt::collision_box(*inst));
    return boxes;
}

}  // namespace render
