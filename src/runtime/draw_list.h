// The draw pass's output: a flat list of commands that a front end paints.
// The game never draws pixels itself; it only fills this list.
#pragma once

#include <vector>

#include "runtime/sprites.h"
#include "runtime/types.h"

namespace rt {

enum class DrawLayer { room, gui };

struct DrawCommand {
    enum class Type { sprite, rect, effect } type = Type::sprite;
    DrawLayer layer = DrawLayer::room;
    // sprite: the image and how it is placed (x, y is where its origin lands)
    SpriteId sprite = kNoSprite;
    int frame = 0;
    double x = 0;
    double y = 0;
    double xscale = 1;  // the mirror is folded in: negative draws flipped
    double yscale = 1;
    double rotation = 0;  // degrees, counterclockwise
    Rgb tint = kWhite;
    double alpha = 1;
    // rect: filled rectangle from (x, y) to (x2, y2) in the layer's units
    double x2 = 0;
    double y2 = 0;
    // effect: kind, size and how far it has run (0 at creation, 1 at its end)
    EffectKind effect = EffectKind::explosion;
    EffectSize effect_size = EffectSize::small;
    double progress = 0;
};

struct DrawList {
    // The view's rectangle in room units and the GUI layer's size for this frame.
    double view_x = 0;
    double view_y = 0;
    double view_w = 1000;
    double view_h = 700;
    double gui_w = 1000;
    double gui_h = 700;
    // Commands in painting order: room layer first (effects below, instances by
    // depth, effects above), then the GUI layer.
    std::vector<DrawCommand> commands;

    void clear() { commands.clear(); }
};

}  // namespace rt
