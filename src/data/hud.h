// The HUD of a playing room: the health bar's owner, the back button, the
// strike set and the magic buttons, in the order in which a room places
// them. A room that opens with a scene of its own places only what the end
// of that scene does not give; the end creates the rest, in the order of
// their `opening` numbers.
#pragma once

#include <cstddef>
#include <vector>

namespace data {

struct HudPart {
    const char* object;
    int opening;  // 0: the room places it; n: the end of an opening scene creates it n-th
};
inline constexpr HudPart kHud[] = {
    {"khono", 8},  // the health bar
    {"khabo", 0},  // back to the menu
    // the strike set
    {"morba1o", 2},
    {"mos1o", 1},
    {"dayereo", 4},
    {"zabdaro", 3},
    // the magic buttons
    {"jadoo", 5},
    {"jaraado", 6},
    {"jazamino", 7},
    {"panjkobo", 0},
    {"saharo", 0},
    {"charcahro", 0},
};
// The zoom controller `zoomo` comes with the HUD: after the strike set in a
// room that places all of it, after the rest in a room with an opening scene.
inline constexpr size_t kZoomAfterParts = 6;

// What the end of an opening scene creates, in its order.
inline std::vector<const char*> hud_from_opening() {
    std::vector<const char*> out;
    for (int turn = 1;; ++turn) {
        const size_t before = out.size();
        for (const HudPart& part : kHud)
            if (part.opening == turn) out.push_back(part.object);
        if (out.size() == before) return out;
    }
}

}  // namespace data
