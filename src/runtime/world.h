// The running game: the current room with its instances, the globals, the view,
// touch input, sounds and effects, and the step that moves it all forward.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/contact_grid.h"
#include "runtime/draw_list.h"
#include "runtime/effects.h"
#include "runtime/instance.h"
#include "runtime/instance_pool.h"
#include "runtime/outbox.h"
#include "runtime/registry.h"
#include "runtime/save.h"
#include "runtime/sounds.h"

namespace rt {

inline constexpr int kTouchPoints = 5;
inline constexpr double kViewWidth = 1000;
inline constexpr double kViewHeight = 700;
// The largest room side, and so the largest view: a bound on what a save can
// ask the contact grid and the draw pass to cover.
inline constexpr double kMaxRoomSide = 100000;
// A room side or view size as the world takes it: from 1 to kMaxRoomSide.
double bounded_room_side(double side);

// An instance of the object as its creation leaves it before its creation
// event: what a save compares against and starts from.
Instance fresh_instance(const ObjectKind& kind, ObjectId object);

struct TouchPoint {
    bool held = false;      // down in this step
    bool pressed = false;   // went down in this step
    bool released = false;  // went up in this step
    double gx = 0, gy = 0;  // GUI position: offset from the view's top-left corner
};

// The room being played: its name and size.
struct Room {
    std::string name;
    double width = kViewWidth, height = kViewHeight;
};

struct View {
    double x = 0, y = 0;
    double width = kViewWidth, height = kViewHeight;
    std::string follow;  // object whose first instance the view centres on
};

// A world runs on a linked registry. Objects, timelines, paths, sprites and
// sounds are taken by id or by name. Game code holds the ids that its
// registration got from the registry, so the link pass checks every name it
// uses once, at start. The forms by name are for outside input (scenario
// scripts, the bot, tests, the web page): they look the name up as they run,
// and an unknown name does nothing.
class World {
public:
    explicit World(const Registry& registry);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Registry& registry() const { return *registry_; }

    // ---- globals
    double& global(const std::string& name) { return globals_[name]; }
    const std::map<std::string, double>& globals() const { return globals_; }

    // ---- instances
    // The creation event runs at once. Returns nullptr for an unknown object.
    Instance* create(std::string_view object, double x, double y);
    Instance* create(ObjectId object, double x, double y);
    // A destroyed instance takes no further event and is touched by nothing,
    // from this moment on.
    void destroy(Instance& inst);
    void destroy_all(std::string_view object);
    void destroy_all(ObjectId object);
    Instance* first(std::string_view object);
    Instance* first(ObjectId object) { return nth(object, 0); }
    Instance* nth(std::string_view object, int index);
    Instance* nth(ObjectId object, int index);
    int count(std::string_view object) const;
    int count(ObjectId object) const;
    Instance* find(InstanceId id);
    bool exists(std::string_view object) const { return count(object) > 0; }
    bool exists(ObjectId object) const { return count(object) > 0; }
    // Calls f for every live instance of the object, in creation order. Instances
    // created by f are not visited; those it destroys are skipped.
    void each(std::string_view object, const std::function<void(Instance&)>& f);
    void each(ObjectId object, const std::function<void(Instance&)>& f);
    void each_instance(const std::function<void(Instance&)>& f);
    const std::vector<Instance*>& instances() const { return instances_; }
    const ObjectKind& kind_of(const Instance& inst) const { return registry_->kind(inst.object); }
    // Every instance of the object: show, hide, set a sprite.
    void set_visible(std::string_view object, bool visible);
    void set_visible(ObjectId object, bool visible);

    // ---- events
    void user_event(Instance& inst, int event);

    // ---- timelines: starting replaces the running one and begins at its first
    // moment, which runs in the next step's timeline phase.
    bool start_timeline(Instance& inst, std::string_view timeline, bool loop = false);
    bool start_timeline(Instance& inst, TimelineId timeline, bool loop = false);
    void start_timeline_on(std::string_view object, std::string_view timeline, bool loop = false);
    void start_timeline_on(ObjectId object, TimelineId timeline, bool loop = false);
    void stop_timeline(Instance& inst);
    void run_action(const Action& action, Instance& self, int sign);
    // Runs the actions in order as self, until one of them destroys it.
    void run_actions(const std::vector<Action>& actions, Instance& self, int sign);
    void run_actions(ActionListId list, Instance& self, int sign) { run_actions(registry_->actions(list), self, sign); }

