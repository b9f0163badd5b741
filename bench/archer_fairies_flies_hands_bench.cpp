// The heaviest moment of the archer, fairy, fly and hand families: a swarm of
// thirty flies crossing the room, both hands sweeping their rows, two fairies
// striking and four birds, an archer with arrows in flight, two attacking
// flies lunging, and the fairies' finisher whirling its light boxes around a
// stunned fairy. The room is played up to the middle of the whirl and saved;
// each iteration loads that state (untimed) and times the one step after it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/session.h"
#include "runtime/world.h"

namespace {

// Steps played before the timed one, at the least: then the whirl is at its
// middle and the first arrows fly; play goes on to a step in which a hand's
// row and a fairy's box stand as well.
constexpr int kPlayedSteps = 60;

struct Crowd {
    std::filesystem::path dir;
    std::unique_ptr<app::Session> session;

    Crowd() {
        dir = std::filesystem::temp_directory_path() / ("duskblade-families-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        session = std::make_unique<app::Session>(dir.string());
        session->start("arena");
        rt::World& w = session->world();
        for (int i = 0; i < 30; ++i) w.create("magasrizgoo", 1400 + 80.0 * i, 760 + (i % 5) * 40);
        w.create("das2o", 3400, 890);
        w.create("das1o", 3900, 890);
        w.create("pariro", 1800, 700);
        w.create("oarizo", 2800, 700);
        for (int i = 0; i < 4; ++i) w.create(i % 2 ? "parande2o" : "parandeo", 1600 + 400.0 * i, 650);
        w.create("kamonio", 2400, 860);
        w.create("magashamleo", 2200, 860);
        w.create("magashamleo", 3000, 860);
        // The alert marker at the hero's feet flies right through them all and
        // stops at the first hand, the last of the row.
        w.create("test4o", 1010, 900);
        // The stunned fairy in the circle strike's reach, and the circle box
        // that starts its finisher.
        w.create("parirodayero", 1120, 840);
        w.global("jado") = 100;
        w.step();
        w.create("dayerasaro", 1075, 870);
        for (int i = 0; i < kPlayedSteps; ++i) w.step();
        while (w.count("enemyasaro") < 5 || w.count("enemyasar3o") < 1) w.step();
        w.save_slot("bench");
    }
    ~Crowd() {
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_CreaturesOnePeakStep(benchmark::State& state) {
    Crowd crowd;
    rt::World& w = crowd.session->world();
    for (auto _ : state) {
        state.PauseTiming();
        w.load_slot("bench");
        state.ResumeTiming();
        w.step();
    }
    state.counters["swarm"] = w.count("magasrizgoo");
    state.counters["rows"] = w.count("enemyasaro");
    state.counters["fairy_boxes"] = w.count("enemyasar3o");
    state.counters["light"] = w.count("chaosasaro");
    state.counters["arrows"] = w.count("tiro");
    state.counters["actors"] = w.count("safinishero");
    state.counters["instances"] = static_cast<double>(w.instances().size());
}
BENCHMARK(BM_CreaturesOnePeakStep)->Unit(benchmark::kMicrosecond);

}  // namespace
