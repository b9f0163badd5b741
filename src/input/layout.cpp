#include "input/layout.h"

#include <algorithm>
#include <cmath>

#include "data/names.h"
#include "runtime/sprites.h"

namespace input {

namespace {

enum class Group { walk, fight, top };

// Where each button goes at the sides: its group and its cell in the group's
// grid, whose pitch is the button's size and the gap. The fighting buttons
// keep the diamond of the view with the magic in two rows above it.
struct Place {
    const char* sprite;
    Group group;
    double col, row;
};
constexpr Place kPlaces[] = {
    {"chaps", Group::walk, 0, 0},     {"rasts", Group::walk, 1, 0},      {"jachaojados", Group::fight, 0, 0},
    {"jaraads", Group::fight, 1, 0},  {"jazamins", Group::fight, 2, 0},  {"panjkobs", Group::fight, 0, 1},
    {"savahs", Group::fight, 1, 1},   {"charcahrs", Group::fight, 2, 1}, {"morabas", Group::fight, 0, 3},
    {"mosalass", Group::fight, 1, 2}, {"dayeres", Group::fight, 2, 3},   {"zarbdars", Group::fight, 1, 4},
    {"backs", Group::top, 0, 0},
};
// In points at the size of 100 %: the shorter side of a button of each group,
// the least space between two controls, and the margin inside the safe area.
constexpr double kWalkSide = 54;
constexpr double kFightSide = 48;
constexpr double kTopSide = 48;
constexpr double kGap = 10;
constexpr double kMargin = 10;

constexpr const char* kBackOwner = "khabo";
constexpr const char* kMenuRoom = "roommeno";

const Place* place_for(std::string_view sprite) {
    for (const Place& p : kPlaces)
        if (sprite == p.sprite) return &p;
    return nullptr;
}

}  // namespace

ControlSettings bounded(ControlSettings s) {
    s.size = std::clamp(s.size, kMinButtonSize, kMaxButtonSize);
    s.opacity = std::clamp(s.opacity, kMinButtonOpacity, kMaxButtonOpacity);
    return s;
}

Rect letterbox(double w, double h) {
    const double aspect = render::kScreenWidth / render::kScreenHeight;
    double fw = w, fh = std::round(w / aspect);
    if (fh > h) fh = h, fw = std::round(h * aspect);
    fw = std::max(1.0, fw), fh = std::max(1.0, fh);
    return {std::trunc((w - fw) / 2), std::trunc((h - fh) / 2), fw, fh};
}

Shown shown_controls(const rt::World& world) {
    Shown s;
    s.buttons = world.exists(data::kHero);
    for (const rt::ButtonDef& b : world.registry().buttons())
        if (!s.buttons && place_for(b.sprite) && place_for(b.sprite)->group != Group::top)
            s.buttons = world.exists(b.owner);
    s.pause = world.exists(kBackOwner);
    s.settings = world.room().name == kMenuRoom;
    return s;
}

Layout::Layout(const Screen& screen, const ControlSettings& wanted, const rt::Registry& registry, double gui_width,
               double gui_height, Shown shown)
    : view_(letterbox(screen.width, screen.height)),
      gui_w_(gui_width > 0 ? gui_width : render::kScreenWidth),
      gui_h_(gui_height > 0 ? gui_height : render::kScreenHeight) {
    const ControlSettings settings = bounded(wanted);
    opacity_ = settings.opacity / 100.0;
    for (const rt::ButtonDef& b : registry.buttons()) {
        const Place* p = place_for(b.sprite);
        const rt::SpriteId id = rt::find_sprite(b.sprite);
        if (!p || id == rt::kNoSprite) continue;
        const Rect gui{b.x, b.y, static_cast<double>(rt::sprite_def(id).width),
                       static_cast<double>(rt::sprite_def(id).height)};
        if (std::any_of(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.gui == gui; })) continue;
        slots_.push_back({b.sprite, Hit::Kind::game, gui, {}, p->group == Group::top ? shown.pause : shown.buttons});
    }
    slots_.push_back({"pause", Hit::Kind::pause, kPauseGui, {}, shown.pause});
    slots_.push_back({"settings", Hit::Kind::settings, kSettingsGui, {}, shown.settings});
    // Wider than 10:7 by more than a rounding.
    at_sides_ = screen.width * render::kScreenHeight > (screen.height + 1) * render::kScreenWidth;
    if (at_sides_)
        lay_out_at_sides(screen, settings);
    else
        lay_out_in_view(settings);
    const double k = view_.w / render::kScreenWidth;
    for (Slot& s : slots_) {
        const Rect f = frame_rect(s.gui);
        const Rect drawn{view_.x + f.x * k, view_.y + f.y * k, f.w * k, f.h * k};
        s.moved =
            std::abs(drawn.x - s.screen.x) + std::abs(drawn.y - s.screen.y) + std::abs(drawn.w - s.screen.w) > 1e-6;
    }
}

