// What a game is made of, as data: object kinds with their event handlers,
// timelines, paths and the room list. A World runs on one Registry.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "runtime/instance.h"
#include "runtime/sounds.h"
#include "runtime/types.h"

namespace rt {

class World;
class Registry;

using Handler = std::function<void(World&, Instance& self)>;
using ContactHandler = std::function<void(World&, Instance& self, Instance& other)>;

// One kind of object: a record of named handler slots. An empty slot does nothing.
struct ObjectKind {
    std::string name;
    SpriteId sprite = kNoSprite;  // the sprite an instance starts with
    int depth = 0;
    bool visible = true;

    Handler create;
    Handler step;
    std::array<Handler, kAlarmCount> alarm;
    std::array<Handler, kUserEventCount> user;
    Handler leave_room;  // every step while wholly outside the room
    Handler draw;        // replaces the default drawing of its sprite
    Handler gui_draw;
    struct Contact {
        ObjectId other;
        ContactHandler handler;
    };
    std::vector<Contact> contacts;  // tested in this order
};

// ---- Timelines ------------------------------------------------------------

// A timeline action runs as the instance that the timeline runs on. sign is +1,
// or -1 for a left-facing twin: x offsets, facings, horizontal speeds and
// directions are multiplied by it. Each operation has a payload of its own;
// the names in it are resolved to ids by the link pass, and a World only runs
// actions of a linked registry.
struct Action;

namespace op {
// A name that an action refers to, with the id the link pass gives it.
struct ObjectRef {
    std::string name;  // "" for self, where an operation allows it
    ObjectId id = -1;
};
struct SpriteRef {
    std::string name;
    SpriteId id = kNoSprite;
};
struct SoundRef {
    std::string name;
    SoundId id = kNoSound;
};

struct Sprite {
    SpriteRef sprite;
    int frame = -1;  // -1 keeps the frame (by the rule of sprite changes)
    double anim_speed = 0;
};
struct SpriteOnly {  // the frame and the animation speed stay as they are
    SpriteRef sprite;
};
struct Frame {
    double frame;
};
struct AnimSpeed {
    double speed;
};
struct Facing {  // mirrored
    int facing;
};
struct Rotation {
    double degrees;
};
struct Create {  // at (dx, dy) from self, dx mirrored
    ObjectRef object;
    double dx, dy;
};
struct CreateAt {  // at the room position (x, y)
    ObjectRef object;
    double x, y;
};
struct DestroyAll {  // every instance of object; self for ""
    ObjectRef object;
};
struct Play {
    SoundRef sound;
    int times;  // plays at once
};
struct LoopSound {
    SoundRef sound;
};
struct StopSound {
    SoundRef sound;
};
struct MakeEffect {  // at (dx, dy) from self, dx mirrored
    EffectKind kind;
    EffectSize size;
    EffectLayer layer;
    double dx, dy;
    Rgb colour;
};
struct Vx {  // of every instance of target, or of self for ""; mirrored
    ObjectRef target;
    double speed;
};
struct Motion {  // self moves in direction at speed; mirrored
    double direction;
    double speed;
};
struct StopMotion {};
struct Show {  // every instance of target, or self for ""
    ObjectRef target;
};
struct Hide {
    ObjectRef target;
};
struct StartTimeline {  // on every instance of target, or on self for ""
    ObjectRef target;
    std::string timeline;
    bool loop;
    TimelineId id = kNoTimeline;
    TimelineId twin = kNoTimeline;  // what a left-facing run starts: the twin, or the timeline itself
};
struct GotoRoom {
    std::string room;
};
struct NextRoom {};
struct ViewFollow {
    ObjectRef object;
};
// The actions `then`, run as the first instance of object (none: nothing).
struct AsFirst {
    ObjectRef object;
    std::vector<Action> then;
};
// The actions `then`, run as every instance of object, in creation order.
struct AsEach {
    ObjectRef object;
    std::vector<Action> then;
};
// The actions `then`, run as self if the first instance of object faces `facing`.
struct IfFaces {
    ObjectRef object;
    int facing;
    std::vector<Action> then;
};
// Self takes the facing of the first instance of object, if there is one.
struct FaceAs {
    ObjectRef object;
};
// The actions `then`, run as self if there is no instance of object.
struct IfNone {
    ObjectRef object;
    std::vector<Action> then;
};
struct Call {
    using Fn = std::function<void(World&, Instance& self, int sign)>;
    Fn fn;
    // A call that names things: the registry that takes the timeline or list
    // makes fn with it, so that fn holds the ids of the names it uses.
    std::function<Fn(Registry&)> make;
};
}  // namespace op

struct Action {
    using Fn = op::Call::Fn;
    using Payload =
        std::variant<op::Sprite, op::SpriteOnly, op::Frame, op::AnimSpeed, op::Facing, op::Rotation, op::Create,
                     op::CreateAt, op::DestroyAll, op::Play, op::LoopSound, op::StopSound, op::MakeEffect, op::Vx,
                     op::Motion, op::StopMotion, op::Show, op::Hide, op::StartTimeline, op::GotoRoom, op::NextRoom,
                     op::ViewFollow, op::AsFirst, op::AsEach, op::IfFaces, op::FaceAs, op::IfNone, op::Call>;
    Payload what;

