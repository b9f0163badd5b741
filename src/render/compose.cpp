#include "render/compose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "assets/art.h"
#include "runtime/world.h"

namespace render {

using namespace assets;

namespace {

// How the HUD's bars sit on any backdrop: a dark backing a little larger than
// the bar's rectangle and a thin light frame around it, in room units. The
// backing reaches half the gap between the two bars, so neither covers the other.
constexpr double kBackingX = 2.5, kBackingY = 1;
constexpr double kFrame = 1;
constexpr rt::Rgb kBacking{14, 10, 20};
constexpr double kBackingAlpha = 0.8;
constexpr rt::Rgb kFrameColour{214, 200, 172};
constexpr double kFrameAlpha = 0.85;
// The painter's bounds: frame pixels from the origin, and times a picture's size.
constexpr double kMaxPlace = 1e7;
constexpr double kMaxScale = 1e4;
// A held button shrinks a little about its middle and darkens.
constexpr double kPressedScale = 0.92;
constexpr int kPressedShade = 185;
// A hit creature's white silhouette over it.
constexpr double kFlashAlpha = 0.75;
constexpr double kEdgeMarkWidth = 16, kEdgeMarkHeight = 64;
constexpr std::uint8_t kHurtGreenBlue = 120;  // the hurt hero's flash: white warmed to red
constexpr rt::Rgb kFocusColour{255, 220, 140};
constexpr double kFocusRadius = 20;  // the buttons' own corners and the ring's margin

std::uint8_t u8(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

struct Builder {
    const Pictures& pictures;
    FrameList& out;
    rt::InstanceId hurt = 0;  // drawn lit up white-red
    double hurt_alpha = 0;

    void rect(double x0, double y0, double x1, double y1, rt::Rgb colour, double alpha, bool gui) {
        if (x1 < x0) std::swap(x0, x1);
        if (y1 < y0) std::swap(y0, y1);
        if (x1 - x0 <= 0 || y1 - y0 <= 0 || alpha <= 0) return;
        Draw d;
        d.picture = pictures.shapes().white;
        d.x = static_cast<float>(x0), d.y = static_cast<float>(y0);
        d.sx = static_cast<float>(x1 - x0), d.sy = static_cast<float>(y1 - y0);
        d.r = u8(colour.r), d.g = u8(colour.g), d.b = u8(colour.b);
        d.alpha = static_cast<float>(alpha);
        d.gui = gui;
        out.draws.push_back(d);
    }
    // An outline of width w inside the rectangle.
    void outline(double x0, double y0, double x1, double y1, double w, rt::Rgb colour, double alpha, bool gui) {
        rect(x0, y0, x1, y0 + w, colour, alpha, gui);
        rect(x0, y1 - w, x1, y1, colour, alpha, gui);
        rect(x0, y0 + w, x0 + w, y1 - w, colour, alpha, gui);
        rect(x1 - w, y0 + w, x1, y1 - w, colour, alpha, gui);
    }

    void sprite(const rt::DrawCommand& c, double k, double ox, double oy, bool gui, bool pressed) {
        const PictureId id = pictures.sprite(c.sprite, c.frame);
        if (id == kNoPicture || c.alpha <= 0 || c.xscale == 0 || c.yscale == 0) return;
        if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.xscale) || !std::isfinite(c.yscale) ||
            !std::isfinite(c.rotation))
            return;
        const Picture& pic = pictures.atlas().picture(id);
        if (pic.page < 0 && pic.painted) return;  // blank; one not painted yet is named for painting
        // Far-flung numbers stop where a float and the frame still hold them:
        // places and scales are bounded, a rotation is reduced to one turn.
        auto place = [](double v) { return static_cast<float>(std::clamp(v, -kMaxPlace, kMaxPlace)); };
        auto scale = [](double v) { return static_cast<float>(std::clamp(v, -kMaxScale, kMaxScale)); };
        Draw d;
        d.picture = id;
        d.x = place((c.x - ox) * k), d.y = place((c.y - oy) * k);
        d.sx = scale(c.xscale * k), d.sy = scale(c.yscale * k);
        d.rotation = static_cast<float>(std::fmod(c.rotation, 360.0));
        d.r = u8(c.tint.r), d.g = u8(c.tint.g), d.b = u8(c.tint.b);
        d.alpha = static_cast<float>(std::clamp(c.alpha, 0.0, 1.0));
        d.gui = gui;
        if (pressed) {
            // Scaled about the picture's middle rather than its anchor.
            const double mx = pic.width / 2.0 - pic.anchor_x, my = pic.height / 2.0 - pic.anchor_y;
            d.x += static_cast<float>(mx * d.sx * (1 - kPressedScale));
            d.y += static_cast<float>(my * d.sy * (1 - kPressedScale));
            d.sx *= static_cast<float>(kPressedScale), d.sy *= static_cast<float>(kPressedScale);
            d.r = u8(d.r * kPressedShade / 255), d.g = u8(d.g * kPressedShade / 255),
            d.b = u8(d.b * kPressedShade / 255);
        }
        out.draws.push_back(d);
        const bool hurt_now = hurt != 0 && c.instance == hurt && hurt_alpha > 0;
        if (c.flash || hurt_now) {
            const PictureId white = pictures.silhouette(c.sprite, c.frame);
            if (white == kNoPicture) return;
            d.picture = white;
            d.r = 255;
            d.g = d.b = hurt_now ? kHurtGreenBlue : 255;
            d.alpha *= static_cast<float>(hurt_now ? std::clamp(hurt_alpha, 0.0, 1.0) : kFlashAlpha);
            out.draws.push_back(d);
        }
    }

