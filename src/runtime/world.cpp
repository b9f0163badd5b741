// The running world: instances, events, paths and sounds, and the step with
// the order of its phases. The other parts of the world are in files of
// their own: the action interpreter (actions.cpp), touch input (touch.cpp),
// contacts (world_contacts.cpp), drawing and effects (world_draw.cpp), the
// room and the view (world_room.cpp), and saving and loading (world_save.cpp).
#include "runtime/world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace rt {

World::World(const Registry& registry) : registry_(&registry) {
    // Every name that the game's actions use is an id by now.
    if (!registry.linked()) throw std::logic_error("a world runs on a registry that has passed its link pass");
    by_kind_.resize(static_cast<size_t>(registry.object_count()));
    // What the contact and draw passes ask of every instance's kind, read once.
    for (ObjectId k = 0; k < registry.object_count(); ++k) {
        const ObjectKind& kind = registry.kind(k);
        contact_lookers_.push_back(!kind.contacts.empty());
        draw_kinds_.push_back({static_cast<bool>(kind.draw), kind.gui_draw || !registry.buttons_of(k).empty()});
    }
}

// ---- instances --------------------------------------------------------------

Instance fresh_instance(const ObjectKind& kind, ObjectId object) {
    Instance inst;
    inst.object = object;
    inst.sprite = kind.sprite;
    inst.depth = kind.depth;
    inst.visible = kind.visible;
    return inst;
}

Instance* World::make_instance(ObjectId object, double x, double y) {
    if (next_id_ >= kIdLimit) renumber();
    x = into_limit(x), y = into_limit(y);
    Instance* raw = pool_.take(fresh_instance(registry_->kind(object), object));
    raw->id = next_id_++;
    raw->born = true;
    raw->x = raw->prev_x = raw->rest().start_x = x;
    raw->y = raw->prev_y = raw->rest().start_y = y;
    instances_.push_back(raw);
    if (by_kind_.size() <= static_cast<size_t>(object)) by_kind_.resize(static_cast<size_t>(object) + 1);
    by_kind_[static_cast<size_t>(object)].push_back(raw);
    const ObjectKind& kind = registry_->kind(object);
    if (kind.step) stepping_.push_back(raw);
    if (kind.leave_room) leaving_.push_back(raw);
    return raw;
}

// Ids run out only after two thousand million instances: the ones there then
// are numbered again from 1, in the same order.
void World::renumber() {
    next_id_ = 1;
    for (auto& inst : instances_) {
        for (auto& f : flashes_)
            if (f.first == inst->id) f.first = next_id_;
        inst->id = next_id_++;
    }
}

Instance* World::create(ObjectId object, double x, double y) {
    if (object < 0 || object >= registry_->object_count()) return nullptr;
    Instance* inst = make_instance(object, x, y);
    const ObjectKind& kind = registry_->kind(object);
    if (kind.create) {
        Acting acting(*this, *inst);
        kind.create(*this, *inst);
    }
    return inst;
}

Instance* World::create(std::string_view object, double x, double y) {
    auto id = registry_->find_object(object);
    return id ? create(*id, x, y) : nullptr;
}

void World::destroy(Instance& inst) {
    if (inst.alive) ++destroyed_;
    inst.alive = false;
}

void World::destroy_all(std::string_view object) {
    each(object, [&](Instance& inst) { destroy(inst); });
}

void World::destroy_all(ObjectId object) {
    each(object, [&](Instance& inst) { destroy(inst); });
}

Instance* World::first(std::string_view object) { return nth(object, 0); }

Instance* World::nth(std::string_view object, int index) {
    auto id = registry_->find_object(object);
    return id ? nth(*id, index) : nullptr;
}

Instance* World::nth(ObjectId object, int index) {
    if (object < 0 || static_cast<size_t>(object) >= by_kind_.size()) return nullptr;
    for (Instance* inst : by_kind_[static_cast<size_t>(object)])
        if (inst->alive && index-- == 0) return inst;
    return nullptr;
}

int World::count(std::string_view object) const {
    auto id = registry_->find_object(object);
    return id ? count(*id) : 0;
}

int World::count(ObjectId object) const {
    if (object < 0 || static_cast<size_t>(object) >= by_kind_.size()) return 0;
    const auto& list = by_kind_[static_cast<size_t>(object)];
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const Instance* i) { return i->alive; }));
}

