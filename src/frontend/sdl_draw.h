// Draws frame lists with SDL's renderer: the atlas pages become textures, each
// picture is uploaded into its page once it is painted, and a frame is one
// SDL_RenderCopyExF per draw, with colour and alpha
// modulation and the draw's blend mode, scaled from screen units into a
// letterbox. The same code draws the window (on the GPU) and the headless
// screenshots (on SDL's software renderer into a surface).
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "input/touch_input.h"
#include "render/atlas.h"
#include "render/frame_list.h"
#include "render/image.h"

namespace frontend {

class SdlFrame {
public:
    SdlFrame() = default;
    SdlFrame(const SdlFrame&) = delete;
    SdlFrame& operator=(const SdlFrame&) = delete;
    ~SdlFrame() { release(); }

    // Makes a texture of renderer for the pages of the atlas and uploads
    // every picture packed so far. False with a one-line message when a
    // texture cannot be made. With `release`, the atlas lets go of the
    // pictures' pixels once the textures hold them.
    bool upload(SDL_Renderer* renderer, render::Atlas& atlas, std::string& error, bool release = false);
    // Then the pages and pictures that were packed since.
    bool update(render::Atlas& atlas, std::string& error, bool release = false);
    void release();
    // Clears the whole output to black and draws the frame into `box` (output
    // pixels): the draws before `unclipped` inside the box only, the rest
    // (the controls at the screen's sides) wherever they fall.
    void draw(const render::FrameList& frame, const render::Atlas& atlas, const SDL_Rect& box,
              std::size_t unclipped = SIZE_MAX);

private:
    bool make_page(const render::Atlas::Page& page, SDL_Texture*& texture, std::string& error);
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> pages_;
    size_t uploaded_ = 0;  // tiles of the atlas uploaded so far
    // GPU renderers take the pages as they are, premultiplied, with blend modes
    // of their own; SDL's software renderer needs straight alpha.
    bool premultiplied_ = false, tried_blend_modes_ = false;
    SDL_BlendMode over_ = SDL_BLENDMODE_BLEND, add_ = SDL_BLENDMODE_ADD;
};

// The game view's place in an output of w by h pixels: the largest 10:7
// rectangle, centred, with black bars on the other sides.
SDL_Rect letterbox(int w, int h);
// Where a point (x, y) of a window whose game view lies in `box` touches the
// game; outside the box nothing, unless clamp puts it on the nearest edge.
std::optional<input::TouchPlace> place_in(const SDL_Rect& box, double x, double y, bool clamp);

// Draws one frame list on SDL's software renderer into an image of width by
// height pixels: what a player would see in a window of that size.
bool render_to_image(const render::FrameList& frame, const render::Atlas& atlas, int width, int height,
                     render::Image& out, std::string& error, std::size_t unclipped = SIZE_MAX);

}  // namespace frontend
