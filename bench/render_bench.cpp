// Benchmarks of the picture side: painting every sprite at start-up, and one
// frame of the arena with every effect kind on screen.
#include <benchmark/benchmark.h>

#include "app/session.h"
#include "render/game_view.h"

namespace {

void BM_PaintAllSprites(benchmark::State& state) {
    for (auto _ : state) {
        render::GameView view(1000);
        benchmark::DoNotOptimize(view.width());
    }
}
BENCHMARK(BM_PaintAllSprites)->Unit(benchmark::kMillisecond)->Iterations(3);

// The arena after a few steps with effects around the hero: every kind in
// medium size (range 1), or every kind in every size (range 3).
void BM_FrameArenaAllEffects(benchmark::State& state) {
    app::Session session("/tmp/duskblade-bench");
    session.start("arena");
    rt::World& world = session.world();
    world.step();
    const rt::Instance* hero = world.first("saia1o");
    for (int kind = 0; kind < rt::kEffectKindCount; ++kind)
        for (int size = 0; size < static_cast<int>(state.range(1)); ++size)
            world.effect(static_cast<rt::EffectKind>(kind), static_cast<rt::EffectSize>(size),
                         kind % 2 ? rt::EffectLayer::above : rt::EffectLayer::below, hero->x - 400 + kind * 70,
                         hero->y - 150 + size * 80, {255, 120, 40});
    if (state.range(1) == 1)  // the one size shown is the medium one
        for (rt::Effect& e : world.effects()) e.size = rt::EffectSize::medium;
    for (int i = 0; i < 4; ++i) world.step();
    render::GameView view(static_cast<int>(state.range(0)));
    view.paint(world, false);
    for (auto _ : state) benchmark::DoNotOptimize(view.paint(world, false).pixels.data());
}
BENCHMARK(BM_FrameArenaAllEffects)->Args({1000, 1})->Args({1000, 3})->Args({2000, 1})->Unit(benchmark::kMillisecond);

}  // namespace
