// The room and the view: entering a room with its placements, room changes,
// the room's edges, and the view that follows an instance inside the room.
#include <algorithm>

#include "runtime/world.h"

namespace rt {

// ---- view and room --------------------------------------------------------------

double bounded_room_side(double side) {
    // A side that is not a number takes the smallest size.
    return side >= 1 ? std::min(side, kMaxRoomSide) : 1;
}

void World::set_view_size(double width, double height) {
    // The view never collapses: a zoom that would make it vanish stops at one
    // pixel, and one that would make it huge stops at the largest room.
    view_.width = bounded_room_side(width);
    view_.height = bounded_room_side(height);
}

void World::goto_room(std::string_view room) { pending_room_ = std::string(room); }

void World::next_room() {
    if (const RoomDef* next = registry_->room_after(room_.name)) pending_room_ = next->name;
}

void World::clear_room() {
    for (Instance* inst : instances_) pool_.give_back(inst);
    instances_.clear();
    for (auto& list : by_kind_) list.clear();
    stepping_.clear();
    leaving_.clear();
    ticking_.clear();
    destroyed_ = 0;
    effects_.clear();
    flashes_.clear();
}

bool World::enter_room(std::string_view room) {
    const RoomDef* def = registry_->find_room(room);
    if (!def) return false;
    clear_room();
    ++scene_;
    room_.name = def->name;
    room_.width = bounded_room_side(def->width);
    room_.height = bounded_room_side(def->height);
    view_ = View{};
    view_.follow = def->view_follow;
    for (const auto& [name, value] : def->globals) globals_[name] = value;
    for (const Placement& p : def->placements) {
        auto id = registry_->find_object(p.object);
        if (!id) continue;
        Instance* inst = make_instance(*id, p.x, p.y);
        inst->facing = p.facing;
        inst->visible = p.visible && inst->visible;
        inst->xscale = p.xscale;
        inst->yscale = p.yscale;
        for (const auto& [name, value] : p.vars) inst->var(name) = value;
        const ObjectKind& kind = registry_->kind(*id);
        if (kind.create) {
            Acting acting(*this, *inst);
            kind.create(*this, *inst);
        }
    }
    // Room instances count as already there when the first step of the room runs.
    for (auto& inst : instances_) {
        inst->born = false;
        inst->timeline_fresh = false;
    }
    update_view();
    return true;
}

bool World::outside_room(const Instance& inst) const {
    Box box = collision_box(inst);
    if (box.empty) box = {inst.x, inst.y, inst.x, inst.y, false};
    return box.right < 0 || box.left > room_.width || box.bottom < 0 || box.top > room_.height;
}

void World::wrap(Instance& inst, bool horizontal, bool vertical) {
    Box box = collision_box(inst);
    if (box.empty) box = {inst.x, inst.y, inst.x, inst.y, false};
    if (horizontal) {
        if (box.right < 0)
            inst.x += room_.width;
        else if (box.left > room_.width)
            inst.x -= room_.width;
    }
    if (vertical) {
        if (box.bottom < 0)
            inst.y += room_.height;
        else if (box.top > room_.height)
            inst.y -= room_.height;
    }
}

void World::update_view() {
    if (!view_.follow.empty())
        if (Instance* target = first(view_.follow)) {
            view_.x = target->x - view_.width / 2;
            view_.y = target->y - view_.height / 2;
        }
    view_.x = std::clamp(view_.x, 0.0, std::max(0.0, room_.width - view_.width));
    view_.y = std::clamp(view_.y, 0.0, std::max(0.0, room_.height - view_.height));
}

}  // namespace rt