    // The payload if the action is of that operation, else nullptr.
    template <class Op>
    const Op* as() const {
        return std::get_if<Op>(&what);
    }
    template <class Op>
    Op* as() {
        return std::get_if<Op>(&what);
    }
};

// One moment of a timeline: its step offset from the timeline's start beside
// the actions that run then, in order.
struct Moment {
    int at = 0;
    std::vector<Action> actions;
};

// A timeline is a table of moments in order of their offsets (non-decreasing;
// moments that share an offset run in the same step, in table order).
struct TimelineDef {
    std::string name;
    std::vector<Moment> moments;
};

struct TimelineEntry {
    std::string name;
    int base;                       // index of the table in defs; -1 while only referred to
    int sign;                       // +1 as written, -1 the mirrored twin
    TimelineId twin = kNoTimeline;  // the same table read with the other sign, if registered
};

// A list of actions that some handler runs (a creature's death, say), kept
// in the registry so that the link pass resolves its names like a timeline's.
using ActionListId = int;

// Start-up found names that nothing defines, or objects defined twice: one
// line per fault in what().
struct LinkError : std::runtime_error {
    explicit LinkError(const std::vector<std::string>& faults);
    std::vector<std::string> faults;
};

// ---- Paths and rooms -------------------------------------------------------

struct PathDef {
    std::string name;
    std::vector<std::pair<double, double>> points;  // relative to the first point
    // The points are room positions: an instance that starts the path goes to
    // its first point, instead of following it from where it stands.
    bool absolute = false;
};

struct Placement {
    std::string object;
    double x = 0;
    double y = 0;
    int facing = 1;
    bool visible = true;
    double xscale = 1;
    double yscale = 1;
    std::vector<std::pair<std::string, double>> vars;  // set before creation runs
};

struct RoomDef {
    std::string name;
    double width = 1000;
    double height = 700;
    std::string view_follow;  // the object the view follows at the start
    std::vector<Placement> placements;
    bool in_list = true;                                  // false for rooms outside the ordered list (the test room)
    std::string next;                                     // for rooms outside the list: the room that follows
    std::vector<std::pair<std::string, double>> globals;  // set when the room is entered
    // How the front end shows the room behind its instances: the backdrop by
    // name ("landscape" for a playing room's sky, hills and ground, or the
    // name of a screen's scenery; "" a plain sky), the sky's palette by name,
    // and the ground line in room units.
    std::string backdrop;
    std::string palette;
    double ground_y = 600;
};

// A touch button: a sprite on the GUI layer whose owner raises a user event.
struct ButtonDef {
    std::string owner;
    std::string sprite;
    double x;  // GUI position of the sprite's top-left corner
    double y;
    TriggerMode mode;
    int event;
};

class Registry {
public:
    // Defines an object kind: exactly one module does, the one that gives it its
    // shape and behaviour. Others refer to it.
    ObjectKind& define(std::string_view name);
    // Refers to a kind by name, adding an empty one if it is not there yet, so
    // that any module can refer to an object (and add handlers to it) before
    // the module that defines it has run. The link pass finds those that
    // nothing defines.
    ObjectKind& object(std::string_view name);
    ObjectId object_id(std::string_view name);  // find or add
    std::optional<ObjectId> find_object(std::string_view name) const;
    const ObjectKind& kind(ObjectId id) const { return *objects_[static_cast<size_t>(id)]; }
    ObjectKind& kind(ObjectId id) { return *objects_[static_cast<size_t>(id)]; }
    int object_count() const { return static_cast<int>(objects_.size()); }

