// The table from sprite name to painter. Every art file gives the rows of
// the sprites it paints (and of the sounds it voices, synth.h); the list of
// art files is written once, in painters.cpp. A sprite without a row is
// painted as the stand-in blob.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "render/paint.h"
#include "runtime/sprites.h"

namespace render {

// Paints frame `frame` of a sprite into a canvas in the sprite's pixels.
using Painter = std::function<void(Canvas& c, const rt::SpriteDef& def, int frame)>;

struct PainterRow {
    const char* sprite;
    Painter paint;  // empty: a sprite that is never seen in play (boxes, markers)
};

// The row of a sprite, or nullptr when no art file paints it.
const PainterRow* find_painter(std::string_view sprite);

}  // namespace render
