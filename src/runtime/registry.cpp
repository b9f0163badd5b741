// The registry: object kinds, timelines, paths, rooms and buttons, and the
// link pass that checks every name once, at start.
#include "runtime/registry.h"

#include <algorithm>
#include <set>
#include <stdexcept>

namespace rt {

namespace {
// The separator goes in only once there is text before it, so "a" and "b" give "a\nb" with no
// newline at either end; no lines give an empty string.
std::string join_lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += (all.empty() ? "" : "\n") + line;
    return all;
}
}  // namespace

// The base takes the joined text, so what() tells every fault at once, while the member keeps the
// lines apart for a caller that wants them one by one.
LinkError::LinkError(const std::vector<std::string>& f) : std::runtime_error(join_lines(f)), faults(f) {}

// Adds no definition, so a kind reached only through here still has a count of 0 when link() runs.
// The reference stays good as more kinds are added, since objects_ holds pointers to the kinds and
// not the kinds themselves.
ObjectKind& Registry::object(std::string_view name) { return kind(object_id(name)); }

// A second define of one name gives back the same record and only raises the count to 2; nothing
// stops here, and link() turns the count into a fault.
ObjectKind& Registry::define(std::string_view name) {
    const ObjectId id = object_id(name);
    ++definitions_[static_cast<size_t>(id)];
    return kind(id);
}

// Registration goes on with kNoSprite after a miss. The line waits in unknown_ so that link() can
// report it together with the other faults.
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

// The use is noted on every call, even for a timeline already registered, so that link() can
// report each place that names a missing one.
TimelineId Registry::refer_timeline(std::string_view name, std::string_view by) {
    timeline_refs_.emplace_back(std::string(name), std::string(by));
    if (auto it = timeline_ids_.find(std::string(name)); it != timeline_ids_.end()) return it->second;
    const auto id = static_cast<TimelineId>(timelines_.size());
    // A base of -1 marks a slot without a table. timeline_slot() later finds it by name and hands
    // out the same id, so an id given out here stays right after the registration.
    timelines_.push_back({std::string(name), -1, +1});
    timeline_ids_.emplace(std::string(name), id);
    return id;
}

// Rooms have no ids, so the name comes back as it was; the call matters for the note it leaves for
// link().
std::string Registry::refer_room(std::string_view name, std::string_view by) {
    room_refs_.emplace_back(std::string(name), std::string(by));
    return std::string(name);
}

namespace {
// The actions that a group runs, if the action is a group.
std::vector<Action>* group_of(Action& a) {
    // The test is for a member called then, not for a list of types, so an operation that gains
    // one is treated as a group here without a change. The pointer leads into the action itself:
    // what the caller changes through it changes the action.
    return std::visit(
        [](auto& op) -> std::vector<Action>* {
            if constexpr (requires { op.then; })
                return &op.then;
            else
                return nullptr;
        },
        a.what);
}
}  // namespace

// Names add up over several calls for one kind. Even an empty list creates the entry for its kind,
// and it is the entry that makes link() check the palettes or backdrops of rooms.
void Registry::add_names(std::string_view kind, const std::vector<std::string>& names) {
    auto& known = names_[std::string(kind)];
    known.insert(known.end(), names.begin(), names.end());
}

void Registry::refer_name(std::string_view kind, std::string_view name, std::string_view by) {
    name_refs_.push_back({std::string(kind), std::string(name), std::string(by)});
}

// Builds fn for each call that has a maker, down through nested groups, and leaves alone a call
// that came with its fn ready. A maker may itself refer to names in this registry, which is why
// this runs at registration, before link() checks them.
void Registry::make_calls(std::vector<Action>& actions) {
    for (Action& a : actions) {
        if (auto* call = a.as<op::Call>(); call && call->make) call->fn = call->make(*this);
        if (auto* then = group_of(a)) make_calls(*then);
    }
}

