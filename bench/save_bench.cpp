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
// holds the most instances), against those of a loaded slot that brings that
// room filled to the caps of a save: as many instances of the room's own
// kinds, effects and sounds as a save may hold. The slot's step and frame are
// to stay within a small factor of the room's.
struct BusiestRoom {
    app::Session session{"/tmp/duskblade-bench"};
    render::GameView view{1};
    explicit BusiestRoom(bool filled) {
        session.start("room19");
        rt::World& w = session.world();
        for (int i = 0; i < 30; ++i) w.step();
        if (!filled) return;
        std::vector<rt::ObjectId> kinds;
        for (const auto& inst : w.instances()) kinds.push_back(inst->object);
        for (size_t i = 0; w.instances().size() < rt::kMaxInstances; ++i)
            w.create(kinds[i % kinds.size()], 200 + w.random(3000), 300 + w.random(600));
        for (size_t i = 0; i < rt::kMaxEffects; ++i)
            w.effect(static_cast<rt::EffectKind>(i % rt::kEffectKindCount), rt::EffectSize::large,
                     rt::EffectLayer::above, w.view().x + w.random(1000), w.view().y + w.random(700), rt::kWhite);
        for (size_t i = 0; i < rt::kMaxSoundPlays; ++i) w.loop_sound("bad");
        const std::string text = rt::SaveCodec::encode(w);
        if (!w.load_text(text)) std::abort();
    }
};

void BM_StepBusiestRoom(benchmark::State& state) {
    BusiestRoom room(state.range(0) != 0);
    for (auto _ : state) room.session.world().step();
    state.counters["instances"] = static_cast<double>(room.session.world().instances().size());
    state.counters["effects"] = static_cast<double>(room.session.world().effects().size());
}
BENCHMARK(BM_StepBusiestRoom)->ArgName("loaded_at_caps")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FrameBusiestRoom(benchmark::State& state) {
    BusiestRoom room(state.range(0) != 0);
    room.view.compose(room.session.world());
    room.view.pictures().paint_all();
    size_t draws = 0;
    for (auto _ : state) draws = room.view.compose(room.session.world()).draws.size();
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_FrameBusiestRoom)->ArgName("loaded_at_caps")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
