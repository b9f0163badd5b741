// Benchmarks of the save slot's text: a fought-over room of about two hundred
// instances (creatures, their stunned forms and scattered orbs) written and
// read back, with the size of the text.
#include <benchmark/benchmark.h>

#include "app/session.h"
#include "runtime/save.h"
#include "runtime/world.h"

namespace {

struct FoughtRoom {
    app::Session session{"/tmp/duskblade-bench"};
    FoughtRoom() {
        session.start("arena");
        rt::World& w = session.world();
        const char* kinds[] = {"maro", "redorbo", "redorbo", "mardayereo"};
        for (int i = 0; w.instances().size() < 217; ++i)
            w.create(kinds[i % 4], 200 + w.random(3600), 600 + w.random(400));
        w.step();
    }
};

void BM_SaveRoom(benchmark::State& state) {
    FoughtRoom room;
    std::string text;
    for (auto _ : state) {
        text = rt::SaveCodec::encode(room.session.world());
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["instances"] = static_cast<double>(room.session.world().instances().size());
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_SaveRoom)->Unit(benchmark::kMicrosecond);

void BM_LoadRoom(benchmark::State& state) {
    FoughtRoom room;
    const std::string text = rt::SaveCodec::encode(room.session.world());
    for (auto _ : state) {
        rt::World loaded(room.session.registry());
        std::string error;
        if (!rt::SaveCodec::decode(text, loaded, error)) state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_LoadRoom)->Unit(benchmark::kMicrosecond);

}  // namespace
