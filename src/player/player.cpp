// Registration of the hero's subsystem, and the small helpers that its parts share.
#include "player/player.h"

#include <algorithm>
#include <cmath>

#include "data/names.h"
#include "game/game.h"

namespace player {

// Turns the names of the group, its sprites and the running sound into ids, which handlers capture
// at registration and pass back to the helpers here. The helpers keep no state: they act on the
// instances in the world.
Ids::Ids(rt::Registry& registry)
    : hero(registry.object_id(data::kHero)),
      camera(registry.object_id(data::kCamera)),
      left_follower(registry.object_id(data::kLeftFollower)),
      right_follower(registry.object_id(data::kRightFollower)),
      idle(registry.sprite(kIdle)),
      running(registry.sprite(kRunning)),
      guard(registry.sprite(kGuarding)),
      hit(registry.sprite(kHit)),
      run_sound(registry.sound("runseda")) {}

// The sprite is the only record of the guard, so setting another sprite ends it.
bool guarding(const rt::Instance& hero, const Ids& ids) { return hero.sprite == ids.guard; }

void set_vx_all(rt::World& world, rt::ObjectId object, double speed) {
    world.each(object, [&](rt::Instance& inst) { inst.set_vx(speed); });
}

// Shifts x directly and leaves vx alone, so a walking group keeps its speed.
void push_group(rt::World& world, const Ids& ids, double dx) {
    for (const rt::ObjectId object : {ids.hero, ids.camera, ids.left_follower, ids.right_follower})
        world.each(object, [&](rt::Instance& inst) { inst.x += dx; });
}

// Leaves the camera target's speed as it was; callers set it themselves, to 0 on release or 16 in
// a light strike.
void stop_group(rt::World& world, const Ids& ids) {
    for (const rt::ObjectId object : {ids.hero, ids.left_follower, ids.right_follower}) set_vx_all(world, object, 0);
    world.stop_sound(ids.run_sound);
}

void draw_bar(rt::World& world, double x1, double y1, double x2, double y2, double value, rt::Rgb background,
              rt::Rgb at_empty, rt::Rgb at_full) {
    // The fill grows from the left end; the red background shows what is missing.
    const double vx = world.view().x, vy = world.view().y;
    // With the view at x 400, an x1 of 20 draws at room x 420, so the bar stays put on screen
    // while the view scrolls.
    world.draw_bar(rt::DrawLayer::room, vx + x1, vy + y1, vx + x2, vy + y2, value, background, at_empty, at_full);
}

void register_objects(rt::Registry& registry) {
    register_hero(registry);
    register_contacts(registry);
    register_bars(registry);
    register_strike_buttons(registry);
    register_demonstrator(registry);
    register_strike_timelines(registry);
}

}  // namespace player
