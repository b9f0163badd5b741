// An instance: plain data with every field that objects use, so that saving,
// loading, dumping and scripts can walk it generically. Its one owned part is
// its rest, which copies with it; other instances are referred to by id.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/sprites.h"
#include "runtime/types.h"

namespace rt {

using InstanceId = std::uint32_t;
using ObjectId = int;
using TimelineId = int;
using PathId = int;
inline constexpr TimelineId kNoTimeline = -1;
inline constexpr PathId kNoPath = -1;
inline constexpr int kAlarmCount = 12;
inline constexpr int kUserEventCount = 16;

// What an instance keeps that the passes over every instance do not read.
struct InstanceRest {
    double start_x = 0, start_y = 0;
    double path_progress = 0;  // distance travelled along the path
    double path_rate = 0;
    double path_x = 0, path_y = 0;  // where the path's first point lies in the room
    // The object's own variables by name (jema, zoom_factor, ...).
    std::vector<std::pair<std::string, double>> vars;
};

// A T in an allocation of its own, made when first written; until then it
// reads as a T made by default. Copies copy the T.
template <class T>
class Apart {
public:
    Apart() = default;
    Apart(const Apart& other) : held_(other.held_ ? std::make_unique<T>(*other.held_) : nullptr) {}
    Apart(Apart&&) noexcept = default;
    Apart& operator=(const Apart& other) {
        if (this != &other) held_ = other.held_ ? std::make_unique<T>(*other.held_) : nullptr;
        return *this;
    }
    Apart& operator=(Apart&&) noexcept = default;
    ~Apart() = default;
    T& get() {
        if (!held_) held_ = std::make_unique<T>();
        return *held_;
    }
    const T& get() const {
        static const T none{};
        return held_ ? *held_ : none;
    }
    bool held() const { return held_ != nullptr; }
    void release() { held_.reset(); }

private:
    std::unique_ptr<T> held_;
};

// Alarm k counts the steps down to its event; -1 is unset. Most instances
// never set one, so the twelve take no room until the first is set, and the
// alarm pass sees from the instance's first cache line alone that there is
// nothing to count. Reading an alarm of a const instance never makes them.
class Alarms {
public:
    using Times = std::array<int, kAlarmCount>;
    int& operator[](std::size_t k) { return times_.get().left[k]; }
    int operator[](std::size_t k) const { return times_.get().left[k]; }
    const Times& times() const { return times_.get().left; }
    bool held() const { return times_.held(); }
    // Back to taking no room, when none is set.
    void release() { times_.release(); }

private:
    struct Set {
        Times left{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    };
    Apart<Set> times_;
};

// An instance takes three cache lines, laid out by what reads them:
//  - the first holds the flags that the passes over every instance test,
//    its depth, the alarms' handle, and all that its collision box is made
//    of, so that the contact phase reads one line of an instance;
//  - the second where it stood a step ago, its motion, animation, path and
//    timeline: the rest of what the beginning of a step and motion read;
//  - the third what only drawing and some moments read, and the handle of
//    the rest.
struct alignas(64) Instance {
    ObjectId object = -1;
    bool alive = true;
    bool born = false;  // created during the current step
    bool visible = true;
    bool timeline_fresh = false;  // started during this step: its first moment waits for the next
    SpriteId sprite = kNoSprite;
    SpriteId mask = kNoSprite;  // collision shape taken from another sprite
    int facing = 1;             // horizontal mirror: +1 right, -1 left
    int depth = 0;
    Alarms alarm;
    double x = 0, y = 0;
    double xscale = 1, yscale = 1;

    double prev_x = 0, prev_y = 0;  // where it stood at the end of the last step
    // Motion. vx/vy are what moves it; speed and direction are kept in
    // step with them, and the direction survives a stop.
    double vx = 0, vy = 0;
    double frame = 0;  // animation position; the whole part is the frame shown
    double anim_speed = 1;
    PathId path = kNoPath;
    TimelineId timeline = kNoTimeline;
    InstanceId id = 0;    // grows with creation order
    int timeline_at = 0;  // steps since the timeline started

    double rotation = 0;
    double alpha = 1;
    Rgb tint = kWhite;
    bool timeline_loop = false;
    double speed = 0, direction = 0;

    // Where it was made, its path's course and its variables: in a record
    // of its own, away from what every step reads.
    InstanceRest& rest() { return rest_.get(); }
    const InstanceRest& rest() const { return rest_.get(); }
    const std::vector<std::pair<std::string, double>>& vars() const { return rest().vars; }

    double& var(std::string_view name);
    double get(std::string_view name, double fallback = 0) const;
    bool has(std::string_view name) const;

    // Motion setters keep the four motion fields consistent.
    void set_motion(double direction_degrees, double new_speed);
    void set_speed(double new_speed);
    void set_direction(double direction_degrees);
    void set_vx(double h);
    void set_vy(double v);
    void stop() { set_speed(0); }
    void jump_to(double nx, double ny) { x = nx, y = ny; }
    void move_by(double dx, double dy) { x += dx, y += dy; }
    void return_to_previous() { x = prev_x, y = prev_y; }
    void return_to_start() { x = rest().start_x, y = rest().start_y; }
    // An instance that motion carried past kNumberLimit stops at the bound.
    void keep_within_limit();

private:
    Apart<InstanceRest> rest_;
};
static_assert(sizeof(Instance) == 3 * 64, "an instance takes three cache lines");

// Collision box in room coordinates; empty when the instance has no shape.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;
};

// Inline: the contact phase computes one for every instance in every step.
inline Box collision_box(const Instance& inst) {
    const SpriteId shape = inst.mask != kNoSprite ? inst.mask : inst.sprite;
    if (shape == kNoSprite) return {};
    const SpriteDef& def = sprite_def(shape);
    if (def.box_right <= def.box_left || def.box_bottom <= def.box_top) return {};
    // Image pixels relative to the origin, then scaled and mirrored.
    const double sx = inst.xscale * inst.facing;
    const double sy = inst.yscale;
    double x1 = (def.box_left - def.origin_x) * sx;
    double x2 = (def.box_right - def.origin_x) * sx;
    double y1 = (def.box_top - def.origin_y) * sy;
    double y2 = (def.box_bottom - def.origin_y) * sy;
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    return {inst.x + x1, inst.y + y1, inst.x + x2, inst.y + y2, false};
}
// Open boxes: touching edges do not overlap.
inline bool boxes_overlap(const Box& a, const Box& b) {
    if (a.empty || b.empty) return false;
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Exact cosine and sine for multiples of 45 degrees, std::cos/sin otherwise.
double one_turn(double degrees);
double dcos(double degrees);
double dsin(double degrees);
double direction_to(double x1, double y1, double x2, double y2);
double distance_between(double x1, double y1, double x2, double y2);

}  // namespace rt
