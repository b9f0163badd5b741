#include "render/atlas.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <numeric>
#include <thread>
#include <utility>

namespace render {

namespace {
constexpr int kPad = 1;  // pixels around every picture in its page
}

PictureId Atlas::add(Image image, double width, double height, double anchor_x, double anchor_y, Edge edge) {
    Picture p;
    p.w = image.width, p.h = image.height;
    p.width = static_cast<float>(width), p.height = static_cast<float>(height);
    p.anchor_x = static_cast<float>(anchor_x), p.anchor_y = static_cast<float>(anchor_y);
    pictures_.push_back(p);
    pending_.push_back({std::move(image), edge});
    return static_cast<PictureId>(pictures_.size() - 1);
}

void Atlas::pack(int page_size) {
    // Shelves: the tallest pictures first, left to right, a new shelf below when a
    // row is full and a new page when the page is.
    std::vector<size_t> order(pending_.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pending_[a].image.height > pending_[b].image.height; });
    struct Cursor {
        int x = 0, y = 0, shelf = 0;
    };
    std::vector<Cursor> cursors;  // one per shared page
    const size_t first_page = pages_.size();
    for (size_t i : order) {
        Pending& pend = pending_[i];
        Picture& p = pictures_[i];
        if (pend.image.empty() || p.w == 0 || p.h == 0) continue;
        const int w = p.w + 2 * kPad, h = p.h + 2 * kPad;
        int page = -1;
        if (w > page_size || h > page_size) {
            pages_.emplace_back(w, h);  // a page of its own
            cursors.push_back({w, h, h});
            page = static_cast<int>(pages_.size() - 1);
            p.x = kPad, p.y = kPad;
        } else {
            for (size_t c = 0; c < cursors.size() && page < 0; ++c) {
                Cursor& cur = cursors[c];
                if (pages_[first_page + c].width != page_size) continue;
                if (cur.x + w > page_size) cur.x = 0, cur.y += cur.shelf, cur.shelf = 0;
                if (cur.y + h > page_size) continue;
                page = static_cast<int>(first_page + c);
                p.x = cur.x + kPad, p.y = cur.y + kPad;
                cur.x += w, cur.shelf = std::max(cur.shelf, h);
            }
            if (page < 0) {
                pages_.emplace_back(page_size, page_size);
                cursors.push_back({w, 0, h});
                page = static_cast<int>(pages_.size() - 1);
                p.x = kPad, p.y = kPad;
            }
        }
        p.page = page;
        Image& dst = pages_[static_cast<size_t>(page)];
        const Image& src = pend.image;
        for (int y = -kPad; y < src.height + kPad; ++y) {
            const int sy = std::clamp(y, 0, src.height - 1);
            if (y != sy && pend.edge == Edge::clear) continue;
            std::uint32_t* row = dst.row(p.y + y) + p.x;
            const std::uint32_t* from = src.row(sy);
            std::copy(from, from + src.width, row);
            if (pend.edge == Edge::clear) continue;
            const bool wrap = pend.edge == Edge::wrap_x;
            for (int k = 1; k <= kPad; ++k) {
                row[-k] = from[wrap ? src.width - k : 0];
                row[src.width - 1 + k] = from[wrap ? k - 1 : src.width - 1];
            }
        }
        pend.image = Image{};
    }
    pending_.clear();
    // Shared pages end below their last shelf.
    for (size_t c = 0; c < cursors.size(); ++c) {
        Image& page = pages_[first_page + c];
        const int used = std::min(page.height, cursors[c].y + cursors[c].shelf);
        if (page.width == page_size && used < page.height) {
            page.height = used;
            page.pixels.resize(static_cast<size_t>(page.width) * static_cast<size_t>(used));
        }
    }
}

size_t Atlas::bytes() const {
    size_t n = 0;
    for (const Image& page : pages_) n += page.pixels.size() * sizeof(std::uint32_t);
    return n;
}

namespace {
// A picture in white at half its resolution, with the picture's own coverage.
Image silhouette_of(const Image& im) {
    Image out((im.width + 1) / 2, (im.height + 1) / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sum = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = 2 * x + dx, sy = 2 * y + dy;
                    if (sx < im.width && sy < im.height) sum += alpha(im.at(sx, sy));
                }
            const int a = sum / 4;
            out.row(y)[x] = pack(a, a, a, a);
        }
    return out;
}
}  // namespace

void paint_into(Atlas& atlas, const std::vector<PaintJob>& jobs, unsigned threads) {
    std::vector<Painted> done(jobs.size());
    std::vector<Image> white(jobs.size());
    std::vector<size_t> order(jobs.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return jobs[a].cost > jobs[b].cost; });
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t n = next++; n < jobs.size(); n = next++) {
            const size_t j = order[n];
            done[j] = jobs[j].paint();
            if (jobs[j].silhouette && !done[j].image.empty()) white[j] = silhouette_of(done[j].image);
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < std::max(1u, threads); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    for (size_t j = 0; j < jobs.size(); ++j) {
        Painted& p = done[j];
        if (jobs[j].silhouette)
            *jobs[j].silhouette = atlas.add(std::move(white[j]), p.width, p.height, p.anchor_x, p.anchor_y);
        *jobs[j].slot = atlas.add(std::move(p.image), p.width, p.height, p.anchor_x, p.anchor_y, p.edge);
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
        auto un = [&](std::uint32_t c) { return static_cast<std::uint8_t>(std::min(255u, (c * k + 32768) >> 16)); };
        out[i * 4] = un(p & 255u), out[i * 4 + 1] = un(p >> 8 & 255u), out[i * 4 + 2] = un(p >> 16 & 255u);
        out[i * 4 + 3] = static_cast<std::uint8_t>(a);
    }
    // A clear pixel next to a coloured one takes its colour (still clear), so
    // that a bilinear filter does not draw a dark fringe around pictures.
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* row = page.row(y);
        for (int x = 0; x < w; ++x) {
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
            out[i] = out[j], out[i + 1] = out[j + 1], out[i + 2] = out[j + 2];
        }
    }
    return out;
}

}  // namespace render
