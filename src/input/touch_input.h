// Front-end input as the game's five touch points. Fingers, the mouse's left
// button and keys are sources; each source takes a free touch point when it
// goes down and keeps it until it goes up. A key places its point on the
// centre of an on-screen button, so every input goes through the game's own
// touch-button logic. Portable: the platform layer only reports sources.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "input/touch_change.h"
#include "runtime/registry.h"
#include "runtime/world.h"

namespace input {

struct Source {
    enum class Kind { finger, mouse, key, pad } kind = Kind::mouse;
    std::int64_t id = 0;  // finger id, key code, or a pad's id and button
    bool operator==(const Source&) const = default;
};

// Where a touch point is: at a fraction of the screen (fingers and mouse, so a
// zoomed view still maps to the drawn GUI), or at a fixed GUI position (keys).
struct TouchPlace {
    bool on_screen = true;
    double fx = 0, fy = 0;  // 0..1 across the game view
    double gx = 0, gy = 0;  // GUI units
};

class TouchInput {
public:
    // False when all five points are taken (the input is ignored).
    bool down(Source source, TouchPlace place);
    void move(Source source, TouchPlace place);
    void up(Source source);
    // Every source goes up (focus lost, a finger cancelled en masse).
    void release_all();

    // The changes that bring the world's touch input to the sources' current
    // state for the coming step. A point that went down and up between two
    // steps is held for one step first.
    std::vector<TouchChange> changes(double gui_width, double gui_height);

private:
    struct Slot {
        std::optional<Source> source;  // who holds it
        TouchPlace place;
        bool lift_pending = false;  // let go before its press was seen
        bool applied_down = false;  // the world has it down
        double gx = 0, gy = 0;      // where the world has it
    };
    std::array<Slot, rt::kTouchPoints> slots_{};
};

// The on-screen button that a key or a pad's button presses, by the button's
// sprite. Key names are SDL-like ("A", "Left", "Space", "1"); pad buttons go
// by SDL's names ("a", "leftshoulder", "lefttrigger", "dpleft").
struct KeyButton {
    const char* key;
    const char* sprite;
};
std::span<const KeyButton> key_buttons();
std::span<const KeyButton> pad_buttons();
// The sprite of the button that the key or pad button presses; empty for none.
std::string button_sprite_for_key(std::string_view key);
std::string button_sprite_for_pad(std::string_view button);
// The GUI centre of the button drawn with sprite, from the registry's button table.
std::optional<TouchPlace> button_centre(const rt::Registry& registry, const std::string& sprite);
// Hands the button sprites of the key and pad tables to the registry's link
// pass: a key that names no button of the table stops the start.
void refer_keys(rt::Registry& registry);

}  // namespace input
