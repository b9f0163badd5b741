// Wind-ups: the steps in which a creature shows that its blow is coming,
// from the moment it takes its warning pose (or cries) to the step before
// its first enemy box or missile. They are read once from the attack
// timelines and the creature table; the frame draws a pose of its own in
// them (pictures.h), and the human bot sees that pose. Nothing here changes
// the game: a wind-up is a reading of where an instance stands in its
// timeline, or of the alarm that lays its volley.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/backdrop.h"
#include "runtime/instance.h"
#include "runtime/registry.h"

namespace rt {
class World;
}

namespace render {

// How many steps before an alarm's volley its creature winds up.
inline constexpr int kAlarmWindUpSteps = 12;

struct WindUp {
    std::string attack;                     // the attack timeline, or the creature's object for an alarm
    rt::ObjectId object = -1;               // the creature's normal form
    std::vector<rt::TimelineId> timelines;  // the attack as written and its mirrored twin
    int alarm = -1;                         // else: the alarm whose ring lays the volley
    // The timeline positions (timeline_at, as drawn after a step) that show
    // it, both ends included; a position past the last moment stands for a
    // loop that has just come round. For an alarm, the steps left on it.
    int first = 0, last = 0;
    rt::SpriteId sprite = rt::kNoSprite;            // what the creature shows meanwhile
    bool shoots = false;                            // its first blow is a missile, not a box where it stands
    bool cries = false;                             // a sound starts with it
    int steps() const { return last - first + 1; }  // 0: it strikes without warning
};

// Every wind-up of the creature table, read from the registry's timelines
// once per registry; an attack whose timeline or sprite the registry does not
// know stops the start with a message.
const std::vector<WindUp>& wind_ups(const rt::Registry& registry);

// Where an instance stands in its wind-up: which one, and how many steps of
// it have shown (0 at its first step). None outside every wind-up.
struct Winding {
    const WindUp* wind_up = nullptr;
    int step = 0;
};
std::optional<Winding> winding_up(const std::vector<WindUp>& all, const rt::Registry& registry,
                                  const rt::Instance& inst);

// The poses that a frame of the world draws: every creature in view that
// winds up, by instance.
std::vector<Scene::WindUpPose> wind_up_poses(const rt::World& world);

}  // namespace render
