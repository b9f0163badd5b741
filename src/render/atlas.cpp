/*
 * Collects painted pictures, lays them out on shared texture pages in batches and keeps their
 * padded pixels until a front end has taken them. An id is reserved first, put queues its image,
 * and pack gives it a place and turns the image into a tile. Picture records and the tile index
 * are both looked up by id, so they grow together; tiles keep their pack order and stay listed
 * after their pixels are freed. The free functions paint jobs in parallel, derive silhouettes and
 * convert premultiplied pixels to straight alpha.
 */
#include "render/atlas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>
#include <thread>
#include <utility>

namespace render {

namespace {

// A picture's pixels inside its margin: clear, its edge repeated, or its other side.
Image tile_of(const Image& src, Atlas::Edge edge) {
    // Expects a non-empty image: the clamp below needs at least one row, and the side margins read
    // edge columns.
    constexpr int pad = Atlas::kPad;
    Image out(src.width + 2 * pad, src.height + 2 * pad);
    for (int y = -pad; y < src.height + pad; ++y) {
        const int sy = std::clamp(y, 0, src.height - 1);
        // A clear picture's margin rows are left as the new image made them; the other edges
        // repeat the nearest row here, so wrap_x wraps only sideways.
        if (y != sy && edge == Atlas::Edge::clear) continue;
        std::uint32_t* row = out.row(y + pad) + pad;
        const std::uint32_t* from = src.row(sy);
        std::copy(from, from + src.width, row);
        if (edge == Atlas::Edge::clear) continue;
        const bool wrap = edge == Atlas::Edge::wrap_x;
        for (int k = 1; k <= pad; ++k) {
            // With a width of 10, wrap puts column 9 left of the picture and column 0 right of it,
            // so neighbouring copies filter without a seam.
            row[-k] = from[wrap ? src.width - k : 0];
            row[src.width - 1 + k] = from[wrap ? k - 1 : src.width - 1];
        }
    }
    return out;
}

}  // namespace

// The id is the index into both vectors, which must therefore grow together.
PictureId Atlas::reserve() {
    pictures_.emplace_back();
    tile_index_.push_back(-1);
    return static_cast<PictureId>(pictures_.size() - 1);
}

PictureId Atlas::add(Image image, double width, double height, double anchor_x, double anchor_y, Edge edge) {
    const PictureId id = reserve();
    put(id, std::move(image), width, height, anchor_x, anchor_y, edge);
    return id;
}

void Atlas::put(PictureId id, Image image, double width, double height, double anchor_x, double anchor_y, Edge edge) {
    Picture& p = pictures_[static_cast<size_t>(id)];
    p.w = image.width, p.h = image.height;
    p.width = static_cast<float>(width), p.height = static_cast<float>(height);
    p.anchor_x = static_cast<float>(anchor_x), p.anchor_y = static_cast<float>(anchor_y);
    // Back to unplaced until the next pack, which leaves it at -1 for an empty image.
    p.page = -1;
    p.painted = true;
    pending_.push_back({id, std::move(image), edge});
}

void Atlas::pack(int page_size) {
    // Shelves: the tallest pictures of the batch first, each on the lowest
    // shelf so far that takes it, else on a new shelf below the last one of a
    // page, else on a new page.
    std::vector<size_t> order(pending_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so pictures of equal height keep the order they were put in and the layout is
    // repeatable.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pending_[a].image.height > pending_[b].image.height; });
    // A new shared page is as tall as the rest of the batch needs on shelves
    // of its own (a power of two, at most page_size), so that the last page
    // holds no large empty texture.
    const auto new_page_height = [&](size_t from) {
        // Starting with a full shelf makes the first picture open one. With page_size 2048, a
        // hundred 98 by 98 pictures take 100 by 100 each, 20 to a shelf: five shelves, 500 rows,
        // so the page gets 512.
        int fill = 0, shelf_h = 0, shelf_x = page_size;
        for (size_t k = from; k < order.size() && fill + shelf_h < page_size; ++k) {
            const Image& im = pending_[order[k]].image;
            const int w = im.width + 2 * kPad, h = im.height + 2 * kPad;
            if (im.empty() || w > page_size || h > page_size) continue;
            if (shelf_x + w > page_size) fill += shelf_h, shelf_h = h, shelf_x = 0;
            shelf_x += w;
        }
        int height = kSmallestPage;
        while (height < fill + shelf_h && height < page_size) height *= 2;
        return std::min(height, page_size);
    };
    for (size_t n = 0; n < order.size(); ++n) {
        const size_t i = order[n];
        Pending& pend = pending_[i];
        Picture& p = pictures_[static_cast<size_t>(pend.id)];
        if (pend.image.empty() || p.w == 0 || p.h == 0) continue;
        const int w = p.w + 2 * kPad, h = p.h + 2 * kPad;
        int page = -1, x = 0, y = 0;
        if (w > page_size || h > page_size) {
            pages_.push_back({w, h});  // a page of its own
            // The -1 keeps later pictures from opening shelves on this page.
            page_fill_.push_back(-1);
            page = static_cast<int>(pages_.size() - 1);
        } else {
            Shelf* best = nullptr;
            for (Shelf& s : shelves_)
                if (page_fill_[static_cast<size_t>(s.page)] >= 0 && s.height >= h && s.x + w <= page_size &&
                    (!best || s.height < best->height))
                    best = &s;
            for (size_t pg = 0; pg < pages_.size() && !best; ++pg) {
                int& fill = page_fill_[pg];
                // Tested against the page's own height, since a shared page may be shorter than
                // page_size.
                if (fill < 0 || pages_[pg].width != page_size || fill + h > pages_[pg].height) continue;
                shelves_.push_back({static_cast<int>(pg), fill, h, 0});
                fill += h;
                // Taken only after push_back, which may move the shelves in memory.
                best = &shelves_.back();
            }
            if (!best) {
                pages_.push_back({page_size, new_page_height(n)});
                page_fill_.push_back(h);
                shelves_.push_back({static_cast<int>(pages_.size() - 1), 0, h, 0});
                best = &shelves_.back();
            }
            page = best->page, x = best->x, y = best->y;
            best->x += w;
        }
        p.page = page;
        // The shelf position is the tile's corner; the picture's own pixels start one margin
        // further in.
        p.x = x + kPad, p.y = y + kPad;
        tile_index_[static_cast<size_t>(pend.id)] = static_cast<int>(tiles_.size());
        tiles_.push_back({pend.id, tile_of(pend.image, pend.edge)});
        pend.image = Image{};  // its tile holds the pixels now
    }
    pending_.clear();
}

const Image& Atlas::tile(PictureId id) const {
    static const Image none;
    // A negative or unknown id gets the shared empty image, just like one without a tile.
    const int i = id >= 0 && static_cast<size_t>(id) < tile_index_.size() ? tile_index_[static_cast<size_t>(id)] : -1;
    return i < 0 ? none : tiles_[static_cast<size_t>(i)].image;
}

void Atlas::release_pixels() {
    for (Tile& t : tiles_) t.image = Image{};
}

void Atlas::release_tile(size_t index) {
    // Only the pixels go: erasing the entry would shift the indices held in tile_index_.
    if (index < tiles_.size()) tiles_[index].image = Image{};
}

Image Atlas::page_image(size_t page) const {
    Image out(pages_[page].width, pages_[page].height);
    for (const Tile& t : tiles_) {
        const Picture& p = picture(t.id);
        // An unplaced picture's -1 becomes the largest size_t here and matches no page. Areas of
        // released tiles stay blank.
        if (static_cast<size_t>(p.page) != page || t.image.empty()) continue;
        for (int y = 0; y < t.image.height; ++y)
            std::copy(t.image.row(y), t.image.row(y) + t.image.width, out.row(p.y - kPad + y) + (p.x - kPad));
    }
    return out;
}

size_t Atlas::bytes() const {
    size_t n = 0;
    // Pack moves a picture from the queue to a tile and empties the queued image, so nothing is
    // counted twice; tiles include their margins.
    for (const Tile& t : tiles_) n += t.image.pixels.size() * sizeof(std::uint32_t);
    for (const Pending& p : pending_) n += p.image.pixels.size() * sizeof(std::uint32_t);
    return n;
}

Image silhouette_of(const Image& im) {
    Image out((im.width + 1) / 2, (im.height + 1) / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // Samples beyond an odd edge count as zero: an opaque picture 5 wide gives 3 columns,
            // the last with alpha (255 + 255) / 4 = 127.
            int sum = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = 2 * x + dx, sy = 2 * y + dy;
                    if (sx < im.width && sy < im.height) sum += alpha(im.at(sx, sy));
                }
            const int a = sum / 4;
            // White premultiplied by its alpha has that alpha in all four channels.
            out.row(y)[x] = pack(a, a, a, a);
        }
    return out;
}

void paint_into(Atlas& atlas, const std::vector<const PaintJob*>& jobs, unsigned threads) {
    std::vector<Painted> done(jobs.size());
    std::vector<Image> white(jobs.size());
    std::vector<size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return jobs[a]->cost > jobs[b]->cost; });
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic counter hands each index to one thread, and each job writes only its own
        // elements of done and white, so no lock is needed.
        for (size_t n = next++; n < jobs.size(); n = next++) {
            const size_t j = order[n];
            done[j] = jobs[j]->paint();
            if (jobs[j]->silhouette && !done[j].image.empty()) white[j] = silhouette_of(done[j].image);
        }
    };
    std::vector<std::thread> pool;
    // The calling thread is one of the helpers: 8 threads for 3 jobs start just two more. A count
    // of 0 still leaves the caller working.
    const size_t helpers = std::min<size_t>(std::max(1u, threads), jobs.size());
    for (size_t t = 1; t < helpers; ++t) pool.emplace_back(work);
    work();
    // Every result must be finished before the loop below reads it.
    for (std::thread& t : pool) t.join();
    // Only this thread touches the atlas, and job order keeps the queue independent of which
    // painter finished first.
    for (size_t j = 0; j < jobs.size(); ++j) {
        Painted& p = done[j];
        // The silhouette takes the full picture's size in units, so it covers the same area with
        // half the pixels.
        if (jobs[j]->silhouette)
            atlas.put(*jobs[j]->silhouette, std::move(white[j]), p.width, p.height, p.anchor_x, p.anchor_y);
        atlas.put(*jobs[j]->slot, std::move(p.image), p.width, p.height, p.anchor_x, p.anchor_y, p.edge);
    }
}

