// Pictures packed into a few large RGBA pages, the way a GPU front end wants
// them. A picture may be reserved first and painted later: pictures are
// painted when first needed, packed in batches into the free room of the pages
// so far, and a front end uploads each new picture into its page's texture and
// then lets go of its pixels. The browser build uploads the same pages.
// Pixels are premultiplied RGBA bytes (R, G, B, A in memory); straight_rgba
// gives them with plain alpha.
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
    int page = -1;                   // -1: a blank picture, nothing to draw (or not painted yet)
    int x = 0, y = 0, w = 0, h = 0;  // its pixels in the page
    // Its size in picture units (w / pixels per unit), and the anchor: the point,
    // in units from its top-left corner, that a draw's position puts on the screen.
    float width = 0, height = 0;
    float anchor_x = 0, anchor_y = 0;
    bool painted = false;  // false while only reserved
};

class Atlas {
public:
    // What lies just outside a picture's pixels in its page, for a GPU's
    // bilinear filter: nothing, its own edge repeated (stretched pictures), or
    // its other side (pictures that tile across).
    enum class Edge { clear, clamp, wrap_x };
    static constexpr int kPad = 1;            // pixels around every picture in its page
    static constexpr int kSmallestPage = 64;  // rows of the shortest shared page
    struct Page {
        int width = 0, height = 0;
    };
    // A picture's pixels with its margin of kPad on every side: they go to
    // (picture.x - kPad, picture.y - kPad) of its page.
    struct Tile {
        PictureId id = kNoPicture;
        Image image;
    };

    // A picture to be painted later: not drawn until put and packed.
    PictureId reserve();
    // Reserves and puts a picture that covers width by height units (usually
    // its pixels over the scale it was painted at); an empty image gives a
    // blank picture.
    PictureId add(Image image, double width, double height, double anchor_x, double anchor_y, Edge edge = Edge::clear);
    void put(PictureId id, Image image, double width, double height, double anchor_x, double anchor_y,
             Edge edge = Edge::clear);
    // Places every picture put since the last pack into the free room of the
    // shared pages, page_size wide (new pages when they are full, as tall as
    // the batch needs up to page_size; a page of its own for a larger picture).
    void pack(int page_size = 2048);

    const Picture& picture(PictureId id) const { return pictures_[static_cast<size_t>(id)]; }
    size_t size() const { return pictures_.size(); }
    const std::vector<Page>& pages() const { return pages_; }
    // The tiles of the packed pictures, in the order they were packed; a front
    // end uploads those after the ones it has. Released tiles keep their id.
    const std::vector<Tile>& tiles() const { return tiles_; }
    // A packed picture's tile (empty when released, blank or not packed).
    const Image& tile(PictureId id) const;
    // Frees the pixels of every tile so far, once a front end holds them as textures.
    void release_pixels();
    // Frees the pixels of tiles()[index] alone, once its texture holds them.
    void release_tile(size_t index);
    // A whole page assembled from the tiles that still have their pixels.
    Image page_image(size_t page) const;
    // The pixels the atlas holds.
    size_t bytes() const;

private:
    struct Pending {
        PictureId id;
        Image image;
        Edge edge;
    };
    struct Shelf {
        int page, y, height, x;
    };
    std::vector<Picture> pictures_;
    std::vector<Pending> pending_;
    std::vector<Page> pages_;
    std::vector<int> page_fill_;  // the first free row of each shared page (-1: a page of its own)
    std::vector<Shelf> shelves_;
    std::vector<Tile> tiles_;
    std::vector<int> tile_index_;  // by picture id; -1 for none
};

// A picture still to be painted: the painter, and the slots of its ids.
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
    // Jobs of one producer with the same group are painted together, when the
    // first of them is needed.
    int group = 0;
};
// Runs the painters on up to `threads` threads (they must be independent) and
// puts their pictures into the slots they reserved, in the order of the jobs;
// the caller packs them.
void paint_into(Atlas& atlas, const std::vector<const PaintJob*>& jobs, unsigned threads);

// A picture in white at half its resolution, with the picture's own coverage.
Image silhouette_of(const Image& im);

// A page's (or tile's) pixels with straight (not premultiplied) alpha, R, G, B, A bytes.
std::vector<std::uint8_t> straight_rgba(const Image& page);

}  // namespace render