Rect Layout::frame_rect(const Rect& gui) const {
    const double kx = render::kScreenWidth / gui_w_, ky = render::kScreenHeight / gui_h_;
    return {gui.x * kx, gui.y * ky, gui.w * kx, gui.h * ky};
}

void Layout::lay_out_in_view(const ControlSettings& settings) {
    // Each control where the GUI puts it; left-handed, the walk pads and the
    // fighting buttons mirrored across the view.
    const double k = view_.w / render::kScreenWidth;
    for (Slot& s : slots_) {
        Rect gui = s.gui;
        const Place* p = place_for(s.sprite);
        if (settings.left_handed && p && p->group != Group::top) gui.x = gui_w_ - gui.x - gui.w;
        const Rect f = frame_rect(gui);
        s.screen = {view_.x + f.x * k, view_.y + f.y * k, f.w * k, f.h * k};
    }
}

void Layout::lay_out_at_sides(const Screen& screen, const ControlSettings& settings) {
    const double pt = std::max(0.1, screen.pixels_per_point);
    // Everything in points from here, from the safe area's edges.
    const double left = screen.safe_left / pt + kMargin, right = (screen.width - screen.safe_right) / pt - kMargin;
    const double top = screen.safe_top / pt + kMargin, bottom = (screen.height - screen.safe_bottom) / pt - kMargin;
    // The fighting side holds the top row, two rows of magic and the diamond's
    // three: on a low screen every button shrinks until they fit.
    const double size = settings.size / 100.0;
    const double fight_size = std::min(size, std::max(0.2, (bottom - top - 6 * kGap) / (kTopSide + 5 * kFightSide)));
    // A button's size for the shorter side of its group.
    auto sized = [&](const Rect& gui, double side) {
        if (side != kWalkSide) side *= fight_size / size;
        const double scale = side * size / std::min(gui.w, gui.h);
        return Rect{0, 0, gui.w * scale, gui.h * scale};
    };
    const bool walk_left = !settings.left_handed;
    double back_w = 0;
    for (const Slot& s : slots_)
        if (const Place* p = place_for(s.sprite); p && p->group == Group::top) back_w = sized(s.gui, kTopSide).w;
    for (Slot& s : slots_) {
        const Place* p = place_for(s.sprite);
        Rect r;
        if (s.kind == Hit::Kind::settings) {  // in the corner
            r = sized(s.gui, kTopSide);
            r.x = right - r.w, r.y = top;
        } else if (!p) {  // the pause button, beside the back button
            r = sized(s.gui, kTopSide);
            r.x = right - back_w - (back_w > 0 ? kGap : 0) - r.w, r.y = top;
        } else if (p->group == Group::top) {
            r = sized(s.gui, kTopSide);
            r.x = right - r.w, r.y = top;
        } else if (p->group == Group::walk) {
            r = sized(s.gui, kWalkSide);
            const double from_edge = p->col * (r.w + kGap);
            r.x = walk_left ? left + from_edge : right - from_edge - r.w, r.y = bottom - r.h;
        } else {
            r = sized(s.gui, kFightSide);
            // Rows 2 to 4 are the diamond's, at the bottom; the two rows of
            // magic stand above it, two gaps apart.
            const double diamond_top = bottom - 3 * r.h - 2 * kGap;
            r.y = p->row >= 2 ? diamond_top + (p->row - 2) * (r.h + kGap)
                              : diamond_top - 2 * kGap - (2 - p->row) * r.h - (1 - p->row) * kGap;
            // Columns counted from the screen's edge on the fighting side.
            const double from_edge = (2 - p->col) * (r.w + kGap);
            r.x = walk_left ? right - from_edge - r.w : left + from_edge;
        }
        s.screen = {r.x * pt, r.y * pt, r.w * pt, r.h * pt};
    }
}