// The calls are made while the list is still a local, and the id is read after the append, so a
// maker that registers a list of its own does not upset this one's id. owner becomes the place
// that faults in the list are reported under.
ActionListId Registry::add_actions(std::string owner, std::vector<Action> actions) {
    make_calls(actions);
    action_lists_.emplace_back(std::move(owner), std::move(actions));
    return static_cast<ActionListId>(action_lists_.size() - 1);
}

// An id is an index: objects_, contact_targets_ and definitions_ grow by one entry together here,
// so the first name gets 0 and the next new one 1 in all three. Kinds must be added nowhere else,
// or the tables fall out of step.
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

// Adds nothing, but also finds a kind that is only referred to. A caller that needs a defined one
// has to look at definitions() too.
std::optional<ObjectId> Registry::find_object(std::string_view name) const {
    auto it = object_ids_.find(std::string(name));
    if (it == object_ids_.end()) return std::nullopt;
    return it->second;
}

// Either kind may still be undefined; both get an id here. Registering the same pair twice keeps
// both handlers, in the order of the calls.
void Registry::on_contact(std::string_view self, std::string_view other, ContactHandler handler) {
    const ObjectId other_id = object_id(other);
    object(self).contacts.push_back({other_id, std::move(handler)});
    contact_targets_[static_cast<size_t>(other_id)] = true;
}

TimelineId Registry::add_timeline(TimelineDef def) {
    // Equal offsets pass: 0, 10, 10 is accepted, while 0, 10, 5 throws. Starting at 1 leaves
    // tables of no moment or one moment unchecked, as they have no order to break.
    for (size_t m = 1; m < def.moments.size(); ++m)
        if (def.moments[m].at < def.moments[m - 1].at)
            throw std::logic_error("timeline " + def.name + ": moments out of the order of their offsets");
    for (Moment& moment : def.moments) make_calls(moment.actions);
    // Read after the makers have run, since one of them could add a timeline and move the end of
    // timeline_defs_. The table is appended last because the slot and the entry still need
    // def.name.
    const int base = static_cast<int>(timeline_defs_.size());
    const TimelineId id = timeline_slot(def.name);
    timelines_[static_cast<size_t>(id)] = {def.name, base, +1};
    timeline_defs_.push_back(std::move(def));
    return id;
}

// Unlike a reference, the base must be registered already, because its table index and sign are
// copied here. The twin shares the table and holds only the other sign, so a mirror of a mirror
// reads with +1 again.
TimelineId Registry::add_mirror(std::string_view name, std::string_view base) {
    auto base_id = find_timeline(base);
    if (!base_id) throw std::logic_error("mirror " + std::string(name) + " of unknown timeline " + std::string(base));
    const TimelineId id = timeline_slot(name);
    // Taken only after timeline_slot(), which may grow timelines_ and would leave an earlier
    // reference dangling.
    const TimelineEntry& of = timeline_entry(*base_id);
    timelines_[static_cast<size_t>(id)] = {std::string(name), of.base, -of.sign, *base_id};
    // The link goes both ways, so mirror_of() works from either twin.
    timelines_[static_cast<size_t>(*base_id)].twin = id;
    return id;
}

TimelineId Registry::timeline_slot(std::string_view name) {
    // A name referred to before its registration keeps the id it was given.
    if (auto it = timeline_ids_.find(std::string(name)); it != timeline_ids_.end())
        if (timelines_[static_cast<size_t>(it->second)].base < 0) return it->second;
    // Reached for a new name, or for one whose slot already has a table. In the second case the
    // name moves on to the new id, hence the assignment below instead of emplace, which would keep
    // the old one; the earlier id still has its own table.
    const auto id = static_cast<TimelineId>(timelines_.size());
    timelines_.push_back({std::string(name), -1, +1});
    timeline_ids_[std::string(name)] = id;
    return id;
}

