// The registry: object kinds, timelines, paths, rooms and buttons, and the
// link pass that checks every name once, at start.
#include "runtime/registry.h"

#include <set>
#include <stdexcept>

namespace rt {

namespace {
std::string join_lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += (all.empty() ? "" : "\n") + line;
    return all;
}
}  // namespace

LinkError::LinkError(const std::vector<std::string>& f) : std::runtime_error(join_lines(f)), faults(f) {}

ObjectKind& Registry::object(std::string_view name) { return kind(object_id(name)); }

ObjectKind& Registry::define(std::string_view name) {
    const ObjectId id = object_id(name);
    ++definitions_[static_cast<size_t>(id)];
    return kind(id);
}

SpriteId Registry::sprite(std::string_view name) {
    const SpriteId id = find_sprite(name);
    if (id == kNoSprite) unknown_.push_back("unknown sprite '" + std::string(name) + "'");
    return id;
}

SoundId Registry::sound(std::string_view name) {
    const SoundId id = find_sound(name);
    if (id == kNoSound) unknown_.push_back("unknown sound '" + std::string(name) + "'");
    return id;
}

TimelineId Registry::refer_timeline(std::string_view name, std::string_view by) {
    timeline_refs_.emplace_back(std::string(name), std::string(by));
    if (auto it = timeline_ids_.find(std::string(name)); it != timeline_ids_.end()) return it->second;
    const auto id = static_cast<TimelineId>(timelines_.size());
    timelines_.push_back({std::string(name), -1, +1});
    timeline_ids_.emplace(std::string(name), id);
    return id;
}

std::string Registry::refer_room(std::string_view name, std::string_view by) {
    room_refs_.emplace_back(std::string(name), std::string(by));
    return std::string(name);
}

void Registry::make_calls(std::vector<Action>& actions) {
    for (Action& a : actions) {
        if (a.make) a.fn = a.make(*this);
        make_calls(a.then);
    }
}

ActionListId Registry::add_actions(std::string owner, std::vector<Action> actions) {
    make_calls(actions);
    action_lists_.emplace_back(std::move(owner), std::move(actions));
    return static_cast<ActionListId>(action_lists_.size() - 1);
}

ObjectId Registry::object_id(std::string_view name) {
    auto it = object_ids_.find(std::string(name));
    if (it != object_ids_.end()) return it->second;
    const auto id = static_cast<ObjectId>(objects_.size());
    auto kind = std::make_unique<ObjectKind>();
    kind->name = std::string(name);
    objects_.push_back(std::move(kind));
    object_ids_.emplace(std::string(name), id);
    contact_targets_.push_back(false);
    definitions_.push_back(0);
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
    for (Moment& moment : def.moments) make_calls(moment.actions);
    const int base = static_cast<int>(timeline_defs_.size());
    const TimelineId id = timeline_slot(def.name);
    timelines_[static_cast<size_t>(id)] = {def.name, base, +1};
    timeline_defs_.push_back(std::move(def));
    return id;
}

TimelineId Registry::add_mirror(std::string_view name, std::string_view base) {
    auto base_id = find_timeline(base);
    if (!base_id) throw std::logic_error("mirror " + std::string(name) + " of unknown timeline " + std::string(base));
    const TimelineId id = timeline_slot(name);
    const TimelineEntry& of = timeline_entry(*base_id);
    timelines_[static_cast<size_t>(id)] = {std::string(name), of.base, -of.sign, *base_id};
    timelines_[static_cast<size_t>(*base_id)].twin = id;
    return id;
}

TimelineId Registry::timeline_slot(std::string_view name) {
    // A name referred to before its registration keeps the id it was given.
    if (auto it = timeline_ids_.find(std::string(name)); it != timeline_ids_.end())
        if (timelines_[static_cast<size_t>(it->second)].base < 0) return it->second;
    const auto id = static_cast<TimelineId>(timelines_.size());
    timelines_.push_back({std::string(name), -1, +1});
    timeline_ids_[std::string(name)] = id;
    return id;
}

