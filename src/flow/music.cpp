// Each level's own music loop. Every playing room of a level places the
// level's music object; entering the room keeps the loop going if it already
// plays (it runs on from room to room through the level) and otherwise stops
// the other levels' loops and starts its own. The screens between levels fall
// silent through `stopseda`.
#include <array>

#include "flow/flow.h"
#include "runtime/world.h"

namespace flow {

namespace {

struct LevelMusic {
    const char* object;
    const char* track;
};

constexpr std::array<LevelMusic, 3> kLevelMusic = {{
    {"levmuz1o", "muz1blood"},
    {"levmuz2o", "muz2dedede"},
    {"levmuz3o", "musicend"},
}};

}  // namespace

void register_music(rt::Registry& registry) {
    for (const LevelMusic& music : kLevelMusic) {
        rt::ObjectKind& kind = registry.define(music.object);
        kind.visible = false;
        std::array<rt::SoundId, kLevelMusic.size()> tracks{};
        for (size_t i = 0; i < tracks.size(); ++i) tracks[i] = registry.sound(kLevelMusic[i].track);
        kind.create = [track = registry.sound(music.track), tracks](rt::World& world, rt::Instance&) {
            if (world.playing(track)) return;
            for (const rt::SoundId other : tracks) world.stop_sound(other);
            world.loop_sound(track);
        };
    }
}

}  // namespace flow
