// What stands behind a room: for a playing room a sky with stars and a moon,
// three strips of hills that scroll with their own parallax, the ground and a
// line of grass; for a screen a dark lit field with the screen's own scenery.
// Every layer is painted once per palette (or screen), when it is first shown,
// and drawn as pictures of the frame list.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "assets/paint.h"
#include "render/atlas.h"
#include "render/frame_list.h"
#include "render/particles.h"
#include "runtime/registry.h"
#include "runtime/sprites.h"

namespace render {

inline constexpr int kPalettes = 3;
// The palettes by the names that rooms give them, in the order of their landscapes.
inline constexpr std::array<const char*, kPalettes> kPaletteNames = {"dusk", "night", "ember"};

// What the backdrop needs to know about the room beyond the draw list.
struct Scene {
    std::string room;
    double width = 1000;
    double height = 700;
    std::string backdrop;    // the room's backdrop by name
    bool landscape = false;  // a playing room with ground and sky; else a screen
    double ground_y = 600;   // where feet stand, in room units
    int palette = 0;         // into kPaletteNames
    // The HUD (bars, their frame, the buttons) shows whole or not at all: not
    // while an opening or a line of speech holds the screen.
    bool hud = true;
    // A line of speech in play hides the bars' frame for the speech's own
    // portrait; the HUD stays whole with the frame drawn in its place.
    bool frame_stand_in = false;
    bool bars_framed = false;  // the bars' frame is in the room: it carries their gems
    // Magic buttons that are there but hidden below their threshold: the HUD
    // shows a dim slot in their place with what they cost.
    struct LockedSlot {
        rt::SpriteId sprite;
        double gx, gy;  // the button's top-left corner, GUI units
        int cost;
    };
    std::vector<LockedSlot> locked;
    std::uint32_t magic_bar = 0;  // the instance that draws the magic bar
    // The hero's doubles (five strikes, the spin), drawn as spirits: each
    // instance with how far it moved in the last step.
    struct Spirit {
        std::uint32_t instance;
        double dx, dy;
    };
    std::vector<Spirit> spirits;
    // Creatures winding up an attack (wind_ups.h): each drawn in the pose
    // that stands in for the sprite it shows, at a frame of it, lit by a warm
    // rim that grows to the blow, and flashing at the wind-up's start.
    struct WindUpPose {
        std::uint32_t instance;
        int frame;
        double rim;    // the rim's opacity
        double flash;  // a white flash's opacity (0 none)
    };
    std::vector<WindUpPose> wind_ups;
};

// The pictures of one palette's landscape, and where its layers go.
struct Landscape {
    PictureId sky = kNoPicture;   // the gradient, stretched over the screen
    PictureId moon = kNoPicture;  // with its glow
    struct Star {
        float x, y, radius, alpha;
    };
    std::vector<Star> stars;
    struct Strip {
        PictureId picture = kNoPicture;  // tiles across its width
        double parallax = 0;
        double lift = 0;  // bottom edge this far above the ground line's place
        double height = 0;
        rt::Rgb foot{};  // the colour below it
    };
    std::array<Strip, 3> strips{};
    PictureId ground = kNoPicture;  // the gradient under the ground line
    rt::Rgb ground_low{};           // below the gradient
    PictureId grass = kNoPicture;   // tiles across, in room units
};

struct ScreenBackdrop {
    std::string backdrop;            // the scenery's name, as rooms give it
    PictureId scenery = kNoPicture;  // drawn over the field
};

// Painted pictures of every backdrop, added to an atlas.
struct Backdrops {
    std::array<Landscape, kPalettes> landscapes{};
    PictureId field = kNoPicture;  // the screens' lit field
    std::vector<ScreenBackdrop> screens;
    // The painters of every layer at `scale` pixels per unit. The jobs fill
    // this object's picture slots, so it must stay where it is until they ran.
    void jobs(double scale, std::vector<PaintJob>& out);
    // Adds the backdrop's draws for a view at (view_x, view_y) and view_w wide.
    void draw(const Scene& scene, double view_x, double view_y, double view_w, const Shapes& shapes,
              FrameList& out) const;
};

// Hands the names of the palettes and backdrops that rooms may give to the
// registry's link pass: a room that names another one stops the start.
void register_looks(rt::Registry& registry);

}  // namespace render
