// Screen objects: the silencer `stopseda`, the title with its zoom loop,
// music and tap, and the shapes of the markers that rooms place.
#include <string_view>

#include "flow/flow.h"
#include "runtime/world.h"

namespace flow {

namespace {

constexpr std::string_view kTitleMusic = "beginends";

// Gives a marker a shape unless the code that reacts to it already has.
void set_shape(rt::Registry& registry, const char* object, const char* sprite, bool visible) {
    rt::ObjectKind& kind = registry.object(object);
    if (kind.sprite != rt::kNoSprite) return;
    kind.sprite = rt::find_sprite(sprite);
    kind.visible = visible;
}

}  // namespace

void register_screens(rt::Registry& registry) {
    // Rooms that must start in silence: the looping effects and every music
    // track stop, except the title music, which plays on from the title into
    // the screens after it until the stage button, the back timeline or the
    // silencer `zur2o` stops it.
    rt::ObjectKind& silence = registry.object("stopseda");
    silence.visible = false;
    silence.create = [](rt::World& world, rt::Instance&) {
        world.keep_display_awake();
        for (const char* sound : {"runseda", "bee"}) world.stop_sound(sound);
        for (const rt::SoundDef& sound : rt::sound_table())
            if (sound.kind == rt::SoundKind::music && std::string_view(sound.name) != kTitleMusic)
                world.stop_sound(sound.name);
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
}

void register_markers(rt::Registry& registry) {
    // The title's effect sources; `test4o` has its shape from the alert marker.
    set_shape(registry, "test5o", "markers", false);
    set_shape(registry, "test2o", "markers", false);
    set_shape(registry, "test3o", "markers", false);
    set_shape(registry, "leftwallo", "walls", false);
    set_shape(registry, "rightwallo", "walls", false);
    set_shape(registry, "blocko", "blocks", true);
    set_shape(registry, "groundo", "blocks", true);
    for (const char* trigger :
         {"trigger1o", "trigger4o", "trigger5o", "trigger6o", "trigger7o", "trigger8o", "trigger9o"})
        set_shape(registry, trigger, "markers", false);
}

}  // namespace flow
