// Pictures packed into a few large RGBA pages, the way a GPU front end wants
// them: every picture is painted once, added here, and the pages are uploaded
// as textures. A browser build uploads the same pages. Pixels are premultiplied
// RGBA bytes (R, G, B, A in memory); straight_rgba gives them with plain alpha.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "render/image.h"

namespace render {

using PictureId = std::int32_t;
inline constexpr PictureId kNoPicture = -1;

// Where a picture lies in the pages and how it is placed.
struct Picture {
    int page = -1;                   // -1: a blank picture, nothing to draw
    int x = 0, y = 0, w = 0, h = 0;  // its pixels in the page
    // Its size in picture units (w / pixels per unit), and the anchor: the point,
    // in units from its top-left corner, that a draw's position puts on the screen.
    float width = 0, height = 0;
    float anchor_x = 0, anchor_y = 0;
};

class Atlas {
public:
    // What lies just outside a picture's pixels in its page, for a GPU's
    // bilinear filter: nothing, its own edge repeated (stretched pictures), or
    // its other side (pictures that tile across).
    enum class Edge { clear, clamp, wrap_x };
    // Adds a picture that covers width by height units (usually its pixels over
    // the scale it was painted at); an empty image gives a blank picture. Pages
    // are laid out by pack().
    PictureId add(Image image, double width, double height, double anchor_x, double anchor_y, Edge edge = Edge::clear);
    // Packs every added picture into pages of page_size (larger for a larger picture).
    void pack(int page_size = 2048);
    const std::vector<Image>& pages() const { return pages_; }
    const Picture& picture(PictureId id) const { return pictures_[static_cast<size_t>(id)]; }
    size_t size() const { return pictures_.size(); }
    // Frees the pages once a front end holds them as textures (one, or all).
    void release_page(size_t page) { pages_[page].pixels = {}; }
    void release_pages() { pages_ = {}; }
    size_t bytes() const;

private:
    struct Pending {
        Image image;
        Edge edge;
    };
    std::vector<Picture> pictures_;
    std::vector<Pending> pending_;
    std::vector<Image> pages_;
};

// A picture still to be painted: the painter, and the slot that receives its id.
struct Painted {
    Image image;
    double width = 0, height = 0;  // units
    double anchor_x = 0, anchor_y = 0;
    Atlas::Edge edge = Atlas::Edge::clear;
};
struct PaintJob {
    std::function<Painted()> paint;
    PictureId* slot;
    // Also a white silhouette of the picture at half its resolution (for a
    // hit flash), into this slot.
    PictureId* silhouette = nullptr;
    double cost = 0;  // a guess of the work (pixels), so that big jobs start first
};
// Runs the painters on up to `threads` threads (they must be independent) and
// adds their pictures to the atlas in the order of the jobs.
void paint_into(Atlas& atlas, const std::vector<PaintJob>& jobs, unsigned threads);

// A page's pixels with straight (not premultiplied) alpha, R, G, B, A bytes.
std::vector<std::uint8_t> straight_rgba(const Image& page);

}  // namespace render
