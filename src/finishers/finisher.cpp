#include "finishers/finisher.h"

#include "props/orbs.h"

namespace finishers {

void start(rt::World& world, const std::string& timeline, double x, double y) {
    if (const rt::Instance* hero = world.first("saia1o")) x = hero->x, y = hero->y;
    world.create("stopsaiao", x, y);
    world.create("safinishero", x, y);
    if (!timeline.empty()) world.start_timeline_on("safinishero", timeline);
    world.set_visible("saia1o", false);
    // One circle strike starts one finisher.
    world.destroy_all("dayerasaro");
}

void register_actor(rt::Registry& registry) {
    rt::ObjectKind& actor = registry.object("safinishero");
    actor.sprite = rt::find_sprite("saiaists");
    actor.create = [](rt::World&, rt::Instance& self) {
        self.image_speed = 0.3;
        self.facing = 1;
    };
    // The actor collects orbs as the hero does, by the same rule.
    for (const props::Orb& orb : props::orb_table())
        registry.on_contact("safinishero", orb.object, [](rt::World& world, rt::Instance& self, rt::Instance& other) {
            props::collect_orb(world, self, other);
        });

    rt::ObjectKind& stop = registry.object("stopsaiao");
    stop.sprite = rt::find_sprite("markers");
    stop.visible = false;
}

}  // namespace finishers
