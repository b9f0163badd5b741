#include "render/in_between.h"

#include <algorithm>
#include <cmath>

namespace render {

namespace {

double mix(double a, double b, double t) { return a + (b - a) * t; }

// Degrees the short way round.
double mix_turn(double a, double b, double t) {
    double d = std::fmod(b - a, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return b - d * (1 - t);
}

// A scale that flipped its sign (a creature turned round) turns at once.
double mix_scale(double a, double b, double t) { return (a < 0) == (b < 0) ? mix(a, b, t) : b; }

bool view_jumped(const rt::DrawList& a, const rt::DrawList& b) {
    return std::hypot(b.view_x - a.view_x, b.view_y - a.view_y) > kJumpDistance ||
           std::fabs(b.view_w - a.view_w) > kViewSizeJump * a.view_w ||
           std::fabs(b.view_h - a.view_h) > kViewSizeJump * a.view_h;
}

std::uint64_t key(std::uint32_t instance, std::uint32_t rank) {
    return static_cast<std::uint64_t>(instance) << 32 | rank;
}

}  // namespace

const rt::DrawList& InBetween::at(const rt::DrawList& before, const rt::DrawList& after, double t) {
    out_ = after;
    if (!(t < 1) || before.scene != after.scene || before.commands.empty()) return out_;
    t = std::max(t, 0.0);
    if (!view_jumped(before, after)) {
        out_.view_x = mix(before.view_x, after.view_x, t), out_.view_y = mix(before.view_y, after.view_y, t);
        out_.view_w = mix(before.view_w, after.view_w, t), out_.view_h = mix(before.view_h, after.view_h, t);
    }
    before_.clear();
    ranks_.clear();
    for (std::uint32_t i = 0; i < before.commands.size(); ++i) {
        const rt::DrawCommand& c = before.commands[i];
        if (c.layer == rt::DrawLayer::room && c.instance) before_.emplace(key(c.instance, ranks_[c.instance]++), i);
    }
    ranks_.clear();
    for (rt::DrawCommand& c : out_.commands) {
        if (c.layer != rt::DrawLayer::room || !c.instance) continue;
        const auto found = before_.find(key(c.instance, ranks_[c.instance]++));
        if (found == before_.end()) continue;
        const rt::DrawCommand& b = before.commands[found->second];
        if (b.type != c.type || std::hypot(c.x - b.x, c.y - b.y) > kJumpDistance) continue;
        const double dx = mix(b.x, c.x, t) - c.x, dy = mix(b.y, c.y, t) - c.y;
        c.x += dx, c.y += dy;
        c.x2 += dx, c.y2 += dy;  // a rectangle or bar keeps its size
        c.rotation = mix_turn(b.rotation, c.rotation, t);
        c.xscale = mix_scale(b.xscale, c.xscale, t), c.yscale = mix_scale(b.yscale, c.yscale, t);
    }
    return out_;
}

}  // namespace render
