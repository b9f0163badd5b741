// The hero's side of the game: his objects and the helpers that the hero, his
// contacts, the strike buttons and the strike timelines share.
#pragma once

#include <string_view>

#include "runtime/world.h"

namespace player {

// The sprites that tell the hero's state.
inline constexpr std::string_view kIdle = "saiaists";
inline constexpr std::string_view kRunning = "saiarahs";
inline constexpr std::string_view kGuarding = "defas";
inline constexpr std::string_view kHit = "zarbsaias";

// Pixels a step: the group's walking pace, the camera target's lead and a push.
inline constexpr double kWalkSpeed = 14;
inline constexpr double kTargetSpeed = 30;
inline constexpr double kTargetPullBack = 16;
inline constexpr double kPush = 14;

// Steps that the hit pose lasts before alarm 0 makes him idle again.
inline constexpr int kHitSteps = 3;

// What the hero's parts name while the game runs, as one registry keeps it:
// made at registration and captured by the handlers.
struct Ids {
    explicit Ids(rt::Registry& registry);
    rt::ObjectId hero, camera, left_follower, right_follower;
    rt::SpriteId idle, running, guard, hit;
    rt::SoundId run_sound;
};

bool guarding(const rt::Instance& hero, const Ids& ids);

// Sets the horizontal speed of every instance of the object.
void set_vx_all(rt::World& world, rt::ObjectId object, double speed);
// Moves the whole group (hero, camera target and both followers) by dx.
void push_group(rt::World& world, const Ids& ids, double dx);
// The hero and both followers stand still and the running sound stops.
void stop_group(rt::World& world, const Ids& ids);

// A value bar of the HUD: background over the whole rectangle, then the part
// that value (clamped to 0..100) fills, in the blend of the two colours. The
// corners are offsets from the view's top-left corner in room units.
void draw_bar(rt::World& world, double x1, double y1, double x2, double y2, double value, rt::Rgb background,
              rt::Rgb at_empty, rt::Rgb at_full);

void register_hero(rt::Registry& registry);
void register_contacts(rt::Registry& registry);
void register_bars(rt::Registry& registry);
void register_strike_buttons(rt::Registry& registry);
// The strikes' timelines m1t, m2t, mos1t, mos2t and dayert, each with its
// left-facing twin m1ct, m2ct, mos1ct, mos2ct and dayerct.
void register_strike_timelines(rt::Registry& registry);
void register_demonstrator(rt::Registry& registry);

}  // namespace player