    // An outline of width w with rounded corners of radius r, centred on the
    // rectangle's edges: round-capped strokes along the sides and round the
    // corners, drawn opaque so that their overlaps do not show.
    void rounded_outline(double x0, double y0, double x1, double y1, double r, double w, rt::Rgb colour, bool gui) {
        constexpr int kCornerSteps = 5;
        r = std::clamp(r, 0.0, std::min(x1 - x0, y1 - y0) / 2);
        const double cx[] = {x1 - r, x1 - r, x0 + r, x0 + r}, cy[] = {y0 + r, y1 - r, y1 - r, y0 + r};
        std::vector<std::pair<double, double>> path;  // clockwise from the top right
        for (int corner = 0; corner < 4; ++corner)
            for (int i = 0; i <= kCornerSteps; ++i) {
                const double a = (corner + static_cast<double>(i) / kCornerSteps) * std::numbers::pi / 2;
                path.push_back({cx[corner] + r * std::sin(a), cy[corner] - r * std::cos(a)});
            }
        Particle p;
        p.shape = Particle::Shape::line, p.width = w;
        p.colour = rgb(colour.r, colour.g, colour.b);
        for (size_t i = 0; i < path.size(); ++i) {
            const auto& [ax, ay] = path[i];
            const auto& [bx, by] = path[(i + 1) % path.size()];
            p.x = ax, p.y = ay, p.x2 = bx, p.y2 = by;
            draw_particle(p, pictures.shapes(), 0, 0, 1, out);
            out.draws.back().gui = gui;
        }
    }

    void bar(const rt::DrawCommand& c, double k, double ox, double oy, bool gui) {
        const double x0 = (std::min(c.x, c.x2) - ox) * k, x1 = (std::max(c.x, c.x2) - ox) * k;
        const double y0 = (std::min(c.y, c.y2) - oy) * k, y1 = (std::max(c.y, c.y2) - oy) * k;
        const double bx = kBackingX * k, by = kBackingY * k;
        rect(x0 - bx, y0 - by, x1 + bx, y1 + by, kBacking, kBackingAlpha, gui);
        outline(x0 - bx - kFrame * k, y0 - by - kFrame * k, x1 + bx + kFrame * k, y1 + by + kFrame * k, kFrame * k,
                kFrameColour, kFrameAlpha, gui);
        rect(x0, y0, x1, y1, c.back, 1, gui);
        const double t = std::clamp(c.progress, 0.0, 1.0);
        if (t > 0) rect(x0, y0, x0 + (x1 - x0) * t, y1, c.tint, 1, gui);
    }

    void effect(const rt::DrawCommand& c, double k, double ox, double oy, std::vector<Particle>& scratch) {
        const std::uint64_t seed = static_cast<std::uint64_t>(std::llround(c.x * 7.0 + c.y * 131.0)) * 2654435761ull +
                                   static_cast<std::uint64_t>(c.effect) * 97 +
                                   static_cast<std::uint64_t>(c.effect_size);
        scratch.clear();
        effect_particles(c.effect, c.effect_size, c.progress, c.tint, seed, scratch);
        for (const Particle& p : scratch) draw_particle(p, pictures.shapes(), (c.x - ox) * k, (c.y - oy) * k, k, out);
    }
};

}  // namespace

Scene scene_of(const rt::World& world) {
    Scene s;
    s.room = world.room().name;
    s.width = world.room().width;
    s.height = world.room().height;
    // The room's definition says how it looks.
    if (const rt::RoomDef* room = world.registry().find_room(s.room)) {
        s.backdrop = room->backdrop;
        s.landscape = room->backdrop == "landscape";
        s.ground_y = room->ground_y;
        for (int p = 0; p < kPalettes; ++p)
            if (room->palette == kPaletteNames[static_cast<size_t>(p)]) s.palette = p;
    }
    return s;
}

