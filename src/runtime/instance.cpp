#include "runtime/instance.h"

#include <cmath>
#include <numbers>

#include "runtime/limits.h"

namespace rt {

double& Instance::var(std::string_view name) {
    auto& vars = rest().vars;
    for (auto& [key, value] : vars)
        if (key == name) return value;
    vars.emplace_back(std::string(name), 0.0);
    return vars.back().second;
}

double Instance::get(std::string_view name, double fallback) const {
    for (const auto& [key, value] : rest().vars)
        if (key == name) return value;
    return fallback;
}

bool Instance::has(std::string_view name) const {
    for (const auto& entry : rest().vars)
        if (entry.first == name) return true;
    return false;
}

void Instance::set_motion(double direction_degrees, double new_speed) {
    direction = direction_degrees;
    set_speed(new_speed);
}

// Speeds, as every number of the state, stay within kNumberLimit: one set
// past it, or derived past it from two speeds within it, is cut down to it in
// the same direction.
void Instance::set_speed(double new_speed) {
    speed = into_limit(new_speed);
    vx = speed * dcos(direction);
    vy = -speed * dsin(direction);
    if (vx == 0) vx = 0;  // no negative zeros in saved or printed state
    if (vy == 0) vy = 0;
}

void Instance::set_direction(double direction_degrees) {
    direction = direction_degrees;
    set_speed(speed);
}

namespace {
void derive_polar(Instance& inst) {
    inst.speed = std::hypot(inst.vx, inst.vy);
    if (inst.speed > kNumberLimit) {
        inst.vx *= kNumberLimit / inst.speed;
        inst.vy *= kNumberLimit / inst.speed;
        inst.speed = kNumberLimit;
    }
    if (inst.speed != 0) inst.direction = direction_to(0, 0, inst.vx, inst.vy);
}
}  // namespace

void Instance::keep_within_limit() {
    if (within_limit(x) && within_limit(y)) return;
    x = into_limit(x);
    y = into_limit(y);
    stop();
}

void Instance::set_vx(double h) {
    vx = h;
    derive_polar(*this);
}

void Instance::set_vy(double v) {
    vy = v;
    derive_polar(*this);
}

namespace {
// Returns the exact value for multiples of 45 degrees so that the eight
// directions move by whole or exactly-halved amounts on every platform.
bool exact_unit(double degrees, double& c, double& s) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360;
    const double k = d / 45.0;
    if (k != std::floor(k)) return false;
    static const double h = std::numbers::sqrt2 / 2;
    static const double cs[8][2] = {{1, 0}, {h, h}, {0, 1}, {-h, h}, {-1, 0}, {-h, -h}, {0, -1}, {h, -h}};
    const int i = static_cast<int>(k) % 8;
    c = cs[i][0];
    s = cs[i][1];
    return true;
}
}  // namespace

// Angles are reduced to one turn before use: the sine of a far-flung angle in
// radians is not a number. An angle that is not a number counts as 0.
double one_turn(double degrees) { return std::isfinite(degrees) ? std::fmod(degrees, 360.0) : 0; }

double dcos(double degrees) {
    double c, s;
    if (exact_unit(degrees, c, s)) return c;
    return std::cos(one_turn(degrees) * std::numbers::pi / 180.0);
}

double dsin(double degrees) {
    double c, s;
    if (exact_unit(degrees, c, s)) return s;
    return std::sin(one_turn(degrees) * std::numbers::pi / 180.0);
}

double direction_to(double x1, double y1, double x2, double y2) {
    // y grows downward, so up is 90 degrees.
    double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / std::numbers::pi;
    if (d < 0) d += 360;
    return d;
}

double distance_between(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace rt
