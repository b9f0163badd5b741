// Benchmarks of the picture side: painting every picture at start-up, and
// composing one frame of the arena with every effect kind on screen. The frame
// list does not depend on the window's size: the GPU scales it.
#include <benchmark/benchmark.h>

#include "app/session.h"
#include "render/game_view.h"

namespace {

void BM_PaintAllPictures(benchmark::State& state) {
    for (auto _ : state) {
        render::GameView view(static_cast<double>(state.range(0)) / 4);
        benchmark::DoNotOptimize(view.pictures().atlas().size());
    }
}
BENCHMARK(BM_PaintAllPictures)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(3);

// The arena after a few steps with effects around the hero: every kind in
// medium size (range 0 = 1), or every kind in every size (range 0 = 3).
void BM_ComposeArenaAllEffects(benchmark::State& state) {
    app::Session session("/tmp/duskblade-bench");
    session.start("arena");
    rt::World& world = session.world();
    world.step();
    const rt::Instance* hero = world.first("saia1o");
    for (int kind = 0; kind < rt::kEffectKindCount; ++kind)
        for (int size = 0; size < static_cast<int>(state.range(0)); ++size)
            world.effect(static_cast<rt::EffectKind>(kind), static_cast<rt::EffectSize>(size),
                         kind % 2 ? rt::EffectLayer::above : rt::EffectLayer::below, hero->x - 400 + kind * 70,
                         hero->y - 150 + size * 80, {255, 120, 40});
    if (state.range(0) == 1)  // the one size shown is the medium one
        for (rt::Effect& e : world.effects()) e.size = rt::EffectSize::medium;
    for (int i = 0; i < 4; ++i) world.step();
    render::GameView view(1);
    size_t draws = 0;
    for (auto _ : state) draws = view.compose(world).draws.size();
    state.counters["draws"] = static_cast<double>(draws);
}
BENCHMARK(BM_ComposeArenaAllEffects)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