// Ids grow with creation order, so the instances stand sorted by id.
size_t World::place_of(InstanceId id) const {
    const auto it = std::lower_bound(instances_.begin(), instances_.end(), id,
                                     [](const Instance* inst, InstanceId v) { return inst->id < v; });
    return static_cast<size_t>(it - instances_.begin());
}

Instance* World::find(InstanceId id) {
    const size_t at = place_of(id);
    if (at == instances_.size() || instances_[at]->id != id || !instances_[at]->alive) return nullptr;
    return instances_[at];
}

void World::each(std::string_view object, const std::function<void(Instance&)>& f) {
    if (auto id = registry_->find_object(object)) each(*id, f);
}

void World::each(ObjectId object, const std::function<void(Instance&)>& f) {
    if (object < 0 || static_cast<size_t>(object) >= by_kind_.size()) return;
    const auto& list = by_kind_[static_cast<size_t>(object)];
    const size_t n = list.size();  // instances that f creates are not visited
    for (size_t i = 0; i < n; ++i)
        if (list[i]->alive) f(*list[i]);
}

void World::each_instance(const std::function<void(Instance&)>& f) {
    const size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i)
        if (instances_[i]->alive) f(*instances_[i]);
}

void World::set_visible(std::string_view object, bool visible) {
    each(object, [&](Instance& inst) { inst.visible = visible; });
}

void World::set_visible(ObjectId object, bool visible) {
    each(object, [&](Instance& inst) { inst.visible = visible; });
}

void World::user_event(Instance& inst, int event) {
    if (!inst.alive || event < 0 || event >= kUserEventCount) return;
    const Handler& handler = kind_of(inst).user[static_cast<size_t>(event)];
    if (handler) {
        Acting acting(*this, inst);
        handler(*this, inst);
    }
}

// ---- paths --------------------------------------------------------------------

bool World::start_path(Instance& inst, std::string_view path, double speed) {
    auto id = registry_->find_path(path);
    return id && start_path(inst, *id, speed);
}

bool World::start_path(Instance& inst, PathId path, double speed) {
    if (path < 0 || path >= registry_->path_count()) return false;
    inst.path = path;
    InstanceRest& course = inst.rest();
    course.path_progress = 0;
    course.path_rate = speed;
    const PathDef& def = registry_->path(path);
    if (def.absolute && !def.points.empty()) {
        course.path_x = def.points.front().first;
        course.path_y = def.points.front().second;
    } else {
        course.path_x = inst.x;
        course.path_y = inst.y;
    }
    return true;
}

void World::follow_path(Instance& inst) {
    const PathDef& path = registry_->path(inst.path);
    if (path.points.size() < 2) return;
    double length = 0;
    for (size_t i = 1; i < path.points.size(); ++i)
        length += distance_between(path.points[i - 1].first, path.points[i - 1].second, path.points[i].first,
                                   path.points[i].second);
    if (length <= 0) return;
    InstanceRest& course = inst.rest();
    course.path_progress += course.path_rate;
    if (course.path_progress >= length) course.path_progress = 0;  // restarts at its end
    if (course.path_progress < 0) course.path_progress = length;
    double left = course.path_progress;
    for (size_t i = 1; i < path.points.size(); ++i) {
        const auto [ax, ay] = path.points[i - 1];
        const auto [bx, by] = path.points[i];
        const double segment = distance_between(ax, ay, bx, by);
        if (left <= segment || i + 1 == path.points.size()) {
            const double t = segment > 0 ? std::min(1.0, left / segment) : 0;
            inst.x = course.path_x + ax + (bx - ax) * t - path.points[0].first;
            inst.y = course.path_y + ay + (by - ay) * t - path.points[0].second;
            return;
        }
        left -= segment;
    }
}

// ---- sprites ------------------------------------------------------------------

bool World::set_sprite(Instance& inst, std::string_view sprite) { return set_sprite(inst, find_sprite(sprite)); }

bool World::set_sprite(Instance& inst, SpriteId id) {
    if (id == kNoSprite) return false;
    if (inst.sprite != id) inst.frame = 0;
    inst.sprite = id;
    return true;
}

// ---- sound ----------------------------------------------------------------------

SoundSource World::sound_source() const {
    // The buttons' owners and other GUI drawers stand anywhere in the room:
    // what they play belongs to the screen, not to a place.
    if (!acting_) return {};
    const ObjectKind& kind = kind_of(*acting_);
    if (kind.gui_draw || !registry_->buttons_of(acting_->object).empty()) return {};
    return {true, acting_->x, acting_->y};
}

