// Effects and the draw pass: the draw list that draw handlers fill, by depth,
// with the effects below and above the instances and the GUI layer on top.
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "runtime/world.h"

namespace rt {

void World::effect(EffectKind kind, EffectSize size, EffectLayer layer, double x, double y, Rgb colour) {
    Effect e{kind, size, layer, into_limit(x), into_limit(y), colour, 0, effect_lifetime(kind, size)};
    if (effects_.size() >= kMaxEffects) effects_.erase(effects_.begin());  // the oldest gives way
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
    DrawCommand& c = draw_list_.commands.emplace_back();
    c.sprite = sprite;
    c.frame = frame;
    c.x = x;
    c.y = y;
    if (like) {
        c.instance = like->id;
        c.xscale = like->xscale * like->facing;
        c.yscale = like->yscale;
        c.rotation = like->rotation;
        c.tint = like->tint;
        c.alpha = like->alpha;
        c.flash = flashed(*like);
        draw_list_.lit = draw_list_.lit || c.flash;
    }
}

bool World::flashed(const Instance& inst) const {
    return std::any_of(flashes_.begin(), flashes_.end(), [&](const auto& f) { return f.first == inst.id; });
}

void World::draw_sprite_of(const Instance& inst) {
    if (inst.sprite == kNoSprite) return;
    const int frames = std::max(1, sprite_def(inst.sprite).frames);
    // The frame shown; the remainder only for a frame out of range, which a
    // script may set.
    const int whole = static_cast<int>(std::floor(inst.frame));
    draw_sprite(inst.sprite, whole >= 0 && whole < frames ? whole : whole % frames, inst.x, inst.y, &inst);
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

namespace {

// How far a sprite's picture reaches from its origin at scale 1, turned any
// way: a circle round the origin through the farthest corner. By sprite id,
// worked out once.
const std::vector<double>& sight_reaches() {
    static const std::vector<double> reaches = [] {
        std::vector<double> out;
        for (const SpriteDef& def : sprite_table()) {
            const double wide = std::max(std::abs(def.origin_x), std::abs(def.width - def.origin_x));
            const double tall = std::max(std::abs(def.origin_y), std::abs(def.height - def.origin_y));
            out.push_back(std::sqrt(wide * wide + tall * tall));
        }
        return out;
    }();
    return reaches;
}

// The view grown by the sight margins, and the test of what lies wholly
// outside it. The four sides combine with | rather than ||, into one
// decision: instances in sight and out of it come in no order, so a guess at
// each side would often be wrong.
struct Sight {
    double left, right, top, bottom;
    const std::vector<double>& reaches;

    bool misses(double x0, double y0, double x1, double y1) const {
        return (x1 < left) | (x0 > right) | (y1 < top) | (y0 > bottom);
    }
    // A sprite of this scale with its origin at (x, y), turned any way.
    bool misses_sprite(SpriteId sprite, double x, double y, double xscale, double yscale) const {
        const double reach = reaches[static_cast<size_t>(sprite)] * std::max(std::fabs(xscale), std::fabs(yscale));
        return misses(x - reach, y - reach, x + reach, y + reach);
    }
    bool misses(const DrawCommand& c) const {
        if (c.layer != DrawLayer::room) return false;
        switch (c.type) {
            case DrawCommand::Type::sprite:
                return misses_sprite(c.sprite, c.x, c.y, c.xscale, c.yscale);
            case DrawCommand::Type::bar:
                return misses(std::min(c.x, c.x2), std::min(c.y, c.y2), std::max(c.x, c.x2), std::max(c.y, c.y2));
            case DrawCommand::Type::effect:
                break;
        }
        return false;
    }
};

// Whether the alive instances already stand deeper first, as they mostly do.
bool deeper_first(const std::vector<Instance*>& instances) {
    int depth = std::numeric_limits<int>::max();
    for (const Instance* inst : instances) {
        if (!inst->alive) continue;
        if (inst->depth > depth) return false;
        depth = inst->depth;
    }
    return true;
}

}  // namespace

void World::run_draw() {
    draw_list_.clear();
    draw_list_.view_x = view_.x;
    draw_list_.view_y = view_.y;
    draw_list_.view_w = draw_list_.gui_w = view_.width;
    draw_list_.view_h = draw_list_.gui_h = view_.height;
    draw_list_.scene = scene_;

    // Deeper first; instances of one depth in creation order. Most steps the
    // instances already stand so, and they are drawn as they stand.
    const bool as_they_stand = deeper_first(instances_);
    if (!as_they_stand) {
        draw_order_.clear();
        for (Instance* inst : instances_)
            if (inst->alive) draw_order_.push_back(inst);
        std::stable_sort(draw_order_.begin(), draw_order_.end(),
                         [](const Instance* a, const Instance* b) { return a->depth > b->depth; });
    }
    // By place, not by iterator: a draw handler may make instances, which wait
    // for the next step.
    const std::vector<Instance*>& order = as_they_stand ? instances_ : draw_order_;
    const size_t count = order.size();

    const Sight sight{view_.x - kSightMargin, view_.x + view_.width + kSightMargin, view_.y - kSightMarginTall,
                      view_.y + view_.height + kSightMarginTall, sight_reaches()};
    draw_effects(EffectLayer::below);
    std::vector<DrawCommand>& commands = draw_list_.commands;
    gui_order_.clear();
    for (size_t i = 0; i < count; ++i) {
        Instance& inst = *order[i];
        if (!inst.alive) continue;
        const DrawKind kind = draw_kinds_[static_cast<size_t>(inst.object)];
        if (kind.gui) gui_order_.push_back(&inst);
        if (!inst.visible) continue;
        if (kind.own_draw) {
            const size_t first = commands.size();
            Acting acting(*this, inst);
            kind_of(inst).draw(*this, inst);
            // An instance out of sight is left out whole, so that the n-th draw
            // of an instance in one step is still its n-th draw in the next.
            if (std::all_of(commands.begin() + static_cast<std::ptrdiff_t>(first), commands.end(),
                            [&sight](const DrawCommand& c) { return sight.misses(c); }))
                commands.resize(first);
        } else if (inst.sprite != kNoSprite) {
            // Decided from the instance before its command is made: one out of
            // sight costs no command at all. (Always writing the command and
            // keeping it only in sight, without a branch, measured slower.)
            const bool seen = !sight.misses_sprite(inst.sprite, inst.x, inst.y, inst.xscale * inst.facing, inst.yscale);
            if (seen)
                draw_sprite_of(inst);
            else
                draw_list_.lit = draw_list_.lit || flashed(inst);
        }
    }
    draw_effects(EffectLayer::above);
    // The GUI layer: an owner's buttons first, then its own GUI drawing.
    for (Instance* inst : gui_order_) {
        if (!inst->alive || !inst->visible) continue;
        touch_buttons_of(*inst);
        const Handler& gui = kind_of(*inst).gui_draw;
        if (gui && inst->alive && inst->visible) {
            Acting acting(*this, *inst);
            gui(*this, *inst);
        }
    }
}

}  // namespace rt
