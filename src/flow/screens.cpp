// Screen objects: the silencer `stopseda`, the title's tap, the splash
// placeholder, and the shapes of the markers that rooms place.
#include "flow/flow.h"
#include "runtime/world.h"

namespace flow {

namespace {

// The splash placeholder waits this long (or for a tap) before the title.
constexpr int kSplashWait = 45;

// Gives a marker a shape unless the code that reacts to it already has.
void set_shape(rt::Registry& registry, const char* object, const char* sprite, bool visible) {
    rt::ObjectKind& kind = registry.object(object);
    if (kind.sprite != rt::kNoSprite) return;
    kind.sprite = rt::find_sprite(sprite);
    kind.visible = visible;
}

}  // namespace

void register_screens(rt::Registry& registry) {
    // Rooms that must start in silence: the looping effects and every music track stop.
    rt::ObjectKind& silence = registry.object("stopseda");
    silence.visible = false;
    silence.create = [](rt::World& world, rt::Instance&) {
        world.keep_display_awake();
        for (const char* sound : {"runseda", "bee"}) world.stop_sound(sound);
        for (const rt::SoundDef& sound : rt::sound_table())
            if (sound.kind == rt::SoundKind::music) world.stop_sound(sound.name);
    };

    // The title: music on creation; a touch released on it leads on.
    rt::ObjectKind& title = registry.object("zuro");
    title.sprite = rt::find_sprite("zuros");
    title.depth = 10;
    title.create = [](rt::World& world, rt::Instance&) {
        world.start_timeline_on("zoomo", "zoombpt", true);
        world.loop_sound("beginends");
    };
    title.step = [](rt::World& world, rt::Instance& self) {
        if (!world.released_on(self)) return;
        world.play("selectseda", 2);
        world.next_room();
    };

    // Stands in for the splash sequence until it is built: leads on after a
    // short wait or at any tap.
    rt::ObjectKind& splash = registry.object("splashwaito");
    splash.visible = false;
    splash.create = [](rt::World&, rt::Instance& self) { self.alarm[0] = kSplashWait; };
    splash.alarm[0] = [](rt::World& world, rt::Instance&) { world.next_room(); };
    splash.step = [](rt::World& world, rt::Instance&) {
        if (world.any_touch_released()) world.next_room();
    };
}

void register_markers(rt::Registry& registry) {
    // The title's effect sources; `test4o` has its shape from the alert marker.
    set_shape(registry, "test5o", "markers", false);
    set_shape(registry, "leftwallo", "walls", false);
    set_shape(registry, "rightwallo", "walls", false);
    set_shape(registry, "blocko", "blocks", true);
    set_shape(registry, "groundo", "blocks", true);
    for (const char* trigger :
         {"trigger1o", "trigger4o", "trigger5o", "trigger6o", "trigger7o", "trigger8o", "trigger9o"})
        set_shape(registry, trigger, "markers", false);
}

}  // namespace flow
