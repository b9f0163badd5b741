// The running world: instances, rooms and the view, sounds, effects, the draw
// pass, saving and loading, and the step with the order of its phases. The
// action interpreter is in actions.cpp and touch input in touch.cpp.
#include "runtime/world.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "runtime/text_file.h"

namespace rt {

World::World(const Registry& registry) : registry_(&registry) {
    by_kind_.resize(static_cast<size_t>(registry.object_count()));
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
    auto inst = std::make_unique<Instance>(fresh_instance(registry_->kind(object), object));
    inst->id = next_id_++;
    inst->born = true;
    inst->x = inst->prev_x = inst->start_x = x;
    inst->y = inst->prev_y = inst->start_y = y;
    Instance* raw = inst.get();
    instances_.push_back(std::move(inst));
    if (by_kind_.size() <= static_cast<size_t>(object)) by_kind_.resize(static_cast<size_t>(object) + 1);
    by_kind_[static_cast<size_t>(object)].push_back(raw);
    return raw;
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

void World::destroy(Instance& inst) { inst.alive = false; }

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

Instance* World::find(InstanceId id) {
    auto it = std::lower_bound(instances_.begin(), instances_.end(), id,
                               [](const std::unique_ptr<Instance>& inst, InstanceId v) { return inst->id < v; });
    if (it == instances_.end() || (*it)->id != id || !(*it)->alive) return nullptr;
    return it->get();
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
    inst.path_progress = 0;
    inst.path_rate = speed;
    const PathDef& def = registry_->path(path);
    if (def.absolute && !def.points.empty()) {
        inst.path_x = def.points.front().first;
        inst.path_y = def.points.front().second;
    } else {
        inst.path_x = inst.x;
        inst.path_y = inst.y;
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
    inst.path_progress += inst.path_rate;
    if (inst.path_progress >= length) inst.path_progress = 0;  // restarts at its end
    if (inst.path_progress < 0) inst.path_progress = length;
    double left = inst.path_progress;
    for (size_t i = 1; i < path.points.size(); ++i) {
        const auto [ax, ay] = path.points[i - 1];
        const auto [bx, by] = path.points[i];
        const double segment = distance_between(ax, ay, bx, by);
        if (left <= segment || i + 1 == path.points.size()) {
            const double t = segment > 0 ? std::min(1.0, left / segment) : 0;
            inst.x = inst.path_x + ax + (bx - ax) * t - path.points[0].first;
            inst.y = inst.path_y + ay + (by - ay) * t - path.points[0].second;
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
    for (auto& inst : instances_) inst->alive = false;
    instances_.clear();
    for (auto& list : by_kind_) list.clear();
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

// ---- sound and effects ----------------------------------------------------------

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

void World::effect(EffectKind kind, EffectSize size, EffectLayer layer, double x, double y, Rgb colour) {
    Effect e{kind, size, layer, x, y, colour, 0, effect_lifetime(kind, size)};
    effects_.push_back(e);
    new_effects_.push_back(e);
}

std::vector<Effect> World::take_new_effects() { return std::exchange(new_effects_, {}); }

// ---- drawing --------------------------------------------------------------------

namespace {
DrawCommand sprite_command(DrawLayer layer, SpriteId sprite, int frame, double x, double y) {
    DrawCommand c;
    c.type = DrawCommand::Type::sprite;
    c.layer = layer;
    c.sprite = sprite;
    c.frame = frame;
    c.x = x;
    c.y = y;
    return c;
}
}  // namespace

void World::draw_sprite(SpriteId sprite, int frame, double x, double y, const Instance* like) {
    if (sprite == kNoSprite) return;
    DrawCommand c = sprite_command(DrawLayer::room, sprite, frame, x, y);
    if (like) {
        c.instance = like->id;
        c.xscale = like->xscale * like->facing;
        c.yscale = like->yscale;
        c.rotation = like->rotation;
        c.tint = like->tint;
        c.alpha = like->alpha;
        c.flash = std::any_of(flashes_.begin(), flashes_.end(), [&](const auto& f) { return f.first == like->id; });
    }
    draw_list_.commands.push_back(c);
}

void World::draw_sprite_of(const Instance& inst) {
    if (inst.sprite == kNoSprite) return;
    const int frames = std::max(1, sprite_def(inst.sprite).frames);
    draw_sprite(inst.sprite, static_cast<int>(std::floor(inst.frame)) % frames, inst.x, inst.y, &inst);
}

void World::draw_rect(DrawLayer layer, double x1, double y1, double x2, double y2, Rgb colour) {
    DrawCommand c;
    c.type = DrawCommand::Type::rect;
    c.layer = layer;
    c.x = x1;
    c.y = y1;
    c.x2 = x2;
    c.y2 = y2;
    c.tint = colour;
    draw_list_.commands.push_back(c);
}

void World::draw_bar(DrawLayer layer, double x1, double y1, double x2, double y2, double value, Rgb background,
                     Rgb at_empty, Rgb at_full) {
    const double t = std::clamp(value, 0.0, 100.0) / 100.0;
    auto blend = [t](int from, int to) { return static_cast<int>(std::lround(from + (to - from) * t)); };
    DrawCommand c;
    c.type = DrawCommand::Type::bar;
    c.layer = layer;
    if (acting_) c.instance = acting_->id;
    c.x = x1, c.y = y1, c.x2 = x2, c.y2 = y2;
    c.back = background;
    c.progress = t;
    c.tint = {blend(at_empty.r, at_full.r), blend(at_empty.g, at_full.g), blend(at_empty.b, at_full.b)};
    draw_list_.commands.push_back(c);
}

void World::flash(const Instance& inst) {
    for (auto& f : flashes_)
        if (f.first == inst.id) {
            f.second = kFlashSteps;
            return;
        }
    flashes_.emplace_back(inst.id, kFlashSteps);
}

void World::draw_gui_sprite(SpriteId sprite, int frame, double gx, double gy) {
    if (sprite == kNoSprite) return;
    draw_list_.commands.push_back(sprite_command(DrawLayer::gui, sprite, frame, gx, gy));
}

void World::draw_effects(EffectLayer layer) {
    for (const Effect& e : effects_) {
        if (e.layer != layer) continue;
        DrawCommand c;
        c.type = DrawCommand::Type::effect;
        c.layer = DrawLayer::room;
        c.x = e.x;
        c.y = e.y;
        c.tint = e.colour;
        c.effect = e.kind;
        c.effect_size = e.size;
        c.progress = e.lifetime > 0 ? static_cast<double>(e.age) / e.lifetime : 1;
        draw_list_.commands.push_back(c);
    }
}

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
    for (auto& inst : instances_) {
        inst->born = false;
        inst->timeline_fresh = false;
        inst->prev_x = inst->x;
        inst->prev_y = inst->y;
    }
}

void World::run_timelines() {
    const size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance& inst = *instances_[i];
        if (inst.alive && !inst.born && !inst.timeline_fresh && inst.timeline != kNoTimeline) advance_timeline(inst);
    }
}

void World::run_alarms() {
    const size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance& inst = *instances_[i];
        if (!inst.alive || inst.born) continue;
        // An alarm that one of this instance's alarm handlers sets in this phase
        // starts counting in the next step, like one set anywhere else.
        const auto before = inst.alarm;
        for (int k = 0; k < kAlarmCount && inst.alive; ++k) {
            int& alarm = inst.alarm[static_cast<size_t>(k)];
            if (alarm < 0 || alarm != before[static_cast<size_t>(k)]) continue;
            if (alarm > 0) --alarm;
            if (alarm == 0) {
                alarm = -1;
                const Handler& handler = kind_of(inst).alarm[static_cast<size_t>(k)];
                if (handler) {
                    Acting acting(*this, inst);
                    handler(*this, inst);
                }
            }
        }
    }
}

void World::run_step_events() {
    const size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance& inst = *instances_[i];
        if (!inst.alive || inst.born) continue;
        const Handler& handler = kind_of(inst).step;
        if (handler) {
            Acting acting(*this, inst);
            handler(*this, inst);
        }
    }
}

void World::run_motion() {
    for (auto& ptr : instances_) {
        Instance& inst = *ptr;
        if (!inst.alive || inst.born) continue;
        inst.x += inst.vx;
        inst.y += inst.vy;
        if (!std::isfinite(inst.x) || !std::isfinite(inst.y)) {
            // A speed too large for the room's numbers stops the instance where it was.
            inst.x = inst.prev_x;
            inst.y = inst.prev_y;
            inst.stop();
        }
        if (inst.path != kNoPath) follow_path(inst);
        if (inst.sprite != kNoSprite && inst.anim_speed != 0) {
            const double frames = std::max(1, sprite_def(inst.sprite).frames);
            inst.frame = std::fmod(inst.frame + inst.anim_speed, frames);
            if (inst.frame < 0) inst.frame += frames;
        }
    }
}

void World::run_leave_events() {
    const size_t n = instances_.size();
    for (size_t i = 0; i < n; ++i) {
        Instance& inst = *instances_[i];
        if (!inst.alive) continue;
        const Handler& handler = kind_of(inst).leave_room;
        if (handler && outside_room(inst)) {
            Acting acting(*this, inst);
            handler(*this, inst);
        }
    }
}

void World::run_contacts() {
    const size_t n = instances_.size();
    const auto& targets = registry_->contact_targets();
    // Each box is computed once, here; after a handler runs, the boxes of its
    // two instances are computed again, as it may have moved them.
    grid_.begin(room_.width, room_.height, registry_->object_count(), n);
    contact_selves_.clear();
    contact_lookers_.resize(static_cast<size_t>(registry_->object_count()));
    for (ObjectId k = 0; k < registry_->object_count(); ++k)
        contact_lookers_[static_cast<size_t>(k)] = !registry_->kind(k).contacts.empty();
    for (size_t i = 0; i < n; ++i) {
        const Instance& inst = *instances_[i];
        if (!inst.alive) continue;
        const bool target = targets[static_cast<size_t>(inst.object)];
        const bool looks = contact_lookers_[static_cast<size_t>(inst.object)];
        if (!target && !looks) continue;
        grid_.add(static_cast<std::uint32_t>(i), inst.object, collision_box(inst), target && !brute_force_contacts_);
        if (looks) contact_selves_.push_back(static_cast<std::uint32_t>(i));
    }
    grid_.finish();
    std::vector<std::uint32_t>& candidates = contact_candidates_;
    for (std::uint32_t i : contact_selves_) {
        Instance& self = *instances_[i];
        const ObjectKind& kind = kind_of(self);
        for (const ObjectKind::Contact& contact : kind.contacts) {
            if (!self.alive) break;
            const Box start = grid_.body(i).box;
            if (start.empty) continue;
            candidates.clear();
            // Those that overlap now; once a handler moves self, all within the
            // margin of where it began, as they may overlap where it went.
            bool wide = brute_force_contacts_;
            if (brute_force_contacts_) {
                for (std::uint32_t j = 0; j < n; ++j) {
                    const ContactGrid::Body& body = grid_.body(j);
                    if (body.live && body.kind == contact.other) candidates.push_back(j);
                }
            } else {
                grid_.query(contact.other, start, 0, candidates);
                std::sort(candidates.begin(), candidates.end());
            }
            for (size_t k = 0; k < candidates.size() && self.alive; ++k) {
                const std::uint32_t slot = candidates[k];
                // The packed boxes first: most candidates end there, unread.
                if (slot == i || !boxes_overlap(grid_.body(i).box, grid_.body(slot).box)) continue;
                Instance& other = *instances_[slot];
                if (!other.alive) continue;
                ++contact_calls_;
                {
                    Acting acting(*this, self);
                    contact.handler(*this, self, other);
                }
                grid_.refresh(slot, collision_box(other));
                if (grid_.refresh(i, collision_box(self)) && !wide) {
                    wide = true;
                    std::vector<std::uint32_t> rest;
                    grid_.query(contact.other, start, ContactGrid::kMargin, rest);
                    std::erase_if(rest, [slot](std::uint32_t s) { return s <= slot; });
                    std::sort(rest.begin(), rest.end());
                    candidates.erase(candidates.begin() + static_cast<long>(k) + 1, candidates.end());
                    candidates.insert(candidates.end(), rest.begin(), rest.end());
                }
            }
        }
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

void World::run_draw() {
    draw_list_.clear();
    draw_list_.view_x = view_.x;
    draw_list_.view_y = view_.y;
    draw_list_.view_w = draw_list_.gui_w = view_.width;
    draw_list_.view_h = draw_list_.gui_h = view_.height;
    draw_list_.scene = scene_;

    std::vector<Instance*> order;
    order.reserve(instances_.size());
    for (auto& inst : instances_)
        if (inst->alive) order.push_back(inst.get());
    // Deeper first; instances of one depth in creation order. Most steps the
    // order is already right, so the sort is skipped.
    const auto deeper = [](const Instance* a, const Instance* b) { return a->depth > b->depth; };
    if (!std::is_sorted(order.begin(), order.end(), deeper)) std::stable_sort(order.begin(), order.end(), deeper);

    draw_effects(EffectLayer::below);
    for (Instance* inst : order) {
        if (!inst->alive || !inst->visible) continue;
        const Handler& draw = kind_of(*inst).draw;
        if (draw) {
            Acting acting(*this, *inst);
            draw(*this, *inst);
        } else
            draw_sprite_of(*inst);
    }
    draw_effects(EffectLayer::above);
    // The GUI layer: an owner's buttons first, then its own GUI drawing.
    for (Instance* inst : order) {
        if (!inst->alive || !inst->visible) continue;
        touch_buttons_of(*inst);
        const Handler& gui = kind_of(*inst).gui_draw;
        if (gui && inst->alive && inst->visible) {
            Acting acting(*this, *inst);
            gui(*this, *inst);
        }
    }
}

void World::compact() {
    for (auto& list : by_kind_) std::erase_if(list, [](const Instance* inst) { return !inst->alive; });
    std::erase_if(instances_, [](const std::unique_ptr<Instance>& inst) { return !inst->alive; });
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

// ---- saving and loading -------------------------------------------------------------

bool World::save_slot(std::string_view slot) {
    // A failed save keeps the old one and tells the player why.
    std::string text;
    int error_number = 0;
    bool ok = false;
    if (!store_)
        save_error_ = "no save directory";
    else
        ok = SaveCodec::encode(*this, text, save_error_) && store_->write(slot, text, save_error_, &error_number);
    if (!ok) outbox_.notify({"cannot save: " + save_error_, error_key(error_number), step_count_});
    return ok;
}

bool World::load_slot(std::string_view slot) {
    if (!store_) {
        save_error_ = "no save directory";
        return false;
    }
    bool missing = false;
    auto text = store_->read(slot, save_error_, &missing);
    if (text && load_text(*text)) return true;
    // An empty slot is no fault, only shown; a damaged one the player is told of.
    if (missing)
        outbox_.show({"", "empty", step_count_});
    else
        outbox_.notify({"cannot load: " + save_error_, "load", step_count_});
    return false;
}

bool World::load_text(std::string_view text) {
    auto state = std::make_unique<World>(*registry_);
    if (!SaveCodec::decode(text, *state, save_error_)) return false;
    if (in_step_)
        pending_state_ = std::move(state);
    else
        adopt_state(*state);
    return true;
}

void World::adopt_state(World& other) {
    instances_ = std::move(other.instances_);
    by_kind_ = std::move(other.by_kind_);
    next_id_ = other.next_id_;
    flashes_.clear();
    globals_ = std::move(other.globals_);
    room_.name = std::move(other.room_.name);
    room_.width = other.room_.width;
    room_.height = other.room_.height;
    view_ = std::move(other.view_);
    sounds_.stop_all();
    for (const SoundPlay& p : other.sounds_.plays()) sounds_.resume(p);
    effects_ = std::move(other.effects_);
    rng_ = other.rng_;
    pending_room_.clear();
    ++scene_;
}

}  // namespace rt