void World::play(std::string_view sound, int times) { play(find_sound(sound), times); }

void World::play(SoundId sound, int times) {
    for (int i = 0; i < times; ++i) sounds_.play(sound, false, sound_source());
}

void World::loop_sound(std::string_view sound) { loop_sound(find_sound(sound)); }
void World::loop_sound(SoundId sound) { sounds_.play(sound, true, sound_source()); }
void World::stop_sound(std::string_view sound) { stop_sound(find_sound(sound)); }
void World::stop_sound(SoundId sound) { sounds_.stop(sound); }
bool World::playing(std::string_view sound) const { return playing(find_sound(sound)); }
bool World::playing(SoundId sound) const { return sounds_.is_playing(sound); }

// ---- randomness -------------------------------------------------------------------

double World::random(double upto) {
    // xorshift64*: small, fast and the same on every platform.
    rng_ ^= rng_ >> 12;
    rng_ ^= rng_ << 25;
    rng_ ^= rng_ >> 27;
    const std::uint64_t r = rng_ * 0x2545F4914F6CDD1Dull;
    return static_cast<double>(r >> 11) * (1.0 / 9007199254740992.0) * upto;
}

// ---- the step ---------------------------------------------------------------------
//
// One step runs these phases in this order:
//   1. begin:      touch input becomes this step's held/pressed/released; every
//                  instance remembers where it stands (prev_x, prev_y)
//   2. timelines:  the moments due at each instance's timeline position
//   3. alarms:     alarms count down; one that reaches 0 fires and is unset
//   4. step:       step events
//   5. motion:     speeds, paths and sprite animation
//   6. leaving:    leave-room events of instances wholly outside the room
//   7. contacts:   every contact handler, once per overlapping pair and handler
//   8. view:       the view centres on the instance it follows, inside the room
//   9. draw:       draw events by depth (deeper first), then GUI draw events,
//                  where the touch buttons are tested and raise their events
//  10. end:        sounds and effects age; destroyed instances are dropped; then
//                  a requested load, room change or end of the game happens
//
// Instances are visited in creation order in every phase. An instance created
// during the step gets its creation event at once and takes part in the test
// phases that start after its creation (leaving, contacts, draw); its own
// timeline, alarms, step event and motion start in the next step, so that an
// alarm of N steps set at creation fires exactly N steps later. A destroyed
// instance is skipped from the moment of its destruction, within a phase too.
// A timeline started during a step runs its first moment in the next step.

namespace {
// Writes a number only when it changes (a zero's sign counts), so that the
// cache lines of a still instance stay clean and are not written back to memory.
void put(double& field, double value) {
    if (field != value || std::signbit(field) != std::signbit(value)) field = value;
}
}  // namespace

void World::begin_step() {
    for (size_t i = 0; i < touches_.size(); ++i) {
        TouchPoint& now = touches_[i];
        const TouchPoint& input = touch_input_[i];
        const bool was = now.held;
        now.held = input.held;
        now.pressed = input.held && !was;
        now.released = !input.held && was;
        if (input.held) {
            now.gx = input.gx;
            now.gy = input.gy;
        }
    }
    // Only what changed is written, so that the lines of still instances stay
    // clean. Those with a timeline or alarms are noted for the next two phases.
    ticking_.clear();
    for (Instance* inst : instances_) {
        if (inst->born) inst->born = false;
        if (inst->timeline_fresh) inst->timeline_fresh = false;
        put(inst->prev_x, inst->x);
        put(inst->prev_y, inst->y);
        if (inst->timeline != kNoTimeline || inst->alarm.held()) ticking_.push_back(inst);
    }
}

// Only an instance that had a timeline at the beginning of the step can run
// one now: a timeline started since then waits for the next step.
void World::run_timelines() {
    moments_ran_ = false;
    for (Instance* inst : ticking_)
        if (inst->alive && !inst->timeline_fresh && inst->timeline != kNoTimeline)
            moments_ran_ |= advance_timeline(*inst);
}

