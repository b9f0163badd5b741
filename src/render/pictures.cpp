#include "render/pictures.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "render/art.h"

namespace render {

namespace {

unsigned painting_threads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

// A frame in white, at half its resolution (a flash lasts two frames), with the
// frame's own coverage.
Image silhouette_of(const Image& im) {
    Image out((im.width + 1) / 2, (im.height + 1) / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int sum = 0, n = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = 2 * x + dx, sy = 2 * y + dy;
                    if (sx < im.width && sy < im.height) sum += alpha(im.at(sx, sy)), ++n;
                }
            const int a = n ? sum / 4 : 0;
            out.row(y)[x] = pack(a, a, a, a);
        }
    return out;
}

Painted label(const char* text) {
    const double s = 2, w = 420, h = 110;
    Image im(static_cast<int>(w * s), static_cast<int>(h * s));
    Canvas c(im, s);
    paint_text(c, text, w / 2, h / 2, 70, rgb(255, 236, 200), rgb(20, 12, 24));
    return {std::move(im), w, h, w / 2, h / 2, Atlas::Edge::clear};
}

}  // namespace

PictureId Pictures::lookup(const std::vector<std::vector<PictureId>>& table, rt::SpriteId sprite, int frame) {
    if (sprite < 0 || static_cast<size_t>(sprite) >= table.size()) return kNoPicture;
    const auto& frames = table[static_cast<size_t>(sprite)];
    if (frames.empty()) return kNoPicture;
    const int n = static_cast<int>(frames.size());
    return frames[static_cast<size_t>(((frame % n) + n) % n)];
}

void Pictures::paint(double scale) {
    scale_ = scale;
    atlas_ = Atlas{};
    const unsigned threads = painting_threads();
    {
        SpriteBank bank;
        bank.paint_all(scale);
        auto frames = bank.release();
        const auto& table = rt::sprite_table();
        sprites_.assign(frames.size(), {});
        silhouettes_.assign(frames.size(), {});
        for (size_t i = 0; i < frames.size(); ++i) {
            const rt::SpriteDef& d = table[i];
            for (Frame& f : frames[i]) {
                // Picture units are the sprite's pixels; the anchor is its origin.
                const double ax = d.origin_x - f.x / scale, ay = d.origin_y - f.y / scale;
                const double w = f.image.width / scale, h = f.image.height / scale;
                Image white = f.image.empty() ? Image{} : silhouette_of(f.image);
                sprites_[i].push_back(atlas_.add(std::move(f.image), w, h, ax, ay));
                silhouettes_[i].push_back(atlas_.add(std::move(white), w, h, ax, ay));
            }
        }
    }
    std::vector<PaintJob> jobs;
    shapes_.jobs(jobs);
    backdrops_.jobs(scale, jobs);
    jobs.push_back({[] { return label("PAUSED"); }, &paused_});
    paint_into(atlas_, jobs, threads);
    atlas_.pack();
}

}  // namespace render
