// The table from sprite name to painter. Every art file gives the rows of
// the sprites it paints (and of the sounds it voices, synth.h); the list of
// art files is written once, in painters.cpp. A sprite without a row is
// painted as the stand-in blob.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "assets/paint.h"
#include "audio/synth.h"
#include "runtime/registry.h"
#include "runtime/sprites.h"

namespace assets {

// Paints frame `frame` of a sprite into a canvas in the sprite's pixels.
using Painter = std::function<void(Canvas& c, const rt::SpriteDef& def, int frame)>;

struct PainterRow {
    const char* sprite;
    Painter paint;  // empty: a sprite that is never seen in play (boxes, markers)
};

// The row of a sprite, or nullptr when no art file paints it.
const PainterRow* find_painter(std::string_view sprite);

// A wind-up pose (render/wind_ups.h): kPoseFrames frames painted at the size
// and origin of the sprite that a creature shows while it winds up, drawn in
// its place from the wind-up's first step to its last, frame by frame.
inline constexpr int kPoseFrames = 4;
struct PoseRow {
    const char* sprite;  // the sprite it stands in for
    Painter paint;       // frame 0 to kPoseFrames - 1
};
const std::vector<PoseRow>& pose_rows();
// The recipe of a sound, from the art files' rows, or nullptr.
const audio::Recipe* find_recipe(std::string_view sound);
// Hands the sprites and sounds that the rows name to the registry's link
// pass: a row for a misspelt name would otherwise paint or voice nothing.
void refer_art(rt::Registry& registry);

}  // namespace assets