std::optional<TimelineId> Registry::find_timeline(std::string_view name) const {
    auto it = timeline_ids_.find(std::string(name));
    if (it == timeline_ids_.end() || timelines_[static_cast<size_t>(it->second)].base < 0) return std::nullopt;
    return it->second;
}

const TimelineDef& Registry::timeline_def(TimelineId id) const {
    return timeline_defs_[static_cast<size_t>(timeline_entry(id).base)];
}

PathId Registry::add_path(PathDef def) {
    // A name referred to before its registration keeps the id it was given.
    for (size_t i = 0; i < paths_.size(); ++i)
        if (!path_added_[i] && paths_[i].name == def.name) {
            paths_[i] = std::move(def);
            path_added_[i] = true;
            return static_cast<PathId>(i);
        }
    paths_.push_back(std::move(def));
    path_added_.push_back(true);
    return static_cast<PathId>(paths_.size() - 1);
}

PathId Registry::refer_path(std::string_view name, std::string_view by) {
    path_refs_.emplace_back(std::string(name), std::string(by));
    for (size_t i = 0; i < paths_.size(); ++i)
        if (paths_[i].name == name) return static_cast<PathId>(i);
    paths_.push_back({std::string(name), {}});
    path_added_.push_back(false);
    return static_cast<PathId>(paths_.size() - 1);
}