    // ---- paths: follows the path from where the instance stands, restarting at its end.
    bool start_path(Instance& inst, std::string_view path, double speed);
    bool start_path(Instance& inst, PathId path, double speed);

    // ---- sprites
    bool set_sprite(Instance& inst, std::string_view sprite);
    bool set_sprite(Instance& inst, SpriteId sprite);

    // ---- view and room
    View& view() { return view_; }
    const View& view() const { return view_; }
    void view_follow(std::string_view object) { view_.follow = std::string(object); }
    void view_follow(ObjectId object) { view_.follow = registry_->kind(object).name; }
    void set_view_size(double width, double height);
    const Room& room() const { return room_; }
    // Room changes and the end of the game wait for the end of the step.
    void goto_room(std::string_view room);
    void next_room();
    // What the game asks of the platform: the end of the game, a display kept
    // awake, a web link opened, a notice (outbox.h).
    Outbox& outbox() { return outbox_; }
    const Outbox& outbox() const { return outbox_; }
    // Grows with every room entered and every state loaded: what was drawn
    // before it is another scene.
    std::uint64_t scene() const { return scene_; }
    // Enters a room at once: the old room's instances go, the new room's are
    // created with their creation events. Returns false for an unknown room.
    bool enter_room(std::string_view room);
    bool outside_room(const Instance& inst) const;
    // Wrap-around: an instance wholly past one edge reappears at the other.
    void wrap(Instance& inst, bool horizontal, bool vertical);

    // ---- touch
    // Input for the coming step, from the front end or a script.
    void set_touch(int point, bool down, double gx, double gy);
    const std::array<TouchPoint, kTouchPoints>& touches() const { return touches_; }
    bool any_touch_released() const;
    // The touch-button pattern, for an owner's GUI draw: draws the sprite at GUI
    // (gx, gy) and raises user event `event` once for every touch point in the
    // mode's state that lies strictly inside the sprite's rectangle.
    void touch_button(Instance& owner, SpriteId sprite, double gx, double gy, TriggerMode mode, int event);
    // Draws and tests every button of the registry's table that owner's object owns.
    void touch_buttons_of(Instance& owner);
    // Press and release on an instance: a touch point that went down / up over its box.
    bool pressed_on(const Instance& inst) const;
    bool released_on(const Instance& inst) const;
    bool held_on(const Instance& inst) const;

    // ---- sound
    void play(std::string_view sound, int times = 1);
    void play(SoundId sound, int times = 1);
    void loop_sound(std::string_view sound);
    void loop_sound(SoundId sound);
    void stop_sound(std::string_view sound);
    void stop_sound(SoundId sound);
    bool playing(std::string_view sound) const;
    bool playing(SoundId sound) const;
    SoundPlayer& sounds() { return sounds_; }
    const SoundPlayer& sounds() const { return sounds_; }

    // ---- effects
    void effect(EffectKind kind, EffectSize size, EffectLayer layer, double x, double y, Rgb colour);
    const std::vector<Effect>& effects() const { return effects_; }
    std::vector<Effect>& effects() { return effects_; }
    std::vector<Effect> take_new_effects();

    // ---- drawing, for draw handlers
    void draw_sprite_of(const Instance& inst);
    void draw_sprite(SpriteId sprite, int frame, double x, double y, const Instance* like = nullptr);
    // A bar: the rectangle in `background`, filled from its left end by value
    // (clamped to 0..100) percent in the blend from at_empty to at_full.
    void draw_bar(DrawLayer layer, double x1, double y1, double x2, double y2, double value, Rgb background,
                  Rgb at_empty, Rgb at_full);
    // A creature that was hit is drawn lit up for kFlashSteps steps. Only the
    // drawing shows it: no field of the instance changes.
    void flash(const Instance& inst);
    static constexpr int kFlashSteps = 2;
    void draw_gui_sprite(SpriteId sprite, int frame, double gx, double gy);
    const DrawList& draw_list() const { return draw_list_; }

    // ---- randomness from a saved seed
    double random(double upto);  // [0, upto)

    // ---- the step
    void step();
    std::uint64_t steps() const { return step_count_; }

