// Effects and the draw pass: the draw list that draw handlers fill, by depth,
// with the effects below and above the instances and the GUI layer on top.
#include <algorithm>
#include <cmath>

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
    DrawCommand& c = draw_list_.commands.emplace_back(sprite_command(DrawLayer::room, sprite, frame, x, y));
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

bool World::out_of_sight(const DrawCommand& c) const {
    if (c.layer != DrawLayer::room) return false;
    double left = 0, right = 0, top = 0, bottom = 0;
    switch (c.type) {
        case DrawCommand::Type::sprite: {
            // The picture turned any way and scaled: a circle round its origin
            // through its farthest corner.
            const SpriteDef& def = sprite_def(c.sprite);
            const double wide = std::max(std::abs(def.origin_x), std::abs(def.width - def.origin_x));
            const double tall = std::max(std::abs(def.origin_y), std::abs(def.height - def.origin_y));
            const double reach =
                std::sqrt(double(wide * wide + tall * tall)) * std::max(std::fabs(c.xscale), std::fabs(c.yscale));
            left = c.x - reach, right = c.x + reach, top = c.y - reach, bottom = c.y + reach;
            break;
        }
        case DrawCommand::Type::bar:
            left = std::min(c.x, c.x2), right = std::max(c.x, c.x2), top = std::min(c.y, c.y2),
            bottom = std::max(c.y, c.y2);
            break;
        case DrawCommand::Type::effect:
            return false;
    }
    return right < view_.x - kSightMargin || left > view_.x + view_.width + kSightMargin ||
           bottom < view_.y - kSightMarginTall || top > view_.y + view_.height + kSightMarginTall;
}

void World::draw_sprite_of(const Instance& inst) {
    if (inst.sprite == kNoSprite) return;
    const int frames = std::max(1, sprite_def(inst.sprite).frames);
    draw_sprite(inst.sprite, static_cast<int>(std::floor(inst.frame)) % frames, inst.x, inst.y, &inst);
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

void World::run_draw() {
    draw_list_.clear();
    draw_list_.view_x = view_.x;
    draw_list_.view_y = view_.y;
    draw_list_.view_w = draw_list_.gui_w = view_.width;
    draw_list_.view_h = draw_list_.gui_h = view_.height;
    draw_list_.scene = scene_;

    std::vector<Instance*>& order = draw_order_;
    order.clear();
    for (auto& inst : instances_)
        if (inst->alive) order.push_back(inst);
    // Deeper first; instances of one depth in creation order. Most steps the
    // order is already right, so the sort is skipped.
    const auto deeper = [](const Instance* a, const Instance* b) { return a->depth > b->depth; };
    if (!std::is_sorted(order.begin(), order.end(), deeper)) std::stable_sort(order.begin(), order.end(), deeper);

    draw_effects(EffectLayer::below);
    std::vector<DrawCommand>& commands = draw_list_.commands;
    for (Instance* inst : order) {
        if (!inst->alive || !inst->visible) continue;
        const size_t first = commands.size();
        const Handler& draw = kind_of(*inst).draw;
        if (draw) {
            Acting acting(*this, *inst);
            draw(*this, *inst);
        } else
            draw_sprite_of(*inst);
        // An instance out of sight is left out whole, so that the n-th draw of
        // an instance in one step is still its n-th draw in the next.
        if (std::all_of(commands.begin() + static_cast<std::ptrdiff_t>(first), commands.end(),
                        [this](const DrawCommand& c) { return out_of_sight(c); }))
            commands.resize(first);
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

}  // namespace rt
