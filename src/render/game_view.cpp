#include "render/game_view.h"

#include <algorithm>
#include <cmath>

#include "render/soft_draw.h"

namespace render {

namespace {

// Who is marked at the screen's edge while out of sight: the archer while he
// draws (his loop running, his drawing pose shown), a dart wherever it is,
// an arrow on its way toward the view.
struct EdgeWarner {
    const char* object;
    const char* pose;  // shown only in this pose, with a timeline running ("" any)
    bool coming;       // shown only while it moves toward the view
};
constexpr EdgeWarner kEdgeWarners[] = {{"kamonio", "kamongards", false}, {"tiranko", "", false}, {"tiro", "", true}};
constexpr double kEdgeReach = 1400;  // room units past the view's edge
constexpr double kEdgeMarkMargin = 60;

}  // namespace

std::vector<Overlay::EdgeMark> edge_marks(const rt::World& world) {
    std::vector<Overlay::EdgeMark> marks;
    const rt::DrawList& list = world.draw_list();
    const double left = list.view_x, right = list.view_x + list.view_w, k = list.gui_w / list.view_w;
    for (const auto& inst : world.instances()) {
        if (!inst->alive || !inst->visible) continue;
        const bool on_right = inst->x > right, on_left = inst->x < left;
        if (!(on_right || on_left) || inst->x > right + kEdgeReach || inst->x < left - kEdgeReach) continue;
        const std::string& name = world.registry().kind(inst->object).name;
        for (const EdgeWarner& w : kEdgeWarners) {
            if (name != w.object) continue;
            if (*w.pose && (inst->timeline == rt::kNoTimeline || inst->sprite != rt::find_sprite(w.pose))) continue;
            if (w.coming && !(on_right ? inst->vx < 0 : inst->vx > 0)) continue;
            const double gy = std::clamp((inst->y - list.view_y) * k, kEdgeMarkMargin, list.gui_h - kEdgeMarkMargin);
            marks.push_back({on_right, gy});
        }
    }
    return marks;
}

const FrameList& GameView::compose(const rt::World& world, const Overlay& overlay) {
    return compose(world.draw_list(), scene_of(world), overlay);
}

const FrameList& GameView::compose(const rt::DrawList& list, const Scene& scene, const Overlay& overlay) {
    render::compose(list, scene, overlay, pictures_, frame_);
    // Pictures shown for the first time are painted now, and the frame is
    // composed again with their sizes and anchors.
    missing_.clear();
    // A picture drawn several times in the frame is listed once per draw, so missing_ may hold
    // duplicates.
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
