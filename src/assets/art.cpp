#include "assets/art.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>

#include "assets/painters.h"

namespace assets {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

std::vector<PainterRow> unseen_sprites() {
    // Strike boxes and missiles of pure reach, room markers, followers and the
    // camera target: objects that only collide.
    std::vector<PainterRow> rows;
    for (const char* name :
         {"chaosasars", "chaosasar2s", "chaosasar3s", "dayerasars", "enemyasars", "enemyasar3s", "hazards", "sachaps",
          "sarastos", "sador1s", "markers", "walls", "zooms", "test4s", "jadayere2s", "cydeadmasks"})
        rows.push_back({name, {}});
    return rows;
}

bool invisible_in_play(std::string_view name) {
    const PainterRow* row = find_painter(name);
    return row && !row->paint;
}

// Anything the families do not know: a small round creature with a face,
// its colour taken from the name, bobbing with its frames.
void paint_fallback(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double w = d.width, h = d.height;
    ArtRandom r(hash_name(d.name));
    const Colour body =
        rgb(static_cast<int>(r.range(60, 200)), static_cast<int>(r.range(40, 160)), static_cast<int>(r.range(60, 200)));
    const double ph = 2 * kPi * frame / std::max(1, d.frames);
    const double cx = w / 2, cy = h / 2 + std::sin(ph) * h * 0.04;
    const double rx = w * 0.42, ry = h * 0.42;
    c.ellipse(cx, cy, rx, ry, Fill(lighten(body, 0.3), cx, cy - ry, darken(body, 0.4), cx, cy + ry));
    const double e = std::min(rx, ry) * 0.18;
    c.circle(cx - rx * 0.35, cy - ry * 0.2, e, rgb(250, 250, 240));
    c.circle(cx + rx * 0.05, cy - ry * 0.2, e, rgb(250, 250, 240));
    c.circle(cx - rx * 0.38, cy - ry * 0.2, e * 0.5, rgb(20, 20, 30));
    c.circle(cx + rx * 0.02, cy - ry * 0.2, e * 0.5, rgb(20, 20, 30));
}

void paint_frame(Canvas& c, const rt::SpriteDef& def, int frame) {
    const PainterRow* row = find_painter(def.name);
    if (!row)
        paint_fallback(c, def, frame);
    else if (row->paint)
        row->paint(c, def, frame);
}

render::Image paint_sprite_frame(const rt::SpriteDef& def, int frame, double scale) {
    render::Image img(std::max(1, static_cast<int>(std::ceil(def.width * scale))),
                      std::max(1, static_cast<int>(std::ceil(def.height * scale))));
    Canvas c(img, scale);
    paint_frame(c, def, frame);
    return img;
}

Frame trim(render::Image image) {
    int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* row = image.row(y);
        for (int x = 0; x < image.width; ++x) {
            if (!row[x]) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    Frame f;
    if (x1 < 0) return f;
    if (x0 == 0 && y0 == 0 && x1 == image.width - 1 && y1 == image.height - 1) {
        f.image = std::move(image);
        return f;
    }
    f.image.resize(x1 - x0 + 1, y1 - y0 + 1);
    f.x = x0, f.y = y0;
    for (int y = y0; y <= y1; ++y) std::copy(image.row(y) + x0, image.row(y) + x1 + 1, f.image.row(y - y0));
    return f;
}

void SpriteBank::paint_all(double scale) {
    scale_ = scale;
    const auto& table = rt::sprite_table();
    sprites_.assign(table.size(), {});
    for (size_t i = 0; i < table.size(); ++i) sprites_[i].resize(static_cast<size_t>(std::max(1, table[i].frames)));
    // Frames are independent: paint them on every core, each thread taking the next frame.
    std::vector<std::pair<size_t, int>> jobs;
    for (size_t i = 0; i < table.size(); ++i)
        if (!invisible_in_play(table[i].name))
            for (int f = 0; f < std::max(1, table[i].frames); ++f) jobs.emplace_back(i, f);
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t j = next++; j < jobs.size(); j = next++) {
            const auto [i, f] = jobs[j];
            sprites_[i][static_cast<size_t>(f)] = trim(paint_sprite_frame(table[i], f, scale));
        }
    };
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < n; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
}

size_t SpriteBank::bytes() const {
    size_t n = 0;
    for (const auto& frames : sprites_)
        for (const Frame& f : frames) n += f.image.pixels.size() * sizeof(std::uint32_t);
    return n;
}

const Frame* SpriteBank::frame(rt::SpriteId sprite, int frame) const {
    if (sprite < 0 || static_cast<size_t>(sprite) >= sprites_.size()) return nullptr;
    const auto& frames = sprites_[static_cast<size_t>(sprite)];
    if (frames.empty()) return nullptr;
    const int n = static_cast<int>(frames.size());
    return &frames[static_cast<size_t>(((frame % n) + n) % n)];
}

}  // namespace assets
