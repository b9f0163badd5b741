// The action interpreter: starting and stopping timelines, running the
// moments due at an instance's timeline position, and the timeline actions
// themselves, read with the sign of a left-facing twin.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>

#include "runtime/world.h"

namespace rt {

// ---- timelines ----------------------------------------------------------------

bool World::start_timeline(Instance& inst, std::string_view timeline, bool loop) {
    // An unknown name returns false before anything is written, so the instance keeps the timeline
    // it was running and its place in it.
    auto id = registry_->find_timeline(timeline);
    if (!id) return false;
    inst.timeline = *id;
    inst.timeline_at = 0;
    inst.timeline_loop = loop;
    // The mark tells a restart from a continuation: when an action restarts the timeline that is
    // already running, the id stays the same and only this flag lets advance_timeline notice.
    inst.timeline_fresh = true;
    return true;
}

// The result of each start is dropped: with an unknown timeline name every instance of the object
// simply carries on as it was.
void World::start_timeline_on(std::string_view object, std::string_view timeline, bool loop) {
    each(object, [&](Instance& inst) { start_timeline(inst, timeline, loop); });
}

void World::start_timeline_on(ObjectId object, TimelineId timeline, bool loop) {
    each(object, [&](Instance& inst) { start_timeline(inst, timeline, loop); });
}

// Called from within an action, this ends the running moment too, as advance_timeline finds the id
// changed and leaves without touching the position.
void World::stop_timeline(Instance& inst) {
    inst.timeline = kNoTimeline;
    inst.timeline_at = 0;
    inst.timeline_loop = false;
    inst.timeline_fresh = false;
}

// Runs what is due at the present position, then moves one step on, and returns whether any action
// ran. The instance must have a registered timeline, and timeline_fresh must be cleared
// beforehand: it is not cleared here, and if still set it would end the call after the first
// action with the position unmoved.
bool World::advance_timeline(Instance& inst) {
    // Copied, because the actions below may change inst.timeline.
    const TimelineId running = inst.timeline;
    const TimelineEntry& entry = registry_->timeline_entry(running);
    const TimelineDef& def = registry_->timeline_def(running);
    const int position = inst.timeline_at;
    bool ran = false;
    for (const Moment& moment : def.moments) {
        if (moment.at != position) continue;
        for (const Action& action : moment.actions) {
            ran = true;
            run_action(action, inst, entry.sign);
            // A moment that destroys its instance or starts another timeline ends this one.
            if (!inst.alive || inst.timeline != running || inst.timeline_fresh) return true;
        }
    }
    // Taking the last entry's time as the end relies on the moments being in ascending order. With
    // moments at 0 and 3 the positions run 0, 1, 2, 3, so a loop comes round every 4 steps; an
    // empty timeline ends at its first advance.
    const int last = def.moments.empty() ? 0 : def.moments.back().at;
    if (position >= last) {
        if (inst.timeline_loop)
            inst.timeline_at = 0;
        else
            stop_timeline(inst);
    } else {
        inst.timeline_at = position + 1;
    }
    return ran;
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
        // Tested before each action, since the one before may have destroyed self. In a nested
        // list self is the instance acted as, so its death ends that list only.
        if (!self.alive) return;
        run_action(a, self, sign);
    }
}