// Between the beginning of the step and this phase only timeline moments run
// game code. Unless one ran, the instances with alarms are those noted at the
// beginning; otherwise any instance may have had one set. Once an alarm
// handler has run here, any instance after its own may have had one set too,
// and counts it down in this phase: from there on every instance is visited.
void World::run_alarms() {
    const size_t n = instances_.size();
    size_t every_from = 0;  // where the visit of every instance begins
    if (!moments_ran_) {
        every_from = n;
        for (size_t i = 0; i < ticking_.size(); ++i) {
            Instance* inst = ticking_[i];
            if (!count_down_alarms(*inst)) continue;
            every_from = place_of(inst->id) + 1;
            break;
        }
    }
    for (size_t i = every_from; i < n; ++i) count_down_alarms(*instances_[i]);
}

bool World::count_down_alarms(Instance& inst) {
    if (!inst.alive || inst.born || !inst.alarm.held()) return false;
    bool ran = false;
    // An alarm that one of this instance's alarm handlers sets in this phase
    // starts counting in the next step, like one set anywhere else.
    const Alarms::Times before = inst.alarm.times();
    for (size_t k = 0; k < kAlarmCount && inst.alive; ++k) {
        int& alarm = inst.alarm[k];
        if (alarm < 0 || alarm != before[k]) continue;
        if (alarm > 0) --alarm;
        if (alarm == 0) {
            alarm = -1;
            const Handler& handler = kind_of(inst).alarm[k];
            if (handler) {
                ran = true;
                Acting acting(*this, inst);
                handler(*this, inst);
            }
        }
    }
    const Alarms::Times& after = inst.alarm.times();
    if (std::none_of(after.begin(), after.end(), [](int a) { return a >= 0; })) inst.alarm.release();
    return ran;
}

void World::run_step_events() {
    const size_t n = stepping_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance& inst = *stepping_[i];
        if (!inst.alive || inst.born) continue;
        Acting acting(*this, inst);
        kind_of(inst).step(*this, inst);
    }
}

void World::run_motion() {
    for (Instance* ptr : instances_) {
        Instance& inst = *ptr;
        if (!inst.alive || inst.born) continue;
        const double x = inst.x + inst.vx, y = inst.y + inst.vy;
        if (std::isfinite(x) && std::isfinite(y)) {
            put(inst.x, x);
            put(inst.y, y);
        } else {
            // A speed too large for the room's numbers stops the instance where it was.
            inst.x = inst.prev_x;
            inst.y = inst.prev_y;
            inst.stop();
        }
        if (inst.path != kNoPath) follow_path(inst);
        inst.keep_within_limit();
        if (inst.sprite != kNoSprite && inst.anim_speed != 0) {
            const double frames = std::max(1, sprite_def(inst.sprite).frames);
            // The frame wrapped into [0, frames). Past the end by less than one
            // round, fmod gives the frame less one round, and that is exact.
            double frame = inst.frame + inst.anim_speed;
            if (frame >= frames && frame < 2 * frames) {
                frame -= frames;
            } else if (!(frame >= 0 && frame < frames)) {
                frame = std::fmod(frame, frames);
                if (frame < 0) frame += frames;
            }
            put(inst.frame, frame);
        }
    }
}

void World::run_leave_events() {
    const size_t n = leaving_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance& inst = *leaving_[i];
        if (inst.alive && outside_room(inst)) {
            Acting acting(*this, inst);
            kind_of(inst).leave_room(*this, inst);
        }
    }
}

void World::compact() {
    if (destroyed_ == 0) return;
    destroyed_ = 0;
    const auto dead = [](const Instance* inst) { return !inst->alive; };
    for (auto& list : by_kind_) std::erase_if(list, dead);
    std::erase_if(stepping_, dead);
    std::erase_if(leaving_, dead);
    std::erase_if(instances_, [this](Instance* inst) {
        if (inst->alive) return false;
        pool_.give_back(inst);
        return true;
    });
}

void World::end_step() {
    sounds_.advance();
    std::erase_if(flashes_, [](auto& f) { return --f.second <= 0; });
    for (Effect& e : effects_) ++e.age;
    std::erase_if(effects_, [](const Effect& e) { return e.age >= e.lifetime; });
    compact();
    ++step_count_;
    if (pending_state_) {
        auto state = std::exchange(pending_state_, {});
        adopt_state(*state);
    } else if (!pending_room_.empty()) {
        const std::string room = std::exchange(pending_room_, {});
        enter_room(room);
    }
}

void World::step() {
    in_step_ = true;
    begin_step();
    run_timelines();
    run_alarms();
    run_step_events();
    run_motion();
    run_leave_events();
    run_contacts();
    update_view();
    run_draw();
    in_step_ = false;
    end_step();
}

}  // namespace rt
