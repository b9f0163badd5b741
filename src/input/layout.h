// Where the game and its on-screen controls sit on a screen of any shape, and
// what a point of the screen touches. The room's view is always the largest
// 10:7 rectangle, centred. On a screen wider than that (a phone held sideways,
// a wide window) the controls move out to the free space at the sides, where
// the thumbs are: the walk pads to one edge, the strike, guard and magic
// buttons to the other, the back and pause buttons to the top corner, each
// inside the screen's safe area and big enough for a finger. Only the front
// end's picture moves: a touch on a moved button reaches the game at the
// button's own GUI place of the button table, so the game, its scripts and
// recordings see the same input as before. Portable: both front ends use it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/touch_input.h"
#include "render/frame_list.h"
#include "render/pictures.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace input {

// What the player sets for the on-screen controls.
struct ControlSettings {
    int size = 100;            // percent of the buttons' own size, 80 to 150
    int opacity = 100;         // percent, 20 to 100
    bool left_handed = false;  // the walk pads and the fighting buttons change sides
    bool operator==(const ControlSettings&) const = default;
};
inline constexpr int kMinButtonSize = 80, kMaxButtonSize = 150;
inline constexpr int kMinButtonOpacity = 20, kMaxButtonOpacity = 100;
// The same settings with every number brought into its range.
ControlSettings bounded(ControlSettings s);

// The screen as a front end knows it, in pixels: its size, how many pixels
// make a point (a CSS pixel, a window point) and the insets of its safe area.
struct Screen {
    double width = 1000, height = 700;
    double pixels_per_point = 1;
    double safe_left = 0, safe_top = 0, safe_right = 0, safe_bottom = 0;
};

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    bool operator==(const Rect&) const = default;
};

// The largest 10:7 rectangle centred in w by h.
Rect letterbox(double w, double h);

// Which controls a world has on screen: the game's buttons while the hero or
// a button's owner is there, the pause button with the back button, and the
// settings button on the menu.
struct Shown {
    bool buttons = false;
    bool pause = false;
    bool settings = false;
};
Shown shown_controls(const rt::World& world);

// The front end's own buttons, drawn by it and not the game's, and their GUI
// places when nothing moves: the pause button beside the back button, the
// settings button in the menu's top right corner.
inline constexpr Rect kPauseGui{830, 9, 60, 60};
inline constexpr Rect kSettingsGui{920, 20, 60, 60};

// What a point of the screen touches.
struct Hit {
    enum class Kind { none, game, pause, settings } kind = Kind::none;
    TouchPlace place;  // for game
};

class Layout {
public:
    // gui_width and gui_height: the GUI's size now (the view's, which a zoom
    // changes); the button table's places are GUI units.
    Layout(const Screen& screen, const ControlSettings& settings, const rt::Registry& registry, double gui_width,
           double gui_height, Shown shown);

    const Rect& view() const { return view_; }
    // True when the screen is wider than the view and the controls sit at its sides.
    bool at_sides() const { return at_sides_; }
    // A point of the screen, in pixels. A point that goes down outside every
    // control and outside the view touches nothing; a moving or lifted one
    // (`moving`) is kept on the nearest place of the view instead. The view's
    // spots where moved buttons were drawn touch no button.
    Hit hit(double x, double y, bool moving) const;
    // Where a button (by its sprite, or "pause" or "settings") is on the
    // screen; nullopt for a name that is no button or a control not shown.
    std::optional<Rect> place_of(std::string_view sprite) const;
    std::optional<Rect> pause_place() const { return place_of("pause"); }

    // Moves the draws of the controls of a composed frame to their places on
    // the screen (in the frame's units, which may lie beyond the view), with
    // the controls' opacity, adds the front end's own buttons (pictures that
    // must be painted), and puts all these at the end of the list. Returns the
    // index of the first of them: the draws before it are the view's and are
    // clipped to it, the rest are not.
    std::size_t place(render::FrameList& frame, const render::Pictures& pictures) const;

private:
    struct Slot {
        std::string sprite;  // "pause" and "settings" for the front end's own
        Hit::Kind kind = Hit::Kind::game;
        Rect gui;     // in GUI units
        Rect screen;  // in pixels
        bool shown = false;
        bool moved = false;  // drawn elsewhere than the GUI puts it
    };
    Rect frame_rect(const Rect& gui) const;  // a GUI rectangle in the frame's units
    void lay_out_at_sides(const Screen& screen, const ControlSettings& settings);
    void lay_out_in_view(const ControlSettings& settings);

    Rect view_;
    bool at_sides_ = false;
    double gui_w_ = 1000, gui_h_ = 700;
    double opacity_ = 1;
    std::vector<Slot> slots_;  // the front end's own buttons last
};

}  // namespace input
