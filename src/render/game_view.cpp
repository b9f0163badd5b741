#include "render/game_view.h"

#include <algorithm>
#include <cmath>

namespace render {

GameView::GameView(int width) { resize(width); }

void GameView::resize(int width) {
    width = std::clamp(width, 100, 4000);
    const int height = static_cast<int>(std::lround(width * rt::kViewHeight / rt::kViewWidth));
    bank_.paint_all(width / rt::kViewWidth);
    compositor_ = std::make_unique<Compositor>(bank_);
    frame_.resize(width, height);
}

const Image& GameView::paint(const rt::World& world, bool show_boxes) {
    compositor_->render(world.draw_list(), scene_of(world), frame_);
    if (show_boxes) {
        std::vector<rt::Box> boxes;
        for (const auto& inst : world.instances())
            if (inst->alive) boxes.push_back(rt::collision_box(*inst));
        compositor_->draw_boxes(world.draw_list(), boxes, frame_);
    }
    return frame_;
}

}  // namespace render
