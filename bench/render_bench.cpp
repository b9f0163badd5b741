// Benchmarks of the picture side: painting every picture, painting what the
// first frame of a room shows, the cost of each group painted when first
// shown, composing one frame of the arena with every effect kind on screen, and
// the list of a frame between two steps. The frame list does not depend on the
// window's size: the GPU scales it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "app/live.h"
#include "app/session.h"
#include "render/game_view.h"

namespace {

void BM_PaintAllPictures(benchmark::State& state) {
    for (auto _ : state) {
        render::GameView view(static_cast<double>(state.range(0)) / 4);
        view.pictures().paint_all();
        benchmark::DoNotOptimize(view.pictures().atlas().size());
    }
}
BENCHMARK(BM_PaintAllPictures)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(3);

// The first frame of a room from pictures that are not painted yet: what a
// start or a room's first frame paints, and the pixels it then holds (MB).
void BM_PaintFirstFrame(benchmark::State& state, const char* room) {
    app::Session session("/tmp/duskblade-bench");
    session.start(room);
    session.world().step();
    size_t bytes = 0;
    for (auto _ : state) {
        render::GameView view(1);
        view.compose(session.world());
        bytes = view.pictures().atlas().bytes();
    }
    state.counters["MB"] = static_cast<double>(bytes) / (1 << 20);
}
BENCHMARK_CAPTURE(BM_PaintFirstFrame, first_room, "")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_PaintFirstFrame, arena, "arena")->Unit(benchmark::kMillisecond)->Iterations(5);

// A picture group painted when it is first shown holds that frame up: the
// slowest group alone (ms), and every group one after another.
void BM_PaintEachGroup(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        render::GameView view(1);
        for (;;) {
            const auto start = std::chrono::steady_clock::now();
            if (!view.pictures().paint_next()) break;
            slowest = std::max(
                slowest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_PaintEachGroup)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// What smooth motion adds to a frame: the list between the last two steps of
// level 2's first room, the hero walking in it.
void BM_InBetweenFrame(benchmark::State& state) {
    app::Session session("/tmp/duskblade-bench");
    session.start("room8");
    app::Live live(session);
    live.key({input::Source::Kind::key, 1}, "D", true);
    for (int i = 0; i < 60; ++i) live.step();
    size_t commands = 0;
    for (auto _ : state) commands = live.frame(0.5).commands.size();
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_InBetweenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
