/*
 * Applies touch changes to the world and converts them to and from script lines. parse_line() gets
 * its words from words_of(), so a trailing comment is gone before the words are counted. It fills
 * a TouchChange step by step but returns it only once the whole line has passed; otherwise it sets
 * error and returns nothing.
 */
#include "input/touch_change.h"

#include <cmath>
#include <sstream>

#include "input/touch_input.h"
#include "runtime/fields.h"
#include "runtime/types.h"

namespace input {

void apply(rt::World& world, const TouchChange& change) {
    world.set_touch(change.point, change.down, change.x, change.y);
}

std::string to_line(const TouchChange& change) {
    const std::string point = std::to_string(change.point);
    if (!change.down) return "lift " + point;
    return "touch " + point + ' ' + rt::format_number(change.x) + ' ' + rt::format_number(change.y);
}

std::vector<std::string> words_of(std::string_view line) {
    std::string text(line);
    // Only a '#' at the start or after a space or tab cuts the line: "lift 1 # end" leaves two
    // words, while "door#2" stays whole.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '#' && (i == 0 || text[i - 1] == ' ' || text[i - 1] == '\t')) {
            text.erase(i);
            break;
        }
    std::vector<std::string> out;
    std::istringstream in(text);
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

std::optional<TouchChange> parse_line(std::string_view line, std::string& error, const rt::Registry* registry) {
    const std::vector<std::string> t = words_of(line);
    // Numbers that enter the state are bounded, as fields are.
    auto number_at = [&](size_t i, double& out) { return i < t.size() && rt::parse_bounded(t[i], out); };
    double point = 0;
    // A missing or unreadable word fails first, then the range, then fractions: 1.5 differs from
    // its floor, 1.
    const bool point_ok = number_at(1, point) && point >= 0 && point < rt::kTouchPoints && point == std::floor(point);
    TouchChange change;
    change.point = static_cast<int>(point);
    if (!t.empty() && t[0] == "lift") {
        if (t.size() != 2 || !point_ok) {
            error = "usage: lift I (I from 0 to 4)";
            return std::nullopt;
        }
        // down is still false and x and y are still 0, as a lift needs no place.
        return change;
    }
    if (t.empty() || t[0] != "touch") {
        error = "not a touch or lift line";
        return std::nullopt;
    }
    if (!point_ok) {
        error = "usage: touch I X Y or touch I @SPRITE (I from 0 to 4)";
        return std::nullopt;
    }
    change.down = true;
    // Without a registry, or for a lone "@", the line falls through to the number form and fails
    // there on its word count.
    if (registry && t.size() == 3 && t[2].size() > 1 && t[2][0] == '@') {
        const std::string sprite = t[2].substr(1);
        // Tested before the button lookup to tell a misspelt sprite from a real one that no button
        // uses.
        if (rt::find_sprite(sprite) == rt::kNoSprite) {
            error = "unknown sprite '" + sprite + "'";
            return std::nullopt;
        }
        const auto centre = button_centre(*registry, sprite);
        if (!centre) {
            error = "no button is drawn with sprite '" + sprite + "'";
            return std::nullopt;
        }
        change.x = centre->gx, change.y = centre->gy;
        return change;
    }
    // The count must be exact, so extra words are refused too.
    if (t.size() != 4 || !number_at(2, change.x) || !number_at(3, change.y)) {
        error = "usage: touch I X Y or touch I @SPRITE";
        return std::nullopt;
    }
    return change;
}

}  // namespace input
