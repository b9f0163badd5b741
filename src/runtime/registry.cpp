#include "runtime/registry.h"

#include <stdexcept>

namespace rt {

ObjectKind& Registry::object(std::string_view name) { return kind(object_id(name)); }

ObjectId Registry::object_id(std::string_view name) {
    auto it = object_ids_.find(std::string(name));
    if (it != object_ids_.end()) return it->second;
    const auto id = static_cast<ObjectId>(objects_.size());
    auto kind = std::make_unique<ObjectKind>();
    kind->name = std::string(name);
    objects_.push_back(std::move(kind));
    object_ids_.emplace(std::string(name), id);
    contact_targets_.push_back(false);
    return id;
}

std::optional<ObjectId> Registry::find_object(std::string_view name) const {
    auto it = object_ids_.find(std::string(name));
    if (it == object_ids_.end()) return std::nullopt;
    return it->second;
}

void Registry::on_contact(std::string_view self, std::string_view other, ContactHandler handler) {
    const ObjectId other_id = object_id(other);
    object(self).contacts.push_back({other_id, std::move(handler)});
    contact_targets_[static_cast<size_t>(other_id)] = true;
}

TimelineId Registry::add_timeline(TimelineDef def) {
    for (size_t m = 1; m < def.moments.size(); ++m)
        if (def.moments[m].at < def.moments[m - 1].at)
            throw std::logic_error("timeline " + def.name + ": moments out of the order of their offsets");
    const auto id = static_cast<TimelineId>(timelines_.size());
    const int base = static_cast<int>(timeline_defs_.size());
    timelines_.push_back({def.name, base, +1});
    timeline_ids_[def.name] = id;
    timeline_defs_.push_back(std::move(def));
    return id;
}

TimelineId Registry::add_mirror(std::string_view name, std::string_view base) {
    auto base_id = find_timeline(base);
    if (!base_id) throw std::logic_error("mirror " + std::string(name) + " of unknown timeline " + std::string(base));
    const auto id = static_cast<TimelineId>(timelines_.size());
    timelines_.push_back({std::string(name), timeline_entry(*base_id).base, -timeline_entry(*base_id).sign});
    timeline_ids_[std::string(name)] = id;
    return id;
}

std::optional<TimelineId> Registry::find_timeline(std::string_view name) const {
    auto it = timeline_ids_.find(std::string(name));
    if (it == timeline_ids_.end()) return std::nullopt;
    return it->second;
}

const TimelineDef& Registry::timeline_def(TimelineId id) const {
    return timeline_defs_[static_cast<size_t>(timeline_entry(id).base)];
}

PathId Registry::add_path(PathDef def) {
    paths_.push_back(std::move(def));
    return static_cast<PathId>(paths_.size() - 1);
}

std::optional<PathId> Registry::find_path(std::string_view name) const {
    for (size_t i = 0; i < paths_.size(); ++i)
        if (paths_[i].name == name) return static_cast<PathId>(i);
    return std::nullopt;
}

void Registry::add_room(RoomDef room) {
    for (const Placement& p : room.placements) object_id(p.object);
    for (auto& existing : rooms_)
        if (existing.name == room.name) {
            existing = std::move(room);
            return;
        }
    rooms_.push_back(std::move(room));
}

const RoomDef* Registry::find_room(std::string_view name) const {
    for (const auto& room : rooms_)
        if (room.name == name) return &room;
    return nullptr;
}

const RoomDef* Registry::room_after(std::string_view name) const {
    const RoomDef* room = find_room(name);
    if (!room) return nullptr;
    if (!room->in_list) return find_room(room->next);
    bool found = false;
    for (const auto& r : rooms_) {
        if (found && r.in_list) return &r;
        if (&r == room) found = true;
    }
    return nullptr;
}

void Registry::add_button(ButtonDef button) {
    const auto owner = static_cast<size_t>(object_id(button.owner));
    if (buttons_by_owner_.size() <= owner) buttons_by_owner_.resize(owner + 1);
    buttons_by_owner_[owner].push_back({find_sprite(button.sprite), buttons_.size()});
    buttons_.push_back(std::move(button));
}

const std::vector<Registry::OwnedButton>& Registry::buttons_of(ObjectId owner) const {
    static const std::vector<OwnedButton> none;
    const auto index = static_cast<size_t>(owner);
    return index < buttons_by_owner_.size() ? buttons_by_owner_[index] : none;
}

const ButtonDef* Registry::find_button_by_sprite(std::string_view sprite) const {
    for (const auto& b : buttons_)
        if (b.sprite == sprite) return &b;
    return nullptr;
}

namespace act {
namespace {
Action make(Action::Op op, std::string name = {}) {
    Action a;
    a.op = op;
    a.name = std::move(name);
    return a;
}
}  // namespace

Action sprite(std::string name, int frame, double image_speed) {
    Action a = make(Action::Op::sprite, std::move(name));
    a.value2 = frame;
    a.value = image_speed;
    return a;
}
Action frame(int frame) {
    Action a = make(Action::Op::frame);
    a.value = frame;
    return a;
}
Action image_speed(double speed) {
    Action a = make(Action::Op::image_speed);
    a.value = speed;
    return a;
}
Action facing(int facing) {
    Action a = make(Action::Op::facing);
    a.value = facing;
    return a;
}
Action rotation(double degrees) {
    Action a = make(Action::Op::rotation);
    a.value = degrees;
    return a;
}
Action create(std::string object, double dx, double dy) {
    Action a = make(Action::Op::create, std::move(object));
    a.x = dx;
    a.y = dy;
    return a;
}
Action destroy_all(std::string object) { return make(Action::Op::destroy_all, std::move(object)); }
Action destroy_self() { return make(Action::Op::destroy_all); }
Action play(std::string sound, int times) {
    Action a = make(Action::Op::play, std::move(sound));
    a.value = times;
    return a;
}
Action loop_sound(std::string sound) { return make(Action::Op::loop_sound, std::move(sound)); }
Action stop_sound(std::string sound) { return make(Action::Op::stop_sound, std::move(sound)); }
Action effect(EffectKind kind, EffectSize size, EffectLayer layer, double dx, double dy, Rgb colour) {
    Action a = make(Action::Op::effect);
    a.effect = kind;
    a.size = size;
    a.layer = layer;
    a.x = dx;
    a.y = dy;
    a.colour = colour;
    return a;
}
Action hspeed(std::string object, double speed) {
    Action a = make(Action::Op::hspeed, std::move(object));
    a.value = speed;
    return a;
}
Action motion(double direction, double speed) {
    Action a = make(Action::Op::motion);
    a.value = speed;
    a.value2 = direction;
    return a;
}
Action stop_motion() { return make(Action::Op::stop_motion); }
Action show(std::string object) { return make(Action::Op::show, std::move(object)); }
Action hide(std::string object) { return make(Action::Op::hide, std::move(object)); }
Action start_timeline(std::string object, std::string timeline, bool loop) {
    Action a = make(Action::Op::start_timeline, std::move(object));
    a.name2 = std::move(timeline);
    a.value = loop ? 1 : 0;
    return a;
}
Action goto_room(std::string room) { return make(Action::Op::goto_room, std::move(room)); }
Action next_room() { return make(Action::Op::next_room); }
Action call(std::function<void(World&, Instance&, int sign)> fn) {
    Action a = make(Action::Op::call);
    a.fn = std::move(fn);
    return a;
}
}  // namespace act

}  // namespace rt

namespace rt {
std::optional<TimelineId> Registry::mirror_of(TimelineId id) const {
    const TimelineEntry& entry = timeline_entry(id);
    for (size_t i = 0; i < timelines_.size(); ++i)
        if (timelines_[i].base == entry.base && timelines_[i].sign == -entry.sign) return static_cast<TimelineId>(i);
    return std::nullopt;
}
}  // namespace rt
