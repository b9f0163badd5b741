// The finisher actor `safinishero`, which stands in for the hidden hero and
// plays a creature's finisher sequence, the hero-stop marker `stopsaiao`, and
// the frame that every sequence shares: the moment that hides the combat
// buttons and the closing moment that gives them and the hero back.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/world.h"

namespace finishers {

// The owners of the light, medium, circle and guard buttons, which the frame
// hides and shows.
inline constexpr std::array<const char*, 4> kCombatButtons = {"morba1o", "mos1o", "dayereo", "zabdaro"};

// Starts a finisher: `stopsaiao` and `safinishero` at the hero's place, the
// sequence from its first moment on every actor, the hero hidden, every circle
// box gone. Without a hero the actor stands at (x, y). kNoTimeline starts no
// sequence. Made at registration, with the ids of the objects it names.
class Start {
public:
    explicit Start(rt::Registry& registry);
    void operator()(rt::World& world, rt::TimelineId timeline, double x, double y) const;

private:
    rt::ObjectId hero_, stop_, actor_, circle_box_;
};

void register_actor(rt::Registry& registry);

// The frame: a moment's actions that hide the four combat buttons, and the
// closing that shows them and the idle hero again and removes `stopsaiao`
// (the view goes back to the camera target if asked). The hero stays hidden
// while an instance of any of `hero_waits_for` is there.
std::vector<rt::Action> hide_combat_buttons();
std::vector<rt::Action> closing(bool view_to_camera, bool show_hero = true,
                                const std::vector<std::string>& hero_waits_for = {});

}  // namespace finishers
