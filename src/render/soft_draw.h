// Draws a frame list into an image on the CPU, for a front end that has no GPU
// path (a browser canvas without WebGL). The same rules as the GPU: bilinear
// sampling, tint and alpha modulation, source-over and additive blending.
#pragma once

#include "render/atlas.h"
#include "render/frame_list.h"
#include "render/image.h"

namespace render {

// Fills `out` (any size of 10:7) with the frame: opaque premultiplied pixels.
void draw_frame(const FrameList& frame, const Atlas& atlas, Image& out);

}  // namespace render
