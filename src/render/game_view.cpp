#include "render/game_view.h"

#include <algorithm>
#include <cmath>

#include "render/soft_draw.h"

namespace render {

const FrameList& GameView::compose(const rt::World& world, const Overlay& overlay) {
    return compose(world.draw_list(), scene_of(world), overlay);
}

const FrameList& GameView::compose(const rt::DrawList& list, const Scene& scene, const Overlay& overlay) {
    render::compose(list, scene, overlay, pictures_, frame_);
    // Pictures shown for the first time are painted now, and the frame is
    // composed again with their sizes and anchors.
    missing_.clear();
    for (const Draw& d : frame_.draws)
        if (!pictures_.painted(d.picture)) missing_.push_back(d.picture);
    if (pictures_.paint(missing_)) render::compose(list, scene, overlay, pictures_, frame_);
    return frame_;
}

const FrameList& GameView::compose(const rt::DrawList& list, const Scene& scene, const Overlay& overlay,
                                   const std::function<void()>& taken) {
    // Enough groups at once to keep the painting threads busy.
    constexpr size_t kGroupsPerBatch = 8;
    render::compose(list, scene, overlay, pictures_, frame_);
    missing_.clear();
    for (const Draw& d : frame_.draws)
        if (!pictures_.painted(d.picture)) missing_.push_back(d.picture);
    const std::vector<int> groups = pictures_.unpainted_groups(missing_);
    if (groups.empty()) return frame_;
    for (size_t i = 0; i < groups.size(); i += kGroupsPerBatch) {
        pictures_.paint_groups({groups.begin() + static_cast<long>(i),
                                groups.begin() + static_cast<long>(std::min(groups.size(), i + kGroupsPerBatch))});
        taken();
    }
    render::compose(list, scene, overlay, pictures_, frame_);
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
