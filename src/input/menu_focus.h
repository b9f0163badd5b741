// Keys and a pad on the menu screens: the screen's buttons in reading order,
// one of them focused; arrows, Tab or the pad move the focus and Enter (or the
// pad's A) touches the focused button, the way a finger would. The front end
// draws the focus and lets a held button look pressed. Portable.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "input/touch_input.h"
#include "runtime/instance.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace input {

// The menu buttons of each screen, in the order the focus moves through them.
struct MenuScreen {
    const char* room;
    std::vector<const char*> buttons;  // objects
};
const std::vector<MenuScreen>& menu_screens();
// Hands the table's rooms and objects to the registry's link pass.
void refer_menu_screens(rt::Registry& registry);

class MenuFocus {
public:
    // Whether the current room is a menu screen with a button to focus.
    bool active(rt::World& world) const { return !buttons(world).empty(); }
    // Moves the focus by `by` buttons (wrapping), showing it from then on.
    void move(rt::World& world, int by);
    // The focused button's instance; the first once the focus shows.
    const rt::Instance* focused(rt::World& world);
    // Its box in room units, for drawing the focus; nothing before a key moved it.
    std::optional<rt::Box> shown(rt::World& world);
    // Where Enter touches: the focused button's middle on the GUI layer.
    std::optional<TouchPlace> press_place(rt::World& world);
    // The menu buttons that a touch point holds now, to be drawn pressed.
    std::vector<rt::InstanceId> held(rt::World& world) const;

private:
    std::vector<rt::Instance*> buttons(rt::World& world) const;
    std::string room_;
    rt::InstanceId id_ = 0;
    bool shown_ = false;
};

}  // namespace input
