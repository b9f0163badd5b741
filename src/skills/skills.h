// The magic skills, one file each: fire, thunder, earth, five strikes, spin,
// dash, rage and the potions. A skill's file holds its button row, the jado
// above which its button shows, its timelines and the objects it makes.
#pragma once

#include "runtime/world.h"

namespace skills {

void register_fire(rt::Registry& registry);
void register_thunder(rt::Registry& registry);
void register_earth(rt::Registry& registry);
void register_five_strikes(rt::Registry& registry);
void register_dash(rt::Registry& registry);
void register_spin(rt::Registry& registry);
void register_rage(rt::Registry& registry);
void register_potions(rt::Registry& registry);

// ---- what the skills' buttons share (buttons.cpp)

// A magic button, one of six along the bottom of the screen: its touch row
// (pressed when released, user event 0), and a step that shows it while jado
// is above threshold and hides it below; at the threshold it stays as it is.
struct MagicButton {
    const char* object;
    const char* sprite;
    double x;  // GUI left edge
    double threshold;
};
rt::ObjectKind& define_magic_button(rt::Registry& registry, const MagicButton& button);
void show_by_threshold(rt::World& world, rt::Instance& self, double threshold);

// A button's double of the hero: the button pays `cost` jado at once and puts
// the actor at (dx, dy) from the hero, whichever way he faces.
struct HeroDouble {
    const char* actor;
    double cost;
    double dx, dy;
};
void make_double_on_press(rt::Registry& registry, rt::ObjectKind& button, const HeroDouble& made);
// A double in the hero's idle pose that runs its timeline from creation; the
// timeline does everything else and removes the double at its end.
void define_timeline_double(rt::Registry& registry, const HeroDouble& made, const char* timeline);

// A single-use button under the bars (held, user event 1).
struct SingleUseButton {
    const char* object;
    const char* sprite;
    double x, y;  // GUI top-left corner
};
rt::ObjectKind& define_single_use_button(rt::Registry& registry, const SingleUseButton& button);
// The hero, if there is one and he is visible: single-use buttons work only then.
rt::Instance* visible_hero(rt::World& world, rt::ObjectId hero_id);

}  // namespace skills
