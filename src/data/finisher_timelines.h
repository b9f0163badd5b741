// The finisher sequences as data, with the frame that every sequence shares.
#pragma once

#include <vector>

#include "runtime/registry.h"

namespace data {

// The frame: a moment that hides the four combat buttons, and the closing
// moment that shows them and the idle hero again and removes `stopsaiao`.
std::vector<rt::Action> hide_combat_buttons();
std::vector<rt::Action> finisher_closing(bool view_to_camera, bool show_hero = true);

// `finchar2t`, and the closing that follows the intro prop's circle strike.
void register_finisher_timelines(rt::Registry& registry);

}  // namespace data
