// One frame of the game as a flat list of pictures to draw, back to front.
// It says everything about the frame: the backdrop's layers, every sprite, the
// bars, each particle of each effect and the GUI are draws of pictures that
// are each painted once (see pictures.h). A front end only walks the list:
// the desktop through SDL's renderer, a browser through WebGL or a canvas.
//
// Coordinates are screen units: the frame is 1000 by 700 units whatever its
// pixel size, y down. A draw puts its picture's anchor at (x, y), scales the
// picture's units by (sx, sy) screen units (a negative scale mirrors it about
// the anchor), then turns it by `rotation` degrees counterclockwise about the
// anchor. The tint multiplies the picture's colour and alpha its opacity.
#pragma once

#include <cstdint>
#include <vector>

#include "render/atlas.h"

namespace render {

inline constexpr double kScreenWidth = 1000;
inline constexpr double kScreenHeight = 700;

enum class Blend : std::uint8_t {
    normal,  // source over: colour * alpha + destination * (1 - alpha)
    add,     // additive light: destination + colour * alpha
};

struct Draw {
    PictureId picture = kNoPicture;
    float x = 0, y = 0;
    float sx = 1, sy = 1;
    float rotation = 0;
    std::uint8_t r = 255, g = 255, b = 255;
    float alpha = 1;
    Blend blend = Blend::normal;
    bool gui = false;  // part of the GUI layer (buttons, overlays), else the room
};

struct FrameList {
    std::vector<Draw> draws;
    void clear() { draws.clear(); }
};

}  // namespace render