// A name that is only referred to counts as not found, which is how link() tells a missing
// registration.
std::optional<TimelineId> Registry::find_timeline(std::string_view name) const {
    auto it = timeline_ids_.find(std::string(name));
    if (it == timeline_ids_.end() || timelines_[static_cast<size_t>(it->second)].base < 0) return std::nullopt;
    return it->second;
}

// Both twins have the same base and so get the same table; the caller applies the entry's sign.
// The id must be a registered one, since a base of -1 is no index.
const TimelineDef& Registry::timeline_def(TimelineId id) const {
    return timeline_defs_[static_cast<size_t>(timeline_entry(id).base)];
}

PathId Registry::add_path(PathDef def) {
    // A name referred to before its registration keeps the id it was given.
    for (size_t i = 0; i < paths_.size(); ++i)
        if (!path_added_[i] && paths_[i].name == def.name) {
            // The placeholder is replaced whole, and the flag set with it, so the slot is not
            // filled a second time. A later path of the same name is appended, and lookups by name
            // keep finding the first.
            paths_[i] = std::move(def);
            path_added_[i] = true;
            return static_cast<PathId>(i);
        }
    paths_.push_back(std::move(def));
    path_added_.push_back(true);
    return static_cast<PathId>(paths_.size() - 1);
}

// Gives the first path of that name, registered or not. Otherwise it adds one without points and
// marks it false in path_added_, which must stay as long as paths_.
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

// Gives every placed object an id now, so that object_id() knows it whether or not its module has
// run; link() checks that it is defined.
void Registry::add_room(RoomDef room) {
    for (const Placement& p : room.placements) object_id(p.object);
    for (auto& existing : rooms_)
        if (existing.name == room.name) {
            // A room of the same name is replaced where it stands, so its place in the order that
            // room_after() follows does not change.
            existing = std::move(room);
            return;
        }
    rooms_.push_back(std::move(room));
}

// The pointer leads into rooms_, so it holds only until a further add_room() makes the vector
// grow.
const RoomDef* Registry::find_room(std::string_view name) const {
    for (const auto& room : rooms_)
        if (room.name == name) return &room;
    return nullptr;
}

const RoomDef* Registry::room_after(std::string_view name) const {
    const RoomDef* room = find_room(name);
    if (!room) return nullptr;
    // A room outside the list names its follower itself, and that follower need not be in the list
    // either.
    if (!room->in_list) return find_room(room->next);
    bool found = false;
    // The test for a follower comes before the mark is set, so the room never follows itself. With
    // A, T and B, where T is outside the list, the room after A is B, and after B the loop runs
    // out.
    for (const auto& r : rooms_) {
        if (found && r.in_list) return &r;
        if (&r == room) found = true;
    }
    return nullptr;
}

// The table by owner grows only as far as needed: an owner with id 5 makes it 6 long, with empty
// lists for the ids between. The index is taken before the append, so it is that of this button.
// An unknown sprite is kept as kNoSprite and reported by link().
void Registry::add_button(ButtonDef button) {
    const auto owner = static_cast<size_t>(object_id(button.owner));
    if (buttons_by_owner_.size() <= owner) buttons_by_owner_.resize(owner + 1);
    buttons_by_owner_[owner].push_back({find_sprite(button.sprite), buttons_.size()});
    buttons_.push_back(std::move(button));
}

