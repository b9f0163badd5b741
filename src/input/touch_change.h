// A change of one touch point, as every input source hands it to the game: the
// point goes down (or moves) at a GUI place, or lifts. The window, the page,
// the bot and the scenario scripts all apply changes through apply(); a
// recording writes each one as its script line (`touch I X Y`, `lift I`).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/registry.h"
#include "runtime/world.h"

namespace input {

struct TouchChange {
    int point = 0;  // 0 to rt::kTouchPoints - 1
    bool down = false;
    double x = 0, y = 0;  // GUI units; only for a point that goes down
    bool operator==(const TouchChange&) const = default;
};

// The world takes the change as input for the coming step.
void apply(rt::World& world, const TouchChange& change);

// "touch I X Y" or "lift I", numbers in their shortest exact form.
std::string to_line(const TouchChange& change);
// The change that a `touch` or `lift` line of a script says; nullopt with a
// one-line reason in error for any other line. With a registry, `touch I
// @SPRITE` touches the middle of the on-screen button drawn with that sprite.
std::optional<TouchChange> parse_line(std::string_view line, std::string& error,
                                      const rt::Registry* registry = nullptr);

// The words of a script line, up to a '#' that starts a word (a comment);
// inside a word it is OBJECT#K.
std::vector<std::string> words_of(std::string_view line);

}  // namespace input