std::optional<PathId> Registry::find_path(std::string_view name) const {
    for (size_t i = 0; i < paths_.size(); ++i)
        if (path_added_[i] && paths_[i].name == name) return static_cast<PathId>(i);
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

Action sprite(std::string name, int frame, double anim_speed) {
    Action a = make(Action::Op::sprite, std::move(name));
    a.value2 = frame;
    a.value = anim_speed;
    return a;
}
Action frame(int frame) {
    Action a = make(Action::Op::frame);
    a.value = frame;
    return a;
}
Action anim_speed(double speed) {
    Action a = make(Action::Op::anim_speed);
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
Action vx(std::string object, double speed) {
    Action a = make(Action::Op::vx, std::move(object));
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
Action create_absolute(std::string object, double x, double y) {
    Action a = make(Action::Op::create_absolute, std::move(object));
    a.x = x;
    a.y = y;
    return a;
}
Action sprite_only(std::string name) { return make(Action::Op::sprite_only, std::move(name)); }
Action view_follow(std::string object) { return make(Action::Op::view_follow, std::move(object)); }
Action as_first(std::string object, std::vector<Action> then) {
    Action a = make(Action::Op::as_first, std::move(object));
    a.then = std::move(then);
    return a;
}
Action as_each(std::string object, std::vector<Action> then) {
    Action a = make(Action::Op::as_each, std::move(object));
    a.then = std::move(then);
    return a;
}
Action if_faces(std::string object, int facing, std::vector<Action> then) {
    Action a = make(Action::Op::if_faces, std::move(object));
    a.value = facing;
    a.then = std::move(then);
    return a;
}
Action face_as(std::string object) { return make(Action::Op::face_as, std::move(object)); }
Action if_none(std::string object, std::vector<Action> then) {
    Action a = make(Action::Op::if_none, std::move(object));
    a.then = std::move(then);
    return a;
}
Action call(std::function<void(World&, Instance&, int sign)> fn) {
    Action a = make(Action::Op::call);
    a.fn = std::move(fn);
    return a;
}
Action call_with(std::function<Action::Fn(Registry&)> maker) {
    Action a = make(Action::Op::call);
    a.make = std::move(maker);
    return a;
}
}  // namespace act

}  // namespace rt

namespace rt {

std::optional<TimelineId> Registry::mirror_of(TimelineId id) const {
    const TimelineId twin = timeline_entry(id).twin;
    if (twin == kNoTimeline) return std::nullopt;
    return twin;
}

// ---- the link pass ------------------------------------------------------------

namespace {

class Linker {
public:
    explicit Linker(Registry& r) : r_(r) {}

    ObjectId object(const std::string& name, const std::string& where) {
        auto id = r_.find_object(name);
        if (!id || !defined(*id)) {
            fault(where, "object", name);
            named_.insert(name);
            return -1;
        }
        return *id;
    }

    void actions(std::vector<Action>& list, const std::string& where) {
        using Op = Action::Op;
        for (Action& a : list) {
            a.linked = true;
            switch (a.op) {
                case Op::sprite:
                case Op::sprite_only:
                    a.sprite_id = find_sprite(a.name);
                    if (a.sprite_id == kNoSprite) fault(where, "sprite", a.name);
                    break;
                case Op::play:
                case Op::loop_sound:
                case Op::stop_sound:
                    a.sound = find_sound(a.name);
                    if (a.sound == kNoSound) fault(where, "sound", a.name);
                    break;
                case Op::start_timeline:
                    if (!a.name.empty()) a.object = object(a.name, where);
                    if (auto id = r_.find_timeline(a.name2)) {
                        a.timeline = *id;
                        a.twin = r_.mirror_of(*id).value_or(*id);
                    } else {
                        fault(where, "timeline", a.name2);
                    }
                    break;
                case Op::goto_room:
                    if (!r_.find_room(a.name)) fault(where, "room", a.name);
                    break;
                case Op::create:
                case Op::create_absolute:
                case Op::destroy_all:
                case Op::vx:
                case Op::show:
                case Op::hide:
                case Op::view_follow:
                case Op::as_first:
                case Op::as_each:
                case Op::if_faces:
                case Op::face_as:
                case Op::if_none:
                    if (!a.name.empty()) a.object = object(a.name, where);
                    break;
                default:
                    break;
            }
            actions(a.then, where);
        }
    }

    void fault(const std::string& where, const char* what, const std::string& name) {
        fault(where + ": unknown " + what + " '" + name + "'");
    }
    // Each fault once, in the order found.
    void fault(std::string line) {
        if (seen_.insert(line).second) faults_.push_back(std::move(line));
    }

    bool defined(ObjectId id) const { return r_.definitions(id) > 0; }
    bool named(const std::string& name) const { return named_.count(name) > 0; }
    std::vector<std::string>& faults() { return faults_; }

private:
    Registry& r_;
    std::vector<std::string> faults_;
    std::set<std::string> named_;  // unknown objects already reported with where they are named
    std::set<std::string> seen_;
};

}  // namespace

void Registry::link() {
    Linker link(*this);
    for (const std::string& line : unknown_) link.fault(line);
    for (TimelineDef& def : timeline_defs_)
        for (Moment& moment : def.moments) link.actions(moment.actions, "timeline " + def.name);
    for (auto& [owner, list] : action_lists_) link.actions(list, owner);
    for (const auto& [name, by] : timeline_refs_)
        if (!find_timeline(name)) link.fault(by, "timeline", name);
    for (const auto& [name, by] : path_refs_)
        if (!find_path(name)) link.fault(by, "path", name);
    for (const auto& [name, by] : room_refs_)
        if (!find_room(name)) link.fault(by, "room", name);
    for (const RoomDef& room : rooms_) {
        const std::string where = "room " + room.name;
        for (const Placement& p : room.placements) link.object(p.object, where);
        if (!room.view_follow.empty()) link.object(room.view_follow, where);
        if (!room.next.empty() && !find_room(room.next)) link.fault(where, "room", room.next);
    }
    for (const ButtonDef& b : buttons_) {
        const std::string where = "button " + b.sprite + " of " + b.owner;
        link.object(b.owner, where);
        if (find_sprite(b.sprite) == kNoSprite) link.fault(where, "sprite", b.sprite);
    }
    for (size_t id = 0; id < objects_.size(); ++id) {
        const std::string& name = objects_[id]->name;
        const int n = definitions_[id];
        if (n == 0 && !link.named(name)) link.fault("object '" + name + "' is named but never defined");
        if (n > 1) link.fault("object '" + name + "' is defined " + std::to_string(n) + " times");
    }
    if (!link.faults().empty()) throw LinkError(link.faults());
    linked_ = true;
}

}  // namespace rt
