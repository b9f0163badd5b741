#include "render/atlas.h"

#include <algorithm>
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
            const bool inside_y = y == sy;
            if (!inside_y && pend.edge == Edge::clear) continue;
            std::uint32_t* row = dst.row(p.y + y);
            for (int x = -kPad; x < src.width + kPad; ++x) {
                int sx = x;
                if (x < 0 || x >= src.width) {
                    if (pend.edge == Edge::clear) continue;
                    sx = pend.edge == Edge::wrap_x ? (x + src.width) % src.width : std::clamp(x, 0, src.width - 1);
                }
                row[p.x + x] = src.at(sx, sy);
            }
        }
        pend.image = Image{};
    }
    pending_.clear();
}

size_t Atlas::bytes() const {
    size_t n = 0;
    for (const Image& page : pages_) n += page.pixels.size() * sizeof(std::uint32_t);
    return n;
}

void paint_into(Atlas& atlas, const std::vector<PaintJob>& jobs, unsigned threads) {
    std::vector<Painted> done(jobs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t j = next++; j < jobs.size(); j = next++) done[j] = jobs[j].paint();
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < std::max(1u, threads); ++t) pool.emplace_back(work);
    work();
    for (std::thread& t : pool) t.join();
    for (size_t j = 0; j < jobs.size(); ++j) {
        Painted& p = done[j];
        *jobs[j].slot = atlas.add(std::move(p.image), p.width, p.height, p.anchor_x, p.anchor_y, p.edge);
    }
}

std::vector<std::uint8_t> straight_rgba(const Image& page) {
    std::vector<std::uint8_t> out(page.pixels.size() * 4);
    for (size_t i = 0; i < page.pixels.size(); ++i) {
        const std::uint32_t p = page.pixels[i];
        const int a = alpha(p);
        auto un = [&](int c) { return static_cast<std::uint8_t>(a ? std::min(255, (c * 255 + a / 2) / a) : 0); };
        out[i * 4] = un(red(p)), out[i * 4 + 1] = un(green(p)), out[i * 4 + 2] = un(blue(p));
        out[i * 4 + 3] = static_cast<std::uint8_t>(a);
    }
    // A clear pixel next to a coloured one takes its colour (still clear), so
    // that a bilinear filter does not draw a dark fringe around pictures.
    const int w = page.width, h = page.height;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (static_cast<size_t>(y) * w + x) * 4;
            if (out[i + 3]) continue;
            for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h || !alpha(page.at(nx, ny))) continue;
                const size_t j = (static_cast<size_t>(ny) * w + nx) * 4;
                out[i] = out[j], out[i + 1] = out[j + 1], out[i + 2] = out[j + 2];
                break;
            }
        }
    return out;
}

}  // namespace render
