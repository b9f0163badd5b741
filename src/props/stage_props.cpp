// Props that stand in rooms: the alert stopper and the intro prop.
#include "data/names.h"
#include "props/props.h"
#include "runtime/world.h"

namespace props {

namespace {
using rt::kRed;
}

void register_stage_props(rt::Registry& registry) {
    // The alert stopper ends the alert marker's flight, and itself with it.
    registry.on_contact("ghrnabodo", "test4o", [](rt::World& world, rt::Instance& self, rt::Instance& marker) {
        world.destroy(marker);
        world.destroy(self);
    });

    // The intro prop takes light and medium strikes without harm.
    registry.define("dajapao").sprite = registry.sprite("dajapas");
    for (const char* box : {"chaosasaro", "chaosasar2o"})
        registry.on_contact("dajapao", box,
                            [clang = registry.sound("zrb2")](rt::World& world, rt::Instance&, rt::Instance& other) {
                                world.effect(rt::EffectKind::firework, rt::EffectSize::medium, rt::EffectLayer::below,
                                             other.x, other.y, kRed);
                                world.destroy(other);
                                world.play(clang);
                            });
    // The circle strike hides the hero behind a standing actor without a
    // sequence. What ends that state is the actor's short closing `dajapaendt`:
    // after a pause it shows the buttons and the idle hero (unless the opening
    // scene still hides him), removes `stopsaiao`, and the actor goes.
    struct Ids {
        rt::SoundId howl, run, music;
        rt::ObjectId hero, actor, stop, circle_box, stun_marker;
        rt::TimelineId closing;
    };
    const Ids ids{registry.sound("hio1"),
                  registry.sound("runseda"),
                  registry.sound("muz1blood"),
                  registry.object_id(data::kHero),
                  registry.object_id("safinishero"),
                  registry.object_id("stopsaiao"),
                  registry.object_id("dayerasaro"),
                  registry.object_id("jadayere1o"),
                  registry.refer_timeline("dajapaendt", "dajapao")};
    registry.on_contact("dajapao", "dayerasaro", [ids](rt::World& world, rt::Instance& self, rt::Instance&) {
        world.play(ids.howl);
        double x = self.x, y = self.y;
        if (const rt::Instance* hero = world.first(ids.hero)) x = hero->x, y = hero->y;
        rt::Instance* actor = world.create(ids.actor, x, y);
        world.create(ids.stop, x, y);
        world.stop_sound(ids.run);
        world.set_visible(ids.hero, false);
        world.play(ids.music);
        world.destroy_all(ids.circle_box);
        world.destroy_all(ids.stun_marker);
        if (actor) world.start_timeline(*actor, ids.closing);
    });
}

}  // namespace props