// Every action that runs is of a linked registry, so its names are ids.
void World::run_action(const Action& a, Instance& self, int sign) {
    // The instances an operation acts on: every instance of target, or self.
    auto targets = [&](const op::ObjectRef& target, const std::function<void(Instance&)>& f) {
        if (target.name.empty())
            f(self);
        else
            each(target.id, f);
    };
    std::visit(
        [&](const auto& o) {
            using Op = std::decay_t<decltype(o)>;
            if constexpr (std::is_same_v<Op, op::Sprite>) {
                set_sprite(self, o.sprite.id);
                // A negative frame means none is given: the frame stays as set_sprite left it.
                if (o.frame >= 0) self.frame = o.frame;
                self.anim_speed = o.anim_speed;
            } else if constexpr (std::is_same_v<Op, op::SpriteOnly>) {
                set_sprite(self, o.sprite.id);
            } else if constexpr (std::is_same_v<Op, op::Frame>) {
                self.frame = o.frame;
            } else if constexpr (std::is_same_v<Op, op::AnimSpeed>) {
                self.anim_speed = o.speed;
            } else if constexpr (std::is_same_v<Op, op::Facing>) {
                self.facing = o.facing * sign;
            } else if constexpr (std::is_same_v<Op, op::Rotation>) {
                self.rotation = o.degrees;
            } else if constexpr (std::is_same_v<Op, op::Create>) {
                // Only the horizontal offset is mirrored: with self.x 300 and dx 40, a sign of -1
                // creates at 260.
                create(o.object.id, self.x + o.dx * sign, self.y + o.dy);
            } else if constexpr (std::is_same_v<Op, op::CreateAt>) {
                // Room coordinates, so the sign plays no part.
                create(o.object.id, o.x, o.y);
            } else if constexpr (std::is_same_v<Op, op::DestroyAll>) {
                targets(o.object, [&](Instance& inst) { destroy(inst); });
            } else if constexpr (std::is_same_v<Op, op::Play>) {
                Acting acting(*this, self);
                // A count of zero or less still plays once.
                play(o.sound.id, std::max(1, o.times));
            } else if constexpr (std::is_same_v<Op, op::LoopSound>) {
                Acting acting(*this, self);
                sounds_.play(o.sound.id, true, sound_source());
            } else if constexpr (std::is_same_v<Op, op::StopSound>) {
                sounds_.stop(o.sound.id);
            } else if constexpr (std::is_same_v<Op, op::MakeEffect>) {
                effect(o.kind, o.size, o.layer, self.x + o.dx * sign, self.y + o.dy, o.colour);
            } else if constexpr (std::is_same_v<Op, op::Vx>) {
                // The sign is that of the running timeline, not of the way each target faces.
                targets(o.target, [&](Instance& i) { i.set_vx(o.speed * sign); });
            } else if constexpr (std::is_same_v<Op, op::Motion>) {
                // Mirrors the angle about the vertical: 30 becomes 150, while 270 gives -90 and is
                // brought back to 270 below, so straight up and down are unchanged.
                double d = sign < 0 ? 180 - o.direction : o.direction;
                d = std::fmod(d, 360.0);
                // fmod keeps the sign of its first operand, so a negative angle needs one more
                // turn to land in 0 to 360.
                if (d < 0) d += 360;
                self.set_motion(d, o.speed);
            } else if constexpr (std::is_same_v<Op, op::StopMotion>) {
                self.stop();
            } else if constexpr (std::is_same_v<Op, op::Show>) {
                targets(o.target, [](Instance& i) { i.visible = true; });
            } else if constexpr (std::is_same_v<Op, op::Hide>) {
                targets(o.target, [](Instance& i) { i.visible = false; });
            } else if constexpr (std::is_same_v<Op, op::StartTimeline>) {
                // A mirrored timeline starts the mirrored twin of the one it names.
                const TimelineId timeline = sign < 0 ? o.twin : o.id;
                // When self is among the targets, the fresh mark set here makes advance_timeline
                // drop the rest of the current moment.
                targets(o.target, [&](Instance& i) { start_timeline(i, timeline, o.loop); });
            } else if constexpr (std::is_same_v<Op, op::GotoRoom>) {
                goto_room(o.room);
            } else if constexpr (std::is_same_v<Op, op::NextRoom>) {
                next_room();
            } else if constexpr (std::is_same_v<Op, op::ViewFollow>) {
                view_follow(o.object.id);
            } else if constexpr (std::is_same_v<Op, op::AsFirst>) {
                // The nested list keeps the caller's sign, whichever way the other instance faces;
                // without an instance it is skipped.
                if (Instance* as = nth(o.object.id, 0)) run_actions(o.then, *as, sign);
            } else if constexpr (std::is_same_v<Op, op::AsEach>) {
                each(o.object.id, [&](Instance& as) { run_actions(o.then, as, sign); });
            } else if constexpr (std::is_same_v<Op, op::IfFaces>) {
                if (const Instance* other = nth(o.object.id, 0))
                    if (other->facing == o.facing) run_actions(o.then, self, sign);
            } else if constexpr (std::is_same_v<Op, op::FaceAs>) {
                // A facing of 0 counts as right, so self always ends with -1 or 1.
                if (const Instance* other = nth(o.object.id, 0)) self.facing = other->facing < 0 ? -1 : 1;
            } else if constexpr (std::is_same_v<Op, op::IfNone>) {
                if (!nth(o.object.id, 0)) run_actions(o.then, self, sign);
            } else {
                // A new operation without a branch of its own stops the build here rather than
                // being taken for a call.
                static_assert(std::is_same_v<Op, op::Call>);
                // A call made from a registry runs only as part of a registered timeline or list.
                if (o.make && !o.fn) throw std::logic_error("a call that names things ran without being registered");
                if (o.fn) {
                    Acting acting(*this, self);
                    o.fn(*this, self, sign);
                }
            }
        },
        a.what);
}

}  // namespace rt
