// Paints a frame of the game from the draw pass's list: the backdrop, the room
// layer through the view rectangle, effects animated by kind and age, and the
// GUI layer on top. Portable: it only fills an Image.
#pragma once

#include <string>
#include <vector>

#include "render/art.h"
#include "render/image.h"
#include "runtime/draw_list.h"
#include "runtime/instance.h"

namespace rt {
class World;
}

namespace render {

// What the backdrop needs to know about the room beyond the draw list.
struct Scene {
    std::string room;
    double room_width = 1000;
    double room_height = 700;
    bool landscape = false;  // a playing room with ground and sky; else a screen
    double ground_y = 600;   // where feet stand, in room units
    int palette = 0;         // 0 dusk, 1 night, 2 ember
};

Scene scene_of(const rt::World& world);

class Compositor {
public:
    explicit Compositor(const SpriteBank& bank) : bank_(bank) {}
    // Paints the whole frame; the view fills `out`, whatever its pixel size.
    void render(const rt::DrawList& list, const Scene& scene, Image& out);
    // Outlines of collision boxes (room units), for --show-boxes.
    void draw_boxes(const rt::DrawList& list, const std::vector<rt::Box>& boxes, Image& out);

private:
    void backdrop(const rt::DrawList& list, const Scene& scene, Image& out);
    void sprite(const rt::DrawCommand& c, double k, double ox, double oy, Image& out);
    void rect(const rt::DrawCommand& c, double k, double ox, double oy, Image& out);
    void effect(const rt::DrawCommand& c, double k, double ox, double oy, Image& out);

    const SpriteBank& bank_;
    // Backdrop layers, painted at the frame's scale when it changes.
    struct Strip {
        Image image;
        std::vector<bool> solid_row;  // every pixel of the row opaque
        double parallax = 0;
        double lift = 0;  // bottom edge this far above the ground line, in units
    };
    double cached_scale_ = 0;
    int cached_palette_ = -1;
    bool cached_landscape_ = false;
    int cached_w_ = 0, cached_h_ = 0;
    std::string cached_room_;  // screens differ by room
    Image sky_;
    std::vector<Strip> strips_;
    Image grass_;
    // The last composed backdrop and where the view stood for it.
    struct BackdropKey {
        double view_x, view_y, view_w, ground_y, scale;
        bool operator==(const BackdropKey&) const = default;
    };
    Image composed_;
    BackdropKey composed_key_{};
    bool composed_valid_ = false;
};

// Paints one effect centred at (x, y) pixels, k pixels to a room unit.
void paint_effect(Image& out, rt::EffectKind kind, rt::EffectSize size, double progress, double x, double y, double k,
                  rt::Rgb colour, std::uint64_t seed);

}  // namespace render
