#include "render/in_between.h"

#include <algorithm>
#include <cmath>

namespace render {

// The draw list leaves out instances beyond its sight margin; an instance and
// the view each moving up to a jump between two steps must stay within it.
static_assert(rt::kSightMargin >= 2 * kJumpDistance + 50);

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

// The room draws of instances, keyed by instance and rank (how many draws of
// the same instance come before it), sorted by key.
void ranked(const rt::DrawList& list, std::vector<std::pair<std::uint64_t, std::uint32_t>>& out) {
    out.clear();
    for (std::uint32_t i = 0; i < list.commands.size(); ++i) {
        const rt::DrawCommand& c = list.commands[i];
        if (c.layer == rt::DrawLayer::room && c.instance) out.push_back({std::uint64_t{c.instance} << 32, i});
    }
    // By instance, then by place in the list: an instance's draws take ranks 0, 1, 2...
    std::sort(out.begin(), out.end());
    for (size_t i = 1; i < out.size(); ++i)
        if (out[i].first >> 32 == out[i - 1].first >> 32) out[i].first = out[i - 1].first + 1;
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
    // The n-th room draw of an instance is matched with its n-th draw before:
    // both lists' draws keyed by instance and rank, in key order.
    ranked(before, before_);
    ranked(after, after_);
    for (size_t i = 0, j = 0; i < before_.size() && j < after_.size();) {
        if (before_[i].first != after_[j].first) {
            before_[i].first < after_[j].first ? ++i : ++j;
            continue;
        }
        const rt::DrawCommand& b = before.commands[before_[i++].second];
        rt::DrawCommand& c = out_.commands[after_[j++].second];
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