    // ---- the save slot. Saving writes the whole state at once and keeps the old
    // save when it fails. Loading reads and checks the slot at once and returns
    // false, changing nothing, when it is empty or unreadable (a notice says
    // why a slot that holds a save cannot be read); the state it read
    // replaces the running one at the end of the step (at once between steps).
    void set_save_store(const SaveStore* store) { store_ = store; }
    bool save_slot(std::string_view slot);
    bool load_slot(std::string_view slot);
    // The same from a save's text rather than a slot.
    bool load_text(std::string_view text);
    const std::string& last_save_error() const { return save_error_; }

    // Turns the all-pairs contact test on, for benchmarks and checks of the index.
    void set_brute_force_contacts(bool on) { brute_force_contacts_ = on; }
    std::uint64_t contact_calls() const { return contact_calls_; }

private:
    Instance* make_instance(ObjectId object, double x, double y);
    void renumber();
    void clear_room();
    void begin_step();
    void run_timelines();
    void run_alarms();
    bool count_down_alarms(Instance& inst);  // whether an alarm handler ran
    size_t place_of(InstanceId id) const;    // where id stands, or would, in instances_
    void run_step_events();
    void run_motion();
    void run_leave_events();
    void run_contacts();
    void update_view();
    void run_draw();
    void end_step();
    // Runs the moments due now; returns whether any action ran.
    bool advance_timeline(Instance& inst);
    void follow_path(Instance& inst);
    void compact();
    bool touch_on(const Instance& inst, bool TouchPoint::*state) const;
    void adopt_state(World& other);
    void draw_effects(EffectLayer layer);
    bool flashed(const Instance& inst) const;
    SoundSource sound_source() const;
    // The instance whose event or timeline moment runs now, so that a sound it
    // plays carries its position.
    struct Acting {
        World& world;
        const Instance* saved;
        Acting(World& w, const Instance& inst) : world(w), saved(w.acting_) { w.acting_ = &inst; }
        ~Acting() { world.acting_ = saved; }
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;
    };
    const Instance* acting_ = nullptr;

    const Registry* registry_;
    InstancePool pool_;                            // owns the instances
    std::vector<Instance*> instances_;             // creation order
    std::vector<std::vector<Instance*>> by_kind_;  // creation order per object
    // Creation order too: the instances whose object has a step event, and a
    // leave-room event; those with a timeline or alarms when the step began.
    std::vector<Instance*> stepping_, leaving_, ticking_;
    bool moments_ran_ = false;   // in this step's timeline phase
    std::size_t destroyed_ = 0;  // since the last compaction
    InstanceId next_id_ = 1;
    std::map<std::string, double> globals_;
    Room room_;
    View view_;
    std::array<TouchPoint, kTouchPoints> touches_{};
    std::array<TouchPoint, kTouchPoints> touch_input_{};
    SoundPlayer sounds_;
    std::vector<Effect> effects_;
    std::vector<Effect> new_effects_;
    DrawList draw_list_;
    std::vector<std::pair<InstanceId, int>> flashes_;  // steps left to draw lit up
    std::uint64_t rng_ = 0x9E3779B97F4A7C15ull;
    std::uint64_t step_count_ = 0;
    std::string pending_room_;
    Outbox outbox_;
    std::uint64_t scene_ = 0;
    bool in_step_ = false;
    const SaveStore* store_ = nullptr;
    std::unique_ptr<World> pending_state_;
    std::string save_error_;
    bool brute_force_contacts_ = false;
    std::uint64_t contact_calls_ = 0;
    ContactGrid grid_;
    std::vector<std::uint32_t> contact_selves_;  // slots whose kind has contact handlers
    std::vector<std::uint32_t> contact_candidates_;
    std::vector<char> contact_lookers_;  // by kind, read at the start: whether it has contact handlers
    std::vector<Instance*> draw_order_;  // the draw pass's, kept to spare an allocation a step
    struct DrawKind {
        bool own_draw = false;  // a draw handler
        bool gui = false;       // a GUI draw or buttons
    };
    std::vector<DrawKind> draw_kinds_;  // by kind, read at the start
    std::vector<Instance*> gui_order_;  // the draw order's instances whose kind has a GUI part
    friend struct SaveCodec;
};

}  // namespace rt
