// The action interpreter: starting and stopping timelines, running the
// moments due at an instance's timeline position, and the timeline actions
// themselves, read with the sign of a left-facing twin.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "runtime/world.h"

namespace rt {

// ---- timelines ----------------------------------------------------------------

bool World::start_timeline(Instance& inst, std::string_view timeline, bool loop) {
    auto id = registry_->find_timeline(timeline);
    if (!id) return false;
    inst.timeline = *id;
    inst.timeline_at = 0;
    inst.timeline_loop = loop;
    inst.timeline_fresh = true;
    return true;
}

void World::start_timeline_on(std::string_view object, std::string_view timeline, bool loop) {
    each(object, [&](Instance& inst) { start_timeline(inst, timeline, loop); });
}

void World::start_timeline_on(ObjectId object, TimelineId timeline, bool loop) {
    each(object, [&](Instance& inst) { start_timeline(inst, timeline, loop); });
}

void World::stop_timeline(Instance& inst) {
    inst.timeline = kNoTimeline;
    inst.timeline_at = 0;
    inst.timeline_loop = false;
    inst.timeline_fresh = false;
}

void World::advance_timeline(Instance& inst) {
    const TimelineId running = inst.timeline;
    const TimelineEntry& entry = registry_->timeline_entry(running);
    const TimelineDef& def = registry_->timeline_def(running);
    const int position = inst.timeline_at;
    for (const Moment& moment : def.moments) {
        if (moment.at != position) continue;
        for (const Action& action : moment.actions) {
            run_action(action, inst, entry.sign);
            // A moment that destroys its instance or starts another timeline ends this one.
            if (!inst.alive || inst.timeline != running || inst.timeline_fresh) return;
        }
    }
    const int last = def.moments.empty() ? 0 : def.moments.back().at;
    if (position >= last) {
        if (inst.timeline_loop)
            inst.timeline_at = 0;
        else
            stop_timeline(inst);
    } else {
        inst.timeline_at = position + 1;
    }
}

bool World::start_timeline(Instance& inst, TimelineId timeline, bool loop) {
    // A timeline only referred to, never registered, has no table to run.
    if (timeline == kNoTimeline || registry_->timeline_entry(timeline).base < 0) return false;
    inst.timeline = timeline;
    inst.timeline_at = 0;
    inst.timeline_loop = loop;
    inst.timeline_fresh = true;
    return true;
}

void World::run_actions(const std::vector<Action>& actions, Instance& self, int sign) {
    for (const Action& a : actions) {
        if (!self.alive) return;
        run_action(a, self, sign);
    }
}

// A linked action holds ids; one that the link pass never saw finds its names
// as it runs.
void World::run_action(const Action& a, Instance& self, int sign) {
    using Op = Action::Op;
    const bool linked = a.linked;
    const auto object = [&] {
        if (linked) return a.object;
        auto id = registry_->find_object(a.name);
        return id ? *id : ObjectId{-1};
    };
    const auto sound = [&] { return linked ? a.sound : find_sound(a.name); };
    const auto sprite = [&] { return linked ? a.sprite_id : find_sprite(a.name); };
    auto targets = [&](const std::function<void(Instance&)>& f) {
        if (a.name.empty())
            f(self);
        else
            each(object(), f);
    };
    switch (a.op) {
        case Op::sprite:
            set_sprite(self, sprite());
            if (a.value2 >= 0) self.frame = a.value2;
            self.anim_speed = a.value;
            break;
        case Op::sprite_only:
            set_sprite(self, sprite());
            break;
        case Op::frame:
            self.frame = a.value;
            break;
        case Op::anim_speed:
            self.anim_speed = a.value;
            break;
        case Op::facing:
            self.facing = static_cast<int>(a.value) * sign;
            break;
        case Op::rotation:
            self.rotation = a.value;
            break;
        case Op::create:
            create(object(), self.x + a.x * sign, self.y + a.y);
            break;
        case Op::create_absolute:
            create(object(), a.x, a.y);
            break;
        case Op::destroy_all:
            if (a.name.empty())
                destroy(self);
            else
                each(object(), [&](Instance& inst) { destroy(inst); });
            break;
        case Op::play: {
            Acting acting(*this, self);
            play(sound(), std::max(1, static_cast<int>(a.value)));
            break;
        }
        case Op::loop_sound: {
            Acting acting(*this, self);
            sounds_.play(sound(), true, sound_source());
            break;
        }
        case Op::stop_sound:
            sounds_.stop(sound());
            break;
        case Op::effect:
            effect(a.effect, a.size, a.layer, self.x + a.x * sign, self.y + a.y, a.colour);
            break;
        case Op::vx:
            targets([&](Instance& i) { i.set_vx(a.value * sign); });
            break;
        case Op::motion: {
            double d = sign < 0 ? 180 - a.value2 : a.value2;
            d = std::fmod(d, 360.0);
            if (d < 0) d += 360;
            self.set_motion(d, a.value);
            break;
        }
        case Op::stop_motion:
            self.stop();
            break;
        case Op::show:
            targets([](Instance& i) { i.visible = true; });
            break;
        case Op::hide:
            targets([](Instance& i) { i.visible = false; });
            break;
        case Op::start_timeline: {
            // A mirrored timeline starts the mirrored twin of the one it names.
            TimelineId timeline = kNoTimeline;
            if (linked) {
                timeline = sign < 0 ? a.twin : a.timeline;
            } else if (auto id = registry_->find_timeline(a.name2)) {
                timeline = *id;
                if (sign < 0) timeline = registry_->mirror_of(*id).value_or(*id);
            }
            targets([&](Instance& i) { start_timeline(i, timeline, a.value != 0); });
            break;
        }
        case Op::goto_room:
            goto_room(a.name);
            break;
        case Op::next_room:
            next_room();
            break;
        case Op::view_follow:
            view_follow(a.name);
            break;
        case Op::as_first:
            if (Instance* as = nth(object(), 0)) run_actions(a.then, *as, sign);
            break;
        case Op::as_each:
            each(object(), [&](Instance& as) { run_actions(a.then, as, sign); });
            break;
        case Op::if_faces:
            if (const Instance* other = nth(object(), 0))
                if (other->facing == static_cast<int>(a.value)) run_actions(a.then, self, sign);
            break;
        case Op::face_as:
            if (const Instance* other = nth(object(), 0)) self.facing = other->facing < 0 ? -1 : 1;
            break;
        case Op::if_none:
            if (!nth(object(), 0)) run_actions(a.then, self, sign);
            break;
        case Op::call:
            // A call made from a registry runs only as part of a registered timeline or list.
            if (a.make && !a.fn) throw std::logic_error("a call that names things ran without being registered");
            if (a.fn) {
                Acting acting(*this, self);
                a.fn(*this, self, sign);
            }
            break;
    }
}

}  // namespace rt
