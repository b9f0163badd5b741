// Props that stand in rooms: the alert stopper and the intro prop.
#include "data/names.h"
#include "props/props.h"
#include "runtime/world.h"

namespace props {

namespace {
constexpr rt::Rgb kRed{255, 0, 0};
}

void register_stage_props(rt::Registry& registry) {
    // The alert stopper ends the alert marker's flight, and itself with it.
    rt::ObjectKind& stopper = registry.define("ghrnabodo");
    stopper.sprite = registry.sprite("markers");
    stopper.visible = false;
    registry.on_contact("ghrnabodo", "test4o", [](rt::World& world, rt::Instance& self, rt::Instance& marker) {
        world.destroy(marker);
        world.destroy(self);
    });

    // The intro prop takes light and medium strikes without harm.
    registry.define("dajapao").sprite = registry.sprite("dajapas");
    for (const char* box : {"chaosasaro", "chaosasar2o"})
        registry.on_contact("dajapao", box, [](rt::World& world, rt::Instance&, rt::Instance& other) {
            world.effect(rt::EffectKind::firework, rt::EffectSize::medium, rt::EffectLayer::below, other.x, other.y,
                         kRed);
            world.destroy(other);
            world.play("zrb2");
        });
    // The circle strike hides the hero behind a standing actor without a
    // sequence. What ends that state is the actor's short closing `dajapaendt`:
    // after a pause it shows the buttons and the idle hero (unless the opening
    // scene still hides him), removes `stopsaiao`, and the actor goes.
    registry.on_contact("dajapao", "dayerasaro", [](rt::World& world, rt::Instance& self, rt::Instance&) {
        world.play("hio1");
        double x = self.x, y = self.y;
        if (const rt::Instance* hero = world.first(data::kHero)) x = hero->x, y = hero->y;
        rt::Instance* actor = world.create("safinishero", x, y);
        world.create("stopsaiao", x, y);
        world.stop_sound("runseda");
        world.set_visible(data::kHero, false);
        world.play("muz1blood");
        world.destroy_all("dayerasaro");
        world.destroy_all("jadayere1o");
        if (actor) world.start_timeline(*actor, "dajapaendt");
    });
}

}  // namespace props
