#include "frontend/sdl_draw.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "frontend/blend_modes.h"
#include "runtime/world.h"

namespace frontend {

// Fits the width first and falls back to the height. For 1000 by 600 the height would be 700, so
// it becomes 600 and the width 857, with x at 71. The minimum of 1 keeps place_in from dividing by
// zero.
SDL_Rect letterbox(int w, int h) {
    const double aspect = render::kScreenWidth / render::kScreenHeight;
    int fw = w, fh = static_cast<int>(std::lround(w / aspect));
    if (fh > h) fh = h, fw = static_cast<int>(std::lround(h * aspect));
    return SDL_Rect{(w - fw) / 2, (h - fh) / 2, std::max(1, fw), std::max(1, fh)};
}

std::optional<input::TouchPlace> place_in(const SDL_Rect& box, double x, double y, bool clamp) {
    input::TouchPlace p;
    p.fx = (x - box.x) / box.w;
    p.fy = (y - box.y) / box.h;
    if (!clamp && (p.fx < 0 || p.fx > 1 || p.fy < 0 || p.fy > 1)) return std::nullopt;
    p.fx = std::clamp(p.fx, 0.0, 1.0), p.fy = std::clamp(p.fy, 0.0, 1.0);
    return p;
}

namespace {

// A picture scaled far past the output is drawn as the part of it that can
// show: SDL's software renderer would otherwise make the whole scaled and
// turned picture first, gigabytes of it for a hero at a scale of a few
// hundred. The part is the picture's texels over the output (output.x by
// output.y pixels; in the picture's own turned frame), cut to whole texels,
// so that it lands where the whole picture would have put them. False when
// no part of it shows.
bool clip_to_output(SDL_Rect& src, SDL_FRect& dst, SDL_FPoint& centre, double rotation, int flip,
                    const SDL_Point& output) {
    const double w_out = output.x, h_out = output.y;
    if (dst.w <= 2 * w_out && dst.h <= 2 * h_out) return true;  // small enough as it is
    // SDL turns clockwise by `rotation` degrees about dst's corner + centre.
    const double a = rotation * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
    const double px = dst.x + centre.x, py = dst.y + centre.y;
    double l0 = 1e300, l1 = -1e300, m0 = 1e300, m1 = -1e300;
    for (const auto& [sx, sy] :
         {std::pair{0.0, 0.0}, std::pair{w_out, 0.0}, std::pair{0.0, h_out}, std::pair{w_out, h_out}}) {
        // The output's corner in the picture's frame: turned back about the pivot.
        const double dx = sx - px, dy = sy - py;
        const double lx = c * dx + s * dy + centre.x, ly = -s * dx + c * dy + centre.y;
        l0 = std::min(l0, lx), l1 = std::max(l1, lx), m0 = std::min(m0, ly), m1 = std::max(m1, ly);
    }
    const double w = dst.w, h = dst.h;
    l0 = std::max(l0, 0.0), l1 = std::min(l1, w), m0 = std::max(m0, 0.0), m1 = std::min(m1, h);
    if (l0 >= l1 || m0 >= m1) return false;
    // Local places into texel ranges, the mirror taken into account.
    const double per_x = src.w / w, per_y = src.h / h;
    const bool fx = flip & SDL_FLIP_HORIZONTAL, fy = flip & SDL_FLIP_VERTICAL;
    auto texels = [](double from, double to, double per, int count, int& t0, int& t1) {
        t0 = std::clamp(static_cast<int>(std::floor(from * per)), 0, count);
        t1 = std::clamp(static_cast<int>(std::ceil(to * per)), 0, count);
    };
    int u0, u1, v0, v1;
    texels(fx ? w - l1 : l0, fx ? w - l0 : l1, per_x, src.w, u0, u1);
    texels(fy ? h - m1 : m0, fy ? h - m0 : m1, per_y, src.h, v0, v1);
    if (u0 >= u1 || v0 >= v1) return false;
    // Back to local places: where those texels lie in the whole picture.
    const double a0 = fx ? w - u1 / per_x : u0 / per_x, b0 = fy ? h - v1 / per_y : v0 / per_y;
    const SDL_Rect part{src.x + u0, src.y + v0, u1 - u0, v1 - v0};
    dst = SDL_FRect{static_cast<float>(dst.x + a0), static_cast<float>(dst.y + b0), static_cast<float>(part.w / per_x),
                    static_cast<float>(part.h / per_y)};
    centre = SDL_FPoint{static_cast<float>(centre.x - a0), static_cast<float>(centre.y - b0)};
    src = part;
    return true;
}

}  // namespace

bool SdlFrame::upload(SDL_Renderer* renderer, render::Atlas& atlas, std::string& error, bool release_pixels) {
    release();
    renderer_ = renderer;
    premultiplied_ = tried_blend_modes_ = false, over_ = SDL_BLENDMODE_BLEND, add_ = SDL_BLENDMODE_ADD;
    return update(atlas, error, release_pixels);
}

bool SdlFrame::update(render::Atlas& atlas, std::string& error, bool release_pixels) {
    const auto& pages = atlas.pages();
    const auto& tiles = atlas.tiles();
    if (tiles.size() == uploaded_) return true;
    // A page's texture is made when its first picture goes to it, and with
    // `release_pixels` each picture lets go of its pixels as soon as its
    // texture holds them: the pixels and the textures are never all held at once.
    pages_.resize(pages.size(), nullptr);
    for (; uploaded_ < tiles.size(); ++uploaded_) {
        const render::Atlas::Tile& tile = tiles[uploaded_];
        const render::Picture& p = atlas.picture(tile.id);
        if (tile.image.empty() || p.page < 0) continue;
        SDL_Texture*& t = pages_[static_cast<size_t>(p.page)];
        if (!t && !make_page(pages[static_cast<size_t>(p.page)], t, error)) return false;
        const SDL_Rect at{p.x - render::Atlas::kPad, p.y - render::Atlas::kPad, tile.image.width, tile.image.height};
        if (premultiplied_) {
            SDL_UpdateTexture(t, &at, tile.image.pixels.data(), tile.image.width * 4);
        } else {
            // Straight alpha for SDL's own blend modes, which every renderer has.
            const std::vector<std::uint8_t> rgba = render::straight_rgba(tile.image);
            SDL_UpdateTexture(t, &at, rgba.data(), tile.image.width * 4);
        }
        if (release_pixels) atlas.release_tile(uploaded_);
    }
    return true;
}

bool SdlFrame::make_page(const render::Atlas::Page& page, SDL_Texture*& texture, std::string& error) {
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page.width, page.height);
    if (!texture) {
        error = std::string("cannot make a texture: ") + SDL_GetError();
        release();
        return false;
    }
    // Premultiplied pages need blend modes of their own, which GPU renderers
    // have: tried on the first texture.
    if (!tried_blend_modes_) {
        tried_blend_modes_ = true;
        const SDL_BlendMode over = premultiplied_over(), add = premultiplied_add();
        if (SDL_SetTextureBlendMode(texture, over) == 0 && SDL_SetTextureBlendMode(texture, add) == 0)
            premultiplied_ = true, over_ = over, add_ = add;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return true;
}

void SdlFrame::release() {
    for (SDL_Texture* t : pages_)
        if (t) SDL_DestroyTexture(t);
    pages_.clear();
    uploaded_ = 0;
}

void SdlFrame::draw(const render::FrameList& frame, const render::Atlas& atlas, const SDL_Rect& box,
                    std::size_t unclipped) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetScale(renderer_, 1, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // Screen units into the letterbox's pixels; the room stays inside it by a
    // clip, which not every renderer's viewport is.
    const float k = static_cast<float>(box.w / render::kScreenWidth);
    const float ox = static_cast<float>(box.x), oy = static_cast<float>(box.y);
    SDL_RenderSetClipRect(renderer_, &box);
    SDL_Point output{};
    SDL_GetRendererOutputSize(renderer_, &output.x, &output.y);
    for (std::size_t i = 0; i < frame.draws.size(); ++i) {
        const render::Draw& d = frame.draws[i];
        if (i == unclipped) SDL_RenderSetClipRect(renderer_, nullptr);
        if (d.picture < 0 || static_cast<size_t>(d.picture) >= atlas.size()) continue;
        const render::Picture& p = atlas.picture(d.picture);
        if (p.page < 0 || static_cast<size_t>(p.page) >= pages_.size() || d.alpha <= 0) continue;
        SDL_Texture* t = pages_[static_cast<size_t>(p.page)];
        if (!t) continue;
        const float sx = std::fabs(d.sx), sy = std::fabs(d.sy);
        if (sx == 0 || sy == 0) continue;
        // A mirrored picture keeps its anchor where the draw puts it.
        const float ax = (d.sx < 0 ? p.width - p.anchor_x : p.anchor_x) * sx;
        const float ay = (d.sy < 0 ? p.height - p.anchor_y : p.anchor_y) * sy;
        SDL_Rect src{p.x, p.y, p.w, p.h};
        SDL_FRect dst{ox + (d.x - ax) * k, oy + (d.y - ay) * k, p.width * sx * k, p.height * sy * k};
        SDL_FPoint centre{ax * k, ay * k};
        const int flip = (d.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (d.sy < 0 ? SDL_FLIP_VERTICAL : 0);
        if (!clip_to_output(src, dst, centre, -d.rotation, flip, output)) continue;
        const float alpha = std::clamp(d.alpha, 0.0f, 1.0f);
        if (premultiplied_) {  // the colour carries the alpha too
            auto mod = [&](std::uint8_t c) { return static_cast<Uint8>(std::lround(c * alpha)); };
            SDL_SetTextureColorMod(t, mod(d.r), mod(d.g), mod(d.b));
        } else {
            SDL_SetTextureColorMod(t, d.r, d.g, d.b);
        }
        SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(alpha * 255)));
        SDL_SetTextureBlendMode(t, d.blend == render::Blend::add ? add_ : over_);
        SDL_RenderCopyExF(renderer_, t, &src, &dst, -d.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

bool render_to_image(const render::FrameList& frame, const render::Atlas& atlas, int width, int height,
                     render::Image& out, std::string& error, std::size_t unclipped) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        error = std::string("cannot draw off screen: ") + SDL_GetError();
        if (surface) SDL_FreeSurface(surface);
        return false;
    }
    bool ok = false;
    {
        SdlFrame drawer;
        if (drawer.upload(renderer, const_cast<render::Atlas&>(atlas), error)) {
            drawer.draw(frame, atlas, letterbox(width, height), unclipped);
            SDL_RenderPresent(renderer);
            out.resize(width, height);
            SDL_LockSurface(surface);
            for (int y = 0; y < height; ++y) {
                const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
                std::memcpy(out.row(y), row, static_cast<size_t>(width) * 4);
                for (int x = 0; x < width; ++x) out.row(y)[x] |= 0xFF000000u;  // the frame is opaque
            }
            SDL_UnlockSurface(surface);
            ok = true;
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace frontend