    // self's handler runs for each instance of other that it overlaps, every step.
    void on_contact(std::string_view self, std::string_view other, ContactHandler handler);

    // A sprite or a sound that a module names, by id; an unknown name gives
    // kNoSprite or kNoSound and is reported by the link pass.
    SpriteId sprite(std::string_view name);
    SoundId sound(std::string_view name);
    // A timeline that a module starts by name, by id at once: the timeline's
    // registration, before or after, gives the id its table, and the link pass
    // reports one that nothing registers.
    TimelineId refer_timeline(std::string_view name, std::string_view by);
    // A room that a module goes to by name; the link pass reports an unknown one.
    std::string refer_room(std::string_view name, std::string_view by);

    // The tables of the program outside the game (the looks of rooms, the
    // keys and the pad, the music's voices) hand their names to the link
    // pass too. add_names gives the names that a table defines, by kind
    // ("palette", "backdrop"); a room's palette and backdrop are checked
    // against them once a renderer has given them. refer_name is a table's
    // use of a name: of a kind given by add_names, or one of the registry's
    // own kinds "object", "room", "sprite", "sound", "music" (a sound of the music kind) and
    // "button" (the sprite of a button of the button table).
    void add_names(std::string_view kind, const std::vector<std::string>& names);
    void refer_name(std::string_view kind, std::string_view name, std::string_view by);

    ActionListId add_actions(std::string owner, std::vector<Action> actions);
    const std::vector<Action>& actions(ActionListId id) const { return action_lists_[static_cast<size_t>(id)].second; }

    // After all registration: turns every name of the actions, timelines,
    // rooms and buttons into an id and checks every name referred to. Throws
    // LinkError listing each unknown name, and each object never or twice
    // defined.
    void link();
    bool linked() const { return linked_; }
    int definitions(ObjectId id) const { return definitions_[static_cast<size_t>(id)]; }

    TimelineId add_timeline(TimelineDef def);
    // A left-facing twin: base read with the sign of x, facing and vx flipped.
    TimelineId add_mirror(std::string_view name, std::string_view base);
    std::optional<TimelineId> find_timeline(std::string_view name) const;
    // The twin of a timeline read with the other sign, if one is registered.
    std::optional<TimelineId> mirror_of(TimelineId id) const;
    const TimelineEntry& timeline_entry(TimelineId id) const { return timelines_[static_cast<size_t>(id)]; }
    const TimelineDef& timeline_def(TimelineId id) const;
    const std::string& timeline_name(TimelineId id) const { return timeline_entry(id).name; }
    int timeline_count() const { return static_cast<int>(timelines_.size()); }

    PathId add_path(PathDef def);
    // A path that a module starts by name, by id at once, like refer_timeline.
    PathId refer_path(std::string_view name, std::string_view by);
    std::optional<PathId> find_path(std::string_view name) const;
    const PathDef& path(PathId id) const { return paths_[static_cast<size_t>(id)]; }
    int path_count() const { return static_cast<int>(paths_.size()); }

    void add_room(RoomDef room);
    const RoomDef* find_room(std::string_view name) const;
    // The room after name in the list (the 'next' of rooms outside it); nullptr at the end.
    const RoomDef* room_after(std::string_view name) const;
    const std::vector<RoomDef>& rooms() const { return rooms_; }