const std::vector<Registry::OwnedButton>& Registry::buttons_of(ObjectId owner) const {
    // Static, so that the reference returned for an owner past the end of the table outlives the
    // call.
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
Action sprite(std::string name, int frame, double anim_speed) {
    // The inner braces fill only the name of a reference and leave its id at the default. This
    // holds for all the builders here that take an object, sprite or sound name: link() puts the
    // id in.
    return {op::Sprite{{std::move(name)}, frame, anim_speed}};
}
Action frame(int frame) { return {op::Frame{static_cast<double>(frame)}}; }
Action anim_speed(double speed) { return {op::AnimSpeed{speed}}; }
Action facing(int facing) { return {op::Facing{facing}}; }
Action rotation(double degrees) { return {op::Rotation{degrees}}; }
Action create(std::string object, double dx, double dy) { return {op::Create{{std::move(object)}, dx, dy}}; }
Action destroy_all(std::string object) { return {op::DestroyAll{{std::move(object)}}}; }
// The empty name stands for self, and link() lets it through for this operation.
Action destroy_self() { return {op::DestroyAll{}}; }
Action play(std::string sound, int times) { return {op::Play{{std::move(sound)}, times}}; }
Action loop_sound(std::string sound) { return {op::LoopSound{{std::move(sound)}}}; }
Action stop_sound(std::string sound) { return {op::StopSound{{std::move(sound)}}}; }
Action effect(EffectKind kind, EffectSize size, EffectLayer layer, double dx, double dy, Rgb colour) {
    return {op::MakeEffect{kind, size, layer, dx, dy, colour}};
}
Action vx(std::string object, double speed) { return {op::Vx{{std::move(object)}, speed}}; }
Action motion(double direction, double speed) { return {op::Motion{direction, speed}}; }
Action stop_motion() { return {op::StopMotion{}}; }
Action show(std::string object) { return {op::Show{{std::move(object)}}}; }
Action hide(std::string object) { return {op::Hide{{std::move(object)}}}; }
Action start_timeline(std::string object, std::string timeline, bool loop) {
    // The ids of the timeline and of its twin stay at kNoTimeline until link() looks the name up.
    return {op::StartTimeline{{std::move(object)}, std::move(timeline), loop}};
}
Action goto_room(std::string room) { return {op::GotoRoom{std::move(room)}}; }
Action next_room() { return {op::NextRoom{}}; }
Action create_absolute(std::string object, double x, double y) { return {op::CreateAt{{std::move(object)}, x, y}}; }
Action sprite_only(std::string name) { return {op::SpriteOnly{{std::move(name)}}}; }
Action view_follow(std::string object) { return {op::ViewFollow{{std::move(object)}}}; }
Action as_first(std::string object, std::vector<Action> then) {
    return {op::AsFirst{{std::move(object)}, std::move(then)}};
}
Action as_each(std::string object, std::vector<Action> then) {
    return {op::AsEach{{std::move(object)}, std::move(then)}};
}
Action if_faces(std::string object, int facing, std::vector<Action> then) {
    return {op::IfFaces{{std::move(object)}, facing, std::move(then)}};
}
Action face_as(std::string object) { return {op::FaceAs{{std::move(object)}}}; }
Action if_none(std::string object, std::vector<Action> then) {
    return {op::IfNone{{std::move(object)}, std::move(then)}};
}
// The function is ready, so the empty maker tells make_calls() to leave it as it is.
Action call(std::function<void(World&, Instance&, int sign)> fn) { return {op::Call{std::move(fn), {}}}; }
// fn is empty until make_calls() runs the maker, so such an action has to go through add_actions()
// or add_timeline() before it can run.
Action call_with(std::function<Action::Fn(Registry&)> maker) { return {op::Call{{}, std::move(maker)}}; }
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

// Walks the actions, writes the ids into them and gathers faults without stopping at the first, so
// that one start of the game shows all of them.
class Linker {
public:
    explicit Linker(Registry& r) : r_(r) {}

    // A kind that is only referred to counts as unknown, like a missing one. The name is
    // remembered so that the last check of link() does not report the object again without a
    // place. The result is -1 then, which a caller must not use as an index.
    ObjectId object(const std::string& name, const std::string& where) {
        auto id = r_.find_object(name);
        if (!id || !defined(*id)) {
            fault(where, "object", name);
            named_.insert(name);
            return -1;
        }
        return *id;
    }

    // An object that an action names; "" (self) where the operation allows it.
    void resolve(op::ObjectRef& ref, const std::string& where, bool self_allowed) {
        // For self the id stays -1.
        if (self_allowed && ref.name.empty()) return;
        ref.id = object(ref.name, where);
    }

    // Picks the resolve() for each payload by its type: a named overload first, then the one for
    // groups, which comes back here for the nested list, and last the empty one. A new operation
    // that names something therefore needs an overload of its own, or its names pass unchecked.
    void actions(std::vector<Action>& list, const std::string& where) {
        for (Action& a : list) std::visit([&](auto& op) { resolve(op, where); }, a.what);
    }

    void resolve(op::Sprite& a, const std::string& where) { sprite(a.sprite, where); }
    void resolve(op::SpriteOnly& a, const std::string& where) { sprite(a.sprite, where); }
    void resolve(op::Create& a, const std::string& where) { resolve(a.object, where, false); }
    void resolve(op::CreateAt& a, const std::string& where) { resolve(a.object, where, false); }
    void resolve(op::DestroyAll& a, const std::string& where) { resolve(a.object, where, true); }
    void resolve(op::Play& a, const std::string& where) { sound(a.sound, where); }
    void resolve(op::LoopSound& a, const std::string& where) { sound(a.sound, where); }
    void resolve(op::StopSound& a, const std::string& where) { sound(a.sound, where); }
    void resolve(op::Vx& a, const std::string& where) { resolve(a.target, where, true); }
    void resolve(op::Show& a, const std::string& where) { resolve(a.target, where, true); }
    void resolve(op::Hide& a, const std::string& where) { resolve(a.target, where, true); }
    void resolve(op::StartTimeline& a, const std::string& where) {
        resolve(a.target, where, true);
        if (auto id = r_.find_timeline(a.timeline)) {
            a.id = *id;
            // A timeline without a twin stands in for it. With id 4 mirrored by 7 the pair is 4
            // and 7; without a mirror it is 4 and 4, and a left-facing run starts the same
            // timeline.
            a.twin = r_.mirror_of(*id).value_or(*id);
        } else {
            fault(where, "timeline", a.timeline);
        }
    }
    void resolve(op::GotoRoom& a, const std::string& where) {
        // Only a check: the action keeps the room's name and gets no id.
        if (!r_.find_room(a.room)) fault(where, "room", a.room);
    }
    void resolve(op::ViewFollow& a, const std::string& where) { resolve(a.object, where, false); }
    void resolve(op::FaceAs& a, const std::string& where) { resolve(a.object, where, false); }
    template <class Group>
    requires requires(Group g) { g.then; }
    void resolve(Group& a, const std::string& where) {
        resolve(a.object, where, false);
        actions(a.then, where);
    }
    // Operations that name nothing.
    template <class Plain>
    void resolve(Plain&, const std::string&) {}

    void sprite(op::SpriteRef& ref, const std::string& where) {
        ref.id = find_sprite(ref.name);
        if (ref.id == kNoSprite) fault(where, "sprite", ref.name);
    }
    void sound(op::SoundRef& ref, const std::string& where) {
        ref.id = find_sound(ref.name);
        if (ref.id == kNoSound) fault(where, "sound", ref.name);
    }

    // Gives lines such as "room cave: unknown object 'bat'".
    void fault(const std::string& where, const char* what, const std::string& name) {
        fault(where + ": unknown " + what + " '" + name + "'");
    }
    // Each fault once, in the order found.
    void fault(std::string line) {
        // The set takes a copy and tells whether the line is new; only then is the line itself
        // moved into the list.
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

// Ids are written into the actions as the pass goes, even if faults turn up, but linked_ is set
// only when there are none.
void Registry::link() {
    Linker link(*this);
    for (const std::string& line : unknown_) link.fault(line);
    for (TimelineDef& def : timeline_defs_)
        for (Moment& moment : def.moments) link.actions(moment.actions, "timeline " + def.name);
    for (auto& [owner, list] : action_lists_) link.actions(list, owner);
    // Catches references made in handlers and makers, which appear in no action and so were not
    // seen by the passes above.
    for (const auto& [name, by] : timeline_refs_)
        if (!find_timeline(name)) link.fault(by, "timeline", name);
    for (const auto& [name, by] : path_refs_)
        if (!find_path(name)) link.fault(by, "path", name);
    for (const auto& [name, by] : room_refs_)
        if (!find_room(name)) link.fault(by, "room", name);
    // A kind that no table has given knows no names, so a reference of such a kind is a fault.
    const auto known = [&](const std::string& kind, const std::string& name) {
        const auto it = names_.find(kind);
        return it != names_.end() && std::find(it->second.begin(), it->second.end(), name) != it->second.end();
    };
    for (const RoomDef& room : rooms_) {
        const std::string where = "room " + room.name;
        for (const Placement& p : room.placements) link.object(p.object, where);
        if (!room.view_follow.empty()) link.object(room.view_follow, where);
        if (!room.next.empty() && !find_room(room.next)) link.fault(where, "room", room.next);
        // Skipped for a kind without an entry in names_, so a registry can link when nothing has
        // given its palettes or backdrops. Once there is an entry, an empty name is looked up like
        // any other.
        for (const auto& [kind, name] : {std::pair{"palette", &room.palette}, std::pair{"backdrop", &room.backdrop}})
            if (names_.count(kind) && !known(kind, *name)) link.fault(where, kind, *name);
    }
    for (const ButtonDef& b : buttons_) {
        const std::string where = "button " + b.sprite + " of " + b.owner;
        // An unknown owner gives -1, which the handler check below has to exclude before it reads
        // the kind.
        const ObjectId owner = link.object(b.owner, where);
        if (find_sprite(b.sprite) == kNoSprite) link.fault(where, "sprite", b.sprite);
        // A button raises its event on its owner: the owner must handle it.
        if (b.event < 0 || b.event >= kUserEventCount)
            link.fault(where + ": no user event " + std::to_string(b.event));
        else if (owner >= 0 && !kind(owner).user[static_cast<size_t>(b.event)])
            link.fault(where + ": user event " + std::to_string(b.event) + " has no handler");
    }
    for (const NameRef& ref : name_refs_) {
        bool found;
        if (ref.kind == "object") {
            const auto id = find_object(ref.name);
            // Finding the kind is not enough, since a mere reference adds it too.
            found = id && definitions(*id) > 0;
        } else if (ref.kind == "room") {
            found = find_room(ref.name) != nullptr;
        } else if (ref.kind == "sprite") {
            found = find_sprite(ref.name) != kNoSprite;
        } else if (ref.kind == "sound") {
            found = find_sound(ref.name) != kNoSound;
        } else if (ref.kind == "music") {
            const SoundId id = find_sound(ref.name);
            // A sound that exists but is of another kind fails here as well, and is reported as an
            // unknown "music sound".
            found = id != kNoSound && sound_def(id).kind == SoundKind::music;
        } else if (ref.kind == "button") {
            found = find_button_by_sprite(ref.name) != nullptr;
        } else {
            found = known(ref.kind, ref.name);
        }
        if (!found) link.fault(ref.by, ref.kind == "music" ? "music sound" : ref.kind.c_str(), ref.name);
    }
    for (size_t id = 0; id < objects_.size(); ++id) {
        const std::string& name = objects_[id]->name;
        const int n = definitions_[id];
        // Leaves the objects that only code refers to, through object() or on_contact() for
        // example; those named in actions, rooms or buttons were reported with their place.
        if (n == 0 && !link.named(name)) link.fault("object '" + name + "' is named but never defined");
        if (n > 1) link.fault("object '" + name + "' is defined " + std::to_string(n) + " times");
    }
    // Thrown only after every check has run, so the error holds the full list.
    if (!link.faults().empty()) throw LinkError(link.faults());
    linked_ = true;
}

}  // namespace rt
