/*
 * Turns a sprite's name and frame number into pixels. paint_sprite_frame makes an image of the
 * scaled size, wraps it in a canvas and hands it to paint_frame, which looks the painter up by
 * name; trim then cuts such an image to its visible box. The lookup has three outcomes: a row with
 * a painter draws, a row without one leaves the frame blank, and a missing row gets the round
 * creature of paint_fallback. unseen_sprites supplies blank rows.
 */
#include "assets/art.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "assets/painters.h"

namespace assets {

namespace {
constexpr double kPi = std::numbers::pi;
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

// A name with no row at all gives false, because paint_frame still draws the round creature for
// it.
bool invisible_in_play(std::string_view name) {
    const PainterRow* row = find_painter(name);
    return row && !row->paint;
}

// Anything the families do not know: a small round creature with a face,
// its colour taken from the name, bobbing with its frames.
void paint_fallback(Canvas& c, const rt::SpriteDef& d, int frame) {
    const double w = d.width, h = d.height;
    // Seeded from the name alone, so each frame of a sprite draws the same colour; a seed that
    // took in the frame would make it flicker.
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
    // Rounded up so that a part pixel at the edge keeps its place, and never below 1: a width of
    // 33 at scale 0.5 is 16.5 and gives 17.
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
    // x1 is still -1 when no pixel was set, so there is no box to cut and the blank frame goes
    // back with an empty image.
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

}  // namespace assets
