// The stun marker and its remover, the meat chunks with their spin, and the
// pictures that deaths leave behind.
#include <array>

#include "data/moments.h"
#include "props/props.h"
#include "runtime/world.h"

namespace props {

namespace {

// `destroy30`: a remover that met no marker is gone after this many steps.
constexpr int kRemoverLife = 30;

rt::TimelineDef destroy30() { return data::timeline("destroy30", {{kRemoverLife, {rt::act::destroy_self()}}}); }

// `chrkh2t`: a chunk's spin, one rotation a step; it keeps the last one.
constexpr std::array<double, 34> kSpin = {5,   10,  20,  30,  50,  70,  90,  110, 130, 150, 170, 190,
                                          210, 230, 240, 260, 280, 300, 320, 340, 360, 400, 0,   100,
                                          200, 300, 400, 0,   100, 200, 300, 400, 0,   100};
constexpr int kSpinStep = 1;

rt::TimelineDef chrkh2t() {
    std::vector<data::Actions> moments;
    for (double degrees : kSpin) moments.push_back({rt::act::rotation(degrees)});
    return data::timeline("chrkh2t", data::every(kSpinStep, std::move(moments)));
}

// The objects that deaths leave behind as pictures, with their sprites.
struct Picture {
    const char* object;
    const char* sprite;
};
constexpr Picture kRemains[] = {
    {"marsaro", "marsars"}, {"kamonmargo", "kamonmargs"}, {"magasmargo", "magasmargs"},  {"shamshiro", "shamshirs"},
    {"sarsago", "sarsags"}, {"pachar2o", "pachar2s"},     {"khonzamin2o", "khonzamins"},
};

struct Chunk {
    const char* object;
    double direction;
    double speed;
    double scale;
};
constexpr std::array<Chunk, 3> kChunks = {{
    {"tikegosht1o", rt::dir::up_right, 25, 1},
    {"tikegosht2o", rt::dir::up_left, 30, 1},
    {"tikegosht3o", rt::dir::up, 35, 1.5},
}};

}  // namespace

void register_gore(rt::Registry& registry) {
    const rt::TimelineId fade = registry.add_timeline(destroy30());
    const rt::TimelineId spin = registry.add_timeline(chrkh2t());

    rt::ObjectKind& marker = registry.define("jadayere1o");
    marker.sprite = registry.sprite("jadayere1s");
    marker.create = [](rt::World&, rt::Instance& self) { self.anim_speed = 0.7; };

    rt::ObjectKind& remover = registry.define("jadayere2o");
    remover.sprite = registry.sprite("jadayere2s");
    remover.visible = false;
    remover.create = [fade](rt::World& world, rt::Instance& self) {
        self.anim_speed = 0.7;
        world.start_timeline(self, fade);
    };
    registry.on_contact("jadayere2o", "jadayere1o", [](rt::World& world, rt::Instance& self, rt::Instance& ring) {
        world.destroy(ring);
        world.destroy(self);
    });

    // Nothing pulls a chunk down: it flies on until it has left the room.
    for (const Chunk& chunk : kChunks) {
        rt::ObjectKind& kind = registry.define(chunk.object);
        kind.sprite = registry.sprite("tikegoshts");
        kind.create = [chunk, spin](rt::World& world, rt::Instance& self) {
            self.xscale = self.yscale = chunk.scale;
            self.set_motion(chunk.direction, chunk.speed);
            world.start_timeline(self, spin);
        };
        kind.leave_room = [](rt::World& world, rt::Instance& self) { world.destroy(self); };
    }

    // Remains and blood pools stay where they fall.
    for (const Picture& picture : kRemains) {
        rt::ObjectKind& kind = registry.define(picture.object);
        kind.sprite = registry.sprite(picture.sprite);
    }
}

}  // namespace props