    void add_button(ButtonDef button);
    const std::vector<ButtonDef>& buttons() const { return buttons_; }
    const ButtonDef* find_button_by_sprite(std::string_view sprite) const;
    // The buttons an object owns, in table order, with their sprites resolved.
    struct OwnedButton {
        SpriteId sprite;
        size_t index;  // into buttons()
    };
    const std::vector<OwnedButton>& buttons_of(ObjectId owner) const;

    // Kinds that some contact handler looks for; the contact index holds only these.
    const std::vector<bool>& contact_targets() const { return contact_targets_; }

private:
    TimelineId timeline_slot(std::string_view name);  // the id that a registration under name fills
    void make_calls(std::vector<Action>& actions);

    std::vector<std::unique_ptr<ObjectKind>> objects_;
    std::unordered_map<std::string, ObjectId> object_ids_;
    std::vector<TimelineDef> timeline_defs_;
    std::vector<TimelineEntry> timelines_;
    std::unordered_map<std::string, TimelineId> timeline_ids_;
    std::vector<PathDef> paths_;
    std::vector<bool> path_added_;                                // by path: false while only referred to
    std::vector<std::pair<std::string, std::string>> path_refs_;  // (path, by)
    std::vector<RoomDef> rooms_;
    std::vector<ButtonDef> buttons_;
    std::vector<std::vector<OwnedButton>> buttons_by_owner_;  // by owner object
    std::vector<bool> contact_targets_;
    std::vector<int> definitions_;  // by object: how many times it was defined
    std::vector<std::pair<std::string, std::vector<Action>>> action_lists_;
    std::vector<std::string> unknown_;  // sprites and sounds named but not in their tables
    std::vector<std::pair<std::string, std::string>> timeline_refs_;   // (timeline, by)
    std::vector<std::pair<std::string, std::string>> room_refs_;       // (room, by)
    std::unordered_map<std::string, std::vector<std::string>> names_;  // by kind
    struct NameRef {
        std::string kind, name, by;
    };
    std::vector<NameRef> name_refs_;
    bool linked_ = false;
};

// ---- Action builders, so that timeline tables read as data -----------------
namespace act {
Action sprite(std::string name, int frame = -1, double anim_speed = 0);
Action frame(int frame);
Action anim_speed(double speed);
Action facing(int facing);
Action rotation(double degrees);
Action create(std::string object, double dx, double dy);
Action destroy_all(std::string object);
Action destroy_self();
Action play(std::string sound, int times = 1);
Action loop_sound(std::string sound);
Action stop_sound(std::string sound);
Action effect(EffectKind kind, EffectSize size, EffectLayer layer, double dx, double dy, Rgb colour);
Action vx(std::string object, double speed);  // "" for self
Action motion(double direction, double speed);
Action stop_motion();
Action show(std::string object);
Action hide(std::string object);
Action start_timeline(std::string object, std::string timeline, bool loop = false);
Action goto_room(std::string room);
Action next_room();
// An instance of object at absolute (x, y).
Action create_absolute(std::string object, double x, double y);
// The sprite, keeping the frame rule of sprite changes and the animation speed.
Action sprite_only(std::string name);
Action view_follow(std::string object);
// The actions, run as the first instance of object / as every instance of it.
Action as_first(std::string object, std::vector<Action> then);
Action as_each(std::string object, std::vector<Action> then);
// The actions, run as self, if the first instance of object faces `facing`.
Action if_faces(std::string object, int facing, std::vector<Action> then);
// Self takes the facing of the first instance of object (+1 or -1).
Action face_as(std::string object);
// The actions, run as self, if there is no instance of object.
Action if_none(std::string object, std::vector<Action> then);
Action call(std::function<void(World&, Instance&, int sign)> fn);
// A call that names objects, sprites, sounds or timelines: make takes the
// registry that the action is registered with and returns the function, with
// the ids captured.
Action call_with(std::function<Action::Fn(Registry&)> make);
}  // namespace act

}  // namespace rt
