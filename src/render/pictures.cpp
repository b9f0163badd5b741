#include "render/pictures.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "render/art.h"

namespace render {

namespace {

unsigned painting_threads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

Painted label(const char* text) {
    const double s = 2, w = 420, h = 110;
    Image im(static_cast<int>(w * s), static_cast<int>(h * s));
    Canvas c(im, s);
    paint_text(c, text, w / 2, h / 2, 70, rgb(255, 236, 200), rgb(20, 12, 24));
    return {std::move(im), w, h, w / 2, h / 2, Atlas::Edge::clear};
}

// What the window says when a save fails, by the reason's key: in the
// letters that the stroked font draws.
struct NoticeText {
    const char* key;
    const char* reason;
};
constexpr NoticeText kNotices[] = {
    {"disk-full", "NO DISK SPACE"},  {"quota", "DISK QUOTA USED UP"}, {"read-only", "DISK READ ONLY"},
    {"permission", "NO PERMISSION"}, {"disk-error", "DISK ERROR"},    {"other", ""},
};

Painted notice(const char* reason) {
    const double s = 2, w = 520, h = 130;
    Image im(static_cast<int>(w * s), static_cast<int>(h * s));
    Canvas c(im, s);
    c.rect(0, 0, w, h, rgb(20, 12, 24, 0.75));
    const Colour ink = rgb(255, 236, 200), outline = rgb(20, 12, 24);
    paint_text(c, "CANNOT SAVE", w / 2, 30, 34, rgb(255, 150, 120), outline);
    if (*reason) paint_text(c, reason, w / 2, 70, 24, ink, outline);
    paint_text(c, "THE LAST SAVE IS KEPT", w / 2, 106, 18, ink, outline);
    return {std::move(im), w, h, w / 2, 0, Atlas::Edge::clear};
}

}  // namespace

PictureId Pictures::notice_label(std::string_view key) const {
    for (size_t i = 0; i < std::size(kNotices) && i < notices_.size(); ++i)
        if (key == kNotices[i].key) return notices_[i];
    return key.empty() || notices_.empty() ? kNoPicture : notices_.back();
}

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
    std::vector<PaintJob> jobs;
    // Every frame of every sprite. Picture units are the sprite's pixels; the
    // anchor is its origin.
    const auto& table = rt::sprite_table();
    sprites_.assign(table.size(), {});
    silhouettes_.assign(table.size(), {});
    for (size_t i = 0; i < table.size(); ++i) {
        const rt::SpriteDef& d = table[i];
        const int frames = std::max(1, d.frames);
        sprites_[i].assign(static_cast<size_t>(frames), kNoPicture);
        silhouettes_[i].assign(static_cast<size_t>(frames), kNoPicture);
        const bool seen = !invisible_in_play(d.name);
        for (int f = 0; f < frames; ++f) {
            auto paint = [&d, f, scale, seen] {
                if (!seen) return Painted{};
                Frame fr = trim(paint_sprite_frame(d, f, scale));
                const double w = fr.image.width / scale, h = fr.image.height / scale;
                return Painted{std::move(fr.image), w, h, d.origin_x - fr.x / scale, d.origin_y - fr.y / scale};
            };
            jobs.push_back({paint, &sprites_[i][static_cast<size_t>(f)], &silhouettes_[i][static_cast<size_t>(f)],
                            seen ? static_cast<double>(d.width) * d.height : 0});
        }
    }
    shapes_.jobs(jobs);
    backdrops_.jobs(scale, jobs);
    jobs.push_back({[] { return label("PAUSED"); }, &paused_});
    notices_.assign(std::size(kNotices), kNoPicture);
    for (size_t i = 0; i < std::size(kNotices); ++i)
        jobs.push_back({[i] { return notice(kNotices[i].reason); }, &notices_[i]});
    paint_into(atlas_, jobs, threads);
    atlas_.pack();
}

}  // namespace render
