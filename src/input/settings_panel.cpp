/*
 * Draws the settings page, finds which control a point touches and works out the settings that
 * follow. panel_hit() and draw_panel() share the place constants and arrow_at(), so an arrow is
 * touched exactly where it is drawn. The settings are passed in and returned by value; the page
 * keeps no state of its own.
 */
#include "input/settings_panel.h"

#include <string>

#include "runtime/sprites.h"

namespace input {

namespace {

// Where things are: the plaque, the rows' names, values and arrows, and Done.
constexpr Rect kPlaque{200, 140, 600, 420};
constexpr double kTitleY = 190;
// A row's index here also picks its actions in panel_hit() and its name and value in draw_panel(),
// so a new row needs an entry in each of them and a higher bound in both loops.
constexpr double kRowY[] = {270, 350, 430};
constexpr double kNameX = 385, kValueX = 672, kLessX = 585, kMoreX = 760;
constexpr double kArrowScale = 0.6;  // of the walk pads' 100 by 90
constexpr Rect kDone{420, 480, 160, 56};
constexpr int kStep = 10;

// Takes the arrow's middle and returns its rectangle from the top left corner: the first row's
// left arrow, at 585, 270, becomes 555, 243 with a size of 60 by 54.
Rect arrow_at(double cx, double cy) {
    const double w = 100 * kArrowScale, h = 90 * kArrowScale;
    return {cx - w / 2, cy - h / 2, w, h};
}

}  // namespace

PanelAction panel_hit(double x, double y) {
    // Both arrows of the third row give the same action, since the hand has just two values.
    const PanelAction less[] = {PanelAction::smaller, PanelAction::fainter, PanelAction::other_hand};
    const PanelAction more[] = {PanelAction::bigger, PanelAction::stronger, PanelAction::other_hand};
    for (int row = 0; row < 3; ++row) {
        if (arrow_at(kLessX, kRowY[row]).contains(x, y)) return less[row];
        if (arrow_at(kMoreX, kRowY[row]).contains(x, y)) return more[row];
    }
    return kDone.contains(x, y) ? PanelAction::done : PanelAction::none;
}

ControlSettings panel_apply(ControlSettings s, PanelAction action) {
    switch (action) {
        case PanelAction::smaller:
            s.size -= kStep;
            break;
        case PanelAction::bigger:
            s.size += kStep;
            break;
        case PanelAction::fainter:
            s.opacity -= kStep;
            break;
        case PanelAction::stronger:
            s.opacity += kStep;
            break;
        case PanelAction::other_hand:
            s.left_handed = !s.left_handed;
            break;
        case PanelAction::none:
        case PanelAction::done:
            break;
    }
    // Steps may overshoot, and this brings them back: 150 + 10 is 160, which returns as 150.
    return bounded(s);
}

std::vector<render::PictureId> panel_pictures(const render::Pictures& pictures) {
    return {pictures.settings_plaque(), pictures.settings_text("DONE"), pictures.sprite(rt::find_sprite("chaps"), 0),
            pictures.sprite(rt::find_sprite("rasts"), 0)};
}

bool draw_panel(const ControlSettings& settings, const render::Pictures& pictures, render::FrameList& frame) {
    // Checked before the first draw is added, so a false return leaves the frame as it was.
    for (const render::PictureId id : panel_pictures(pictures))
        if (!pictures.painted(id)) return false;
    auto put = [&](render::PictureId id, double x, double y, double scale = 1) {
        if (id == render::kNoPicture) return;
        render::Draw d;
        d.picture = id;
        d.x = static_cast<float>(x), d.y = static_cast<float>(y);
        d.sx = d.sy = static_cast<float>(scale);
        d.gui = true;
        frame.draws.push_back(d);
    };
    // The plaque goes in first because the texts and arrows lie over it.
    put(pictures.settings_plaque(), kPlaque.x, kPlaque.y);
    put(pictures.settings_text("BUTTONS"), 500, kTitleY);
    const std::string values[] = {std::to_string(settings.size), std::to_string(settings.opacity),
                                  settings.left_handed ? "YES" : "NO"};
    const char* names[] = {"SIZE", "OPACITY", "LEFT HANDED"};
    for (int row = 0; row < 3; ++row) {
        const double y = kRowY[row];
        put(pictures.settings_text(names[row]), kNameX, y);
        put(pictures.settings_text(values[row]), kValueX, y);
        // The same rectangles that panel_hit() tests; the sprites are drawn from their corners at
        // the same 0.6 scale.
        const Rect less = arrow_at(kLessX, y), more = arrow_at(kMoreX, y);
        put(pictures.sprite(rt::find_sprite("chaps"), 0), less.x, less.y, kArrowScale);
        put(pictures.sprite(rt::find_sprite("rasts"), 0), more.x, more.y, kArrowScale);
    }
    // The text is put at the middle of the touch area, 500, 508, while the plaque and the arrows
    // are put at their corners.
    put(pictures.settings_text("DONE"), kDone.x + kDone.w / 2, kDone.y + kDone.h / 2);
    return true;
}

}  // namespace input