std::vector<std::uint8_t> straight_rgba(const Image& page) {
    // c * 255 / a by a table of reciprocals, in 16-bit fixed point.
    static const std::array<std::uint32_t, 256> inverse = [] {
        std::array<std::uint32_t, 256> t{};
        for (int a = 1; a < 256; ++a) t[static_cast<size_t>(a)] = static_cast<std::uint32_t>((255u << 16) / a);
        return t;
    }();
    const int w = page.width, h = page.height;
    std::vector<std::uint8_t> out(page.pixels.size() * 4);
    for (size_t i = 0; i < page.pixels.size(); ++i) {
        const std::uint32_t p = page.pixels[i];
        if (!p) continue;
        const std::uint32_t a = p >> 24, k = inverse[a];
        // Adding 32768 rounds to nearest: c = 64 with a = 128 has k = 130560 and gives 128. The
        // largest product, 255 * (255 << 16), still fits 32 bits, and min caps a colour above its
        // alpha.
        auto un = [&](std::uint32_t c) { return static_cast<std::uint8_t>(std::min(255u, (c * k + 32768) >> 16)); };
        out[i * 4] = un(p & 255u), out[i * 4 + 1] = un(p >> 8 & 255u), out[i * 4 + 2] = un(p >> 16 & 255u);
        out[i * 4 + 3] = static_cast<std::uint8_t>(a);
    }
    // A clear pixel next to a coloured one takes its colour (still clear), so
    // that a bilinear filter does not draw a dark fringe around pictures.
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = page.row(y);
        for (int x = 0; x < w; ++x) {
            // Tests the source page and not the output, so colour spreads by one pixel only.
            if (row[x]) continue;
            const std::uint32_t* n = nullptr;
            if (x > 0 && row[x - 1])
                n = row + x - 1;
            else if (x + 1 < w && row[x + 1])
                n = row + x + 1;
            else if (y > 0 && row[x - w])
                n = row + x - w;
            else if (y + 1 < h && row[x + w])
                n = row + x + w;
            if (!n) continue;
            const size_t i = (static_cast<size_t>(y) * w + x) * 4, j = static_cast<size_t>(n - page.pixels.data()) * 4;
            // The alpha byte is left at 0, so the pixel stays invisible.
            out[i] = out[j], out[i + 1] = out[j + 1], out[i + 2] = out[j + 2];
        }
    }
    return out;
}

}  // namespace render