std::string notice_to_show(const rt::World& world) {
    const rt::Outbox& box = world.outbox();
    if (box.notice_serial() == 0 || world.steps() > box.notice().step + kNoticeSteps) return {};
    return box.notice().key;
}

void compose(const rt::DrawList& list, const Scene& scene, const Overlay& overlay, const Pictures& pictures,
             FrameList& out) {
    out.clear();
    // A shake moves the drawn room, backdrop and all, never the GUI.
    const double view_x = list.view_x - overlay.shake_x, view_y = list.view_y - overlay.shake_y;
    pictures.backdrops().draw(scene, view_x, view_y, list.view_w, pictures.shapes(), out);
    Builder b{pictures, out, overlay.hurt, overlay.hurt_alpha};
    const double k_room = kScreenWidth / list.view_w;
    const double k_gui = kScreenWidth / list.gui_w;
    const rt::SpriteId pool = scene.landscape ? rt::find_sprite(kPoolSprite) : rt::kNoSprite;
    thread_local std::vector<Particle> scratch;
    for (const rt::DrawCommand& c : list.commands) {
        const bool gui = c.layer == rt::DrawLayer::gui;
        const double k = gui ? k_gui : k_room, ox = gui ? 0 : view_x, oy = gui ? 0 : view_y;
        switch (c.type) {
            case rt::DrawCommand::Type::sprite: {
                const bool held = c.pressed || (c.instance && std::find(overlay.held.begin(), overlay.held.end(),
                                                                        c.instance) != overlay.held.end());
                if (!gui && c.sprite == pool && pool != rt::kNoSprite) {
                    rt::DrawCommand on_ground = c;
                    on_ground.y = scene.ground_y + kPoolAboveOrigin * c.yscale;
                    b.sprite(on_ground, k, ox, oy, gui, held);
                } else {
                    b.sprite(c, k, ox, oy, gui, held);
                }
                break;
            }
            case rt::DrawCommand::Type::bar:
                b.bar(c, k, ox, oy, gui);
                break;
            case rt::DrawCommand::Type::effect:
                b.effect(c, k, ox, oy, scratch);
                break;
        }
    }
    for (const rt::Box& box : overlay.boxes) {
        if (box.empty) continue;
        b.outline((box.left - list.view_x) * k_room, (box.top - list.view_y) * k_room,
                  (box.right - list.view_x) * k_room, (box.bottom - list.view_y) * k_room, 1, {255, 60, 200}, 1, true);
    }
    if (overlay.focus) {
        const rt::Box& f = *overlay.focus;
        const double m = 6;
        b.rounded_outline((f.left - list.view_x) * k_room - m, (f.top - list.view_y) * k_room - m,
                          (f.right - list.view_x) * k_room + m, (f.bottom - list.view_y) * k_room + m, kFocusRadius, 3,
                          kFocusColour, true);
    }
    for (const Overlay::EdgeMark& m : overlay.edge_marks) {
        // A tab hugging the edge: dark rim, warm core, a bright stripe at the very edge.
        const double w = kEdgeMarkWidth, h = kEdgeMarkHeight, y0 = m.gy - h / 2;
        const double x0 = m.right ? kScreenWidth - w : 0, x1 = x0 + w;
        b.rect(x0, y0, x1, y0 + h, {60, 0, 0}, 0.6, true);
        b.rect(x0 + 3, y0 + 3, x1 - 3, y0 + h - 3, {255, 70, 40}, 0.9, true);
        const double sx = m.right ? x1 - 4 : x0;
        b.rect(sx, y0 + 8, sx + 4, y0 + h - 8, {255, 230, 160}, 1, true);
    }
    if (!overlay.notice.empty()) {
        Draw d;
        d.picture = pictures.notice_label(overlay.notice);
        d.x = static_cast<float>(kScreenWidth / 2), d.y = 16;
        d.gui = true;
        if (d.picture != kNoPicture) out.draws.push_back(d);
    }
    if (overlay.paused) {
        b.rect(0, 0, kScreenWidth, kScreenHeight, {0, 0, 0}, 0.5, true);
        Draw d;
        d.picture = pictures.paused_label();
        d.x = static_cast<float>(kScreenWidth / 2), d.y = static_cast<float>(kScreenHeight / 2);
        d.gui = true;
        out.draws.push_back(d);
    }
}

}  // namespace render
