// The draw pass's output: a flat list of commands that a front end paints.
// The game never draws pixels itself; it only fills this list.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/sprites.h"
#include "runtime/types.h"

namespace rt {

enum class DrawLayer : std::uint8_t { room, gui };

// How far outside the view, in room units, a drawn instance is still listed.
// It covers what the front ends do between and around steps: a frame in
// between two steps places an instance and the view each up to a jump apart
// (200 each, so 400 together), the hurt shake moves the room a few pixels, a
// ghost's trailing echoes and a rim light reach beyond the picture.
inline constexpr double kSightMargin = 500;
// Upwards and downwards it reaches further: some pictures are drawn on the
// ground line whatever their height (a pool, an orb's shadow up to 600 above).
inline constexpr double kSightMarginTall = kSightMargin + 700;

// One command per drawn thing, and one per drawn instance in sight in every
// step: the numbers first and the small fields last, so that it packs without
// holes.
struct DrawCommand {
    // sprite: where its origin lands and how it is placed
    double x = 0;
    double y = 0;
    double xscale = 1;  // the mirror is folded in: negative draws flipped
    double yscale = 1;
    double rotation = 0;  // degrees, counterclockwise
    double alpha = 1;
    // bar: the rectangle from (x, y) to (x2, y2) in the layer's units, in `back`,
    // filled from its left end by `progress` (0 to 1) in tint
    double x2 = 0;
    double y2 = 0;
    // effect: how far it has run (0 at creation, 1 at its end); also a bar's fill
    double progress = 0;
    std::uint32_t instance = 0;  // the instance that drew it; 0 for none
    SpriteId sprite = kNoSprite;
    int frame = 0;
    Rgb tint = kWhite;
    Rgb back = kWhite;
    EffectKind effect = EffectKind::explosion;
    EffectSize effect_size = EffectSize::small;
    enum class Type : std::uint8_t { sprite, bar, effect } type = Type::sprite;
    DrawLayer layer = DrawLayer::room;
    bool flash = false;    // a creature just hit: drawn lit up for a moment
    bool pressed = false;  // a touch button that a touch point holds
};

struct DrawList {
    // The view's rectangle in room units and the GUI layer's size for this frame.
    double view_x = 0;
    double view_y = 0;
    double view_w = 1000;
    double view_h = 700;
    double gui_w = 1000;
    double gui_h = 700;
    // The world's scene when it was drawn (World::scene): a frame in between
    // two lists of different scenes shows the later as it is.
    std::uint64_t scene = 0;
    // Some instance was drawn lit up (just hit), in sight or not.
    bool lit = false;
    // Commands in painting order: room layer first (effects below, instances by
    // depth, effects above), then the GUI layer. An instance whose room draws
    // all lie wholly outside the view grown by kSightMargin is left out, draws
    // and all.
    std::vector<DrawCommand> commands;

    void clear() {
        commands.clear();
        lit = false;
    }
};

}  // namespace rt