Hit Layout::hit(double x, double y, bool moving) const {
    Hit hit;
    for (const Slot& s : slots_) {
        if (!s.shown || !s.screen.contains(x, y)) continue;
        if (s.kind != Hit::Kind::game) {
            hit.kind = s.kind;
            return hit;
        }
        // The same place across the button's own GUI rectangle.
        hit.kind = Hit::Kind::game;
        hit.place.on_screen = false;
        hit.place.gx = s.gui.x + (x - s.screen.x) / s.screen.w * s.gui.w;
        hit.place.gy = s.gui.y + (y - s.screen.y) / s.screen.h * s.gui.h;
        return hit;
    }
    double fx = (x - view_.x) / view_.w, fy = (y - view_.y) / view_.h;
    const bool outside = fx < 0 || fx > 1 || fy < 0 || fy > 1;
    if (outside && !moving) return hit;
    fx = std::clamp(fx, 0.0, 1.0), fy = std::clamp(fy, 0.0, 1.0);
    double gx = fx * gui_w_, gy = fy * gui_h_;
    // Where a moved button was drawn it no longer is: a touch there is kept
    // on the edge of its rectangle, where no button reacts.
    for (const Slot& s : slots_) {
        if (!s.shown || s.kind != Hit::Kind::game || !s.moved) continue;
        if (gx <= s.gui.x || gx >= s.gui.right() || gy <= s.gui.y || gy >= s.gui.bottom()) continue;
        if (!moving) return hit;
        const double to_left = gx - s.gui.x, to_right = s.gui.right() - gx;
        const double to_top = gy - s.gui.y, to_bottom = s.gui.bottom() - gy;
        const double nearest = std::min({to_left, to_right, to_top, to_bottom});
        if (nearest == to_left)
            gx = s.gui.x;
        else if (nearest == to_right)
            gx = s.gui.right();
        else if (nearest == to_top)
            gy = s.gui.y;
        else
            gy = s.gui.bottom();
    }
    // Across the view, so that a zoom keeps the finger where it is on the screen.
    hit.kind = Hit::Kind::game;
    hit.place.fx = gx / gui_w_, hit.place.fy = gy / gui_h_;
    return hit;
}

std::optional<Rect> Layout::place_of(std::string_view sprite) const {
    for (const Slot& s : slots_)
        if (s.shown && s.sprite == sprite) return s.screen;
    return std::nullopt;
}

std::size_t Layout::place(render::FrameList& frame, const render::Pictures& pictures) const {
    const double k = view_.w / render::kScreenWidth;
    // A slot's rectangle in the frame's units, where the screen's pixels
    // beyond the view are frame units beyond 0..1000.
    auto in_frame = [&](const Rect& r) { return Rect{(r.x - view_.x) / k, (r.y - view_.y) / k, r.w / k, r.h / k}; };
    std::vector<render::Draw> controls;
    auto& draws = frame.draws;
    auto out = draws.begin();
    for (auto it = draws.begin(); it != draws.end(); ++it) {
        const Slot* slot = nullptr;
        if (it->gui)
            for (const Slot& s : slots_) {
                if (!s.shown || s.kind != Hit::Kind::game) continue;
                const Rect f = frame_rect(s.gui);
                if (it->x >= f.x && it->x <= f.right() && it->y >= f.y && it->y <= f.bottom()) {
                    slot = &s;
                    break;
                }
            }
        if (!slot) {
            *out++ = *it;
            continue;
        }
        const Rect from = frame_rect(slot->gui), to = in_frame(slot->screen);
        const double m = to.w / from.w;
        render::Draw d = *it;
        d.x = static_cast<float>(to.x + (d.x - from.x) * m);
        d.y = static_cast<float>(to.y + (d.y - from.y) * (to.h / from.h));
        d.sx = static_cast<float>(d.sx * m), d.sy = static_cast<float>(d.sy * (to.h / from.h));
        d.alpha = static_cast<float>(d.alpha * opacity_);
        controls.push_back(d);
    }
    draws.erase(out, draws.end());
    const std::size_t first = draws.size();
    draws.insert(draws.end(), controls.begin(), controls.end());
    for (const Slot& s : slots_) {
        if (!s.shown || s.kind == Hit::Kind::game) continue;
        const Rect to = in_frame(s.screen);
        render::Draw d;
        d.picture = s.kind == Hit::Kind::pause ? pictures.pause_button() : pictures.settings_button();
        if (!pictures.painted(d.picture)) continue;
        // The pictures are their GUI places' size with their anchors at the top left.
        d.x = static_cast<float>(to.x), d.y = static_cast<float>(to.y);
        d.sx = static_cast<float>(to.w / s.gui.w), d.sy = static_cast<float>(to.h / s.gui.h);
        d.alpha = static_cast<float>(opacity_);
        d.gui = true;
        draws.push_back(d);
    }
    return first;
}

}  // namespace input
