// Screen objects: the silencer `stopseda` and the title with its zoom loop,
// music and tap.
#include <string_view>

#include "flow/flow.h"
#include "runtime/world.h"

namespace flow {

namespace {

constexpr std::string_view kTitleMusic = "beginends";

}  // namespace

void register_screens(rt::Registry& registry) {
    // Rooms that must start in silence: the looping effects and every music
    // track stop, except the title music, which plays on from the title into
    // the screens after it until the stage button, the back timeline or the
    // silencer `zur2o` stops it.
    rt::ObjectKind& silence = registry.define("stopseda");
    silence.visible = false;
    std::vector<rt::SoundId> silenced = {registry.sound("runseda"), registry.sound("bee")};
    for (const rt::SoundDef& sound : rt::sound_table())
        if (sound.kind == rt::SoundKind::music && std::string_view(sound.name) != kTitleMusic)
            silenced.push_back(registry.sound(sound.name));
    silence.create = [silenced](rt::World& world, rt::Instance&) {
        world.outbox().keep_awake();
        for (const rt::SoundId sound : silenced) world.stop_sound(sound);
    };

    // The title: music on creation; a touch released on it leads on.
    rt::ObjectKind& title = registry.define("zuro");
    title.sprite = registry.sprite("zuros");
    title.depth = 10;
    title.create = [zoom = registry.object_id("zoomo"), pulse = registry.refer_timeline("zoombpt", "zuro"),
                    music = registry.sound(kTitleMusic)](rt::World& world, rt::Instance&) {
        world.start_timeline_on(zoom, pulse, true);
        world.loop_sound(music);
    };
    title.step = [select = registry.sound("selectseda")](rt::World& world, rt::Instance& self) {
        if (!world.released_on(self)) return;
        world.play(select, 2);
        world.next_room();
    };
}

}  // namespace flow
