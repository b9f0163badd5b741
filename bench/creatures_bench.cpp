// One step of the heaviest fight of the creatures with parts and bodies: both
// spiders with all their legs, the messengers and darts in flight, a cyclops
// smashing and shaking the screen, and the dog, the wolf and the soldier
// lunging, all at once in the test room. The goal is under 0.1 ms a step.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/session.h"
#include "runtime/world.h"

namespace {

struct Brawl {
    app::Session session{(std::filesystem::temp_directory_path() / "duskblade-bench").string()};
    rt::World& world = session.world();
    Brawl() {
        session.start("arena");
        auto attack = [&](const char* object, double x, double y, const char* timeline) {
            rt::Instance* self = world.create(object, x, y);
            if (timeline) world.start_timeline(*self, timeline, true);
        };
        // The lunging three, and the cyclops beyond them.
        attack("sago", 1300, 920, "hamlesagt");
        attack("gorgo", 1600, 900, "gorghamlet");
        attack("sarbaz1o", 1900, 900, "sarhamt");
        attack("cyo", 2500, 850, "cyzarbt");
        // The first spider: body, head, both legs (one striking), its messenger.
        attack("anko", 3350, 700, nullptr);
        attack("ansaro", 2950, 680, nullptr);
        attack("paanro", 3100, 900, "ankhamt");
        attack("paanzo", 3250, 900, nullptr);
        attack("test2o", 3500, 700, nullptr);
        world.first("test2o")->set_vx(-30);
        // The second spider, landed, throwing darts at the hero, its trigger sent off.
        attack("paan2o", 500, 900, nullptr);
        attack("ank2o", 700, 820, nullptr);
        attack("paan22o", 900, 900, nullptr);
        attack("test3o", 200, 900, nullptr);
        for (int i = 0; i < 60; ++i) step();
    }
    void step() {
        // Volleys every 40 steps keep darts hanging and flying; the hero's
        // health stays up so that the fight never ends.
        if (world.steps() % 40 == 0) world.each("ank2o", [](rt::Instance& body) { body.alarm[3] = 1; });
        world.global("hp") = 100;
        world.step();
    }
};

void BM_StepCreatureBrawl(benchmark::State& state) {
    Brawl brawl;
    for (auto _ : state) brawl.step();
    state.counters["instances"] = static_cast<double>(brawl.world.instances().size());
    state.counters["darts"] = brawl.world.count("tiranko");
}
BENCHMARK(BM_StepCreatureBrawl)->Unit(benchmark::kMicrosecond);

}  // namespace
