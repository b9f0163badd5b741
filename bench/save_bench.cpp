// Benchmarks of the save slot's text: a fought-over room of about two hundred
// instances (creatures, their stunned forms and scattered orbs) written and
// read back, with the size of the text; and what a slot at the caps of a save
// costs a step and a frame, beside the busiest room of the game.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "app/session.h"
#include "render/game_view.h"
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

// A step and a frame of the busiest room of the game (room19, whose start
// holds the most instances) filled to the most that the whole game reaches
// at once (228 instances, 80 effects, 46 sounds), against the same room filled
// to the caps of a save: as many instances of the room's own kinds, effects
// and sounds as a save may hold. Both are loaded again from their save every
// ten steps, so that every step measured is one of a state like the saved one.
// The slot at the caps is to step and draw within a small factor of the other.
struct BusiestRoom {
    app::Session session{"/tmp/duskblade-bench"};
    render::GameView view{1};
    std::string text;
    explicit BusiestRoom(bool at_caps) {
        const size_t instances = at_caps ? rt::kMaxInstances : 228, effects = at_caps ? rt::kMaxEffects : 80,
                     sounds = at_caps ? rt::kMaxSoundPlays : 46;
        session.start("room19");
        rt::World& w = session.world();
        for (int i = 0; i < 30; ++i) w.step();
        std::vector<rt::ObjectId> kinds;
        for (const auto& inst : w.instances()) kinds.push_back(inst->object);
        for (size_t i = 0; w.instances().size() < instances; ++i)
            w.create(kinds[i % kinds.size()], 200 + w.random(3000), 300 + w.random(600));
        for (size_t i = 0; i < effects; ++i)
            w.effect(static_cast<rt::EffectKind>(i % rt::kEffectKindCount), rt::EffectSize::large,
                     rt::EffectLayer::above, w.view().x + w.random(1000), w.view().y + w.random(700), rt::kWhite);
        for (size_t i = 0; w.sounds().plays().size() < sounds; ++i) w.loop_sound("bad");
        text = rt::SaveCodec::encode(w);
        reload();
    }
    void reload() {
        if (!session.world().load_text(text)) std::abort();
    }
};

void BM_StepBusiestRoom(benchmark::State& state) {
    BusiestRoom room(state.range(0) != 0);
    rt::World& w = room.session.world();
    const auto instances = static_cast<double>(w.instances().size());
    const auto effects = static_cast<double>(w.effects().size());
    int n = 0;
    for (auto _ : state) {
        w.step();
        if (++n % 10 == 0) {
            state.PauseTiming();
            room.reload();
            state.ResumeTiming();
        }
    }
    state.counters["instances"] = instances;
    state.counters["effects"] = effects;
}
BENCHMARK(BM_StepBusiestRoom)->ArgName("loaded_at_caps")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameBusiestRoom(benchmark::State& state) {
    BusiestRoom room(state.range(0) != 0);
    room.session.world().step();  // a draw pass
    room.view.compose(room.session.world());
    room.view.pictures().paint_all();
    size_t draws = 0;
    for (auto _ : state) draws = room.view.compose(room.session.world()).draws.size();
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_FrameBusiestRoom)->ArgName("loaded_at_caps")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
