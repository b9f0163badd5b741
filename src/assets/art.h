// The procedural art: every sprite of the sprite table painted from its name,
// frame by frame, at any scale. Shared by the desktop and a browser build.
#pragma once

#include <string_view>
#include <vector>

#include "assets/paint.h"
#include "render/image.h"
#include "runtime/sprites.h"

namespace assets {

// Paints frame `frame` of sprite `def` into canvas (picture units are the
// sprite's pixels; the canvas covers the whole frame) with the sprite's
// painter from the table of painters.h.
void paint_frame(Canvas& canvas, const rt::SpriteDef& def, int frame);

// The hero standing (or poised to strike) with his hip at (hip_x, hip_y), for
// screens that show him.
void paint_hero_figure(Canvas& c, double hip_x, double hip_y, double scale, bool poised);
// Capital letters and digits drawn as strokes, centred on (cx, cy), `height`
// units tall, with a dark outline so they read on any ground.
void paint_text(Canvas& c, const char* text, double cx, double cy, double height, const Fill& fill,
                const Colour& outline);
// Whether a sprite belongs to an object that is never seen in play: strike
// boxes, room markers and helpers. Their rows have no painter, so their frames
// stay transparent.
bool invisible_in_play(std::string_view name);
// The blood pool: its painter lays the pool this far above the sprite's
// origin, and a frame draws it on the room's ground line wherever its
// instance was left, since creatures leave it at many heights.
inline constexpr std::string_view kPoolSprite = "khonzamins";
inline constexpr double kPoolAboveOrigin = 80;
void paint_fallback(Canvas& c, const rt::SpriteDef& def, int frame);

// One painted frame, trimmed to its visible pixels: the image's pixel (0, 0)
// is pixel (x, y) of the whole frame. An empty image is a blank frame.
struct Frame {
    render::Image image;
    int x = 0, y = 0;
};

// Cuts an image down to the box of its non-transparent pixels.
Frame trim(render::Image image);

render::Image paint_sprite_frame(const rt::SpriteDef& def, int frame, double scale);

}  // namespace assets
