// Benchmarks of the window's drawing: the CPU time to issue one frame of the
// arena with every effect kind on screen through SDL's renderer (composing the
// frame list and queueing its draws, not the GPU's work), at two window sizes,
// and the time from nothing to the first frame on the screen. They use the
// display there is (a hidden window), or SDL's offscreen driver without one.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>

#include "app/session.h"
#include "frontend/sdl_draw.h"
#include "render/game_view.h"

namespace {

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    explicit Window(int width) {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", 0, 0, width, width * 7 / 10, SDL_WINDOW_HIDDEN);
        renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    }
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

void arena_with_every_effect(rt::World& world, int sizes) {
    world.step();
    const rt::Instance* hero = world.first("saia1o");
    for (int kind = 0; kind < rt::kEffectKindCount; ++kind)
        for (int size = 0; size < sizes; ++size)
            world.effect(static_cast<rt::EffectKind>(kind), static_cast<rt::EffectSize>(sizes == 1 ? 1 : size),
                         kind % 2 ? rt::EffectLayer::above : rt::EffectLayer::below, hero->x - 400 + kind * 70,
                         hero->y - 150 + size * 80, {255, 120, 40});
    for (int i = 0; i < 4; ++i) world.step();
}

// range(0): window width; range(1): 1 for every kind in medium size, 3 for every size.
void BM_IssueArenaFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    Window w(width);
    if (!w.renderer) return state.SkipWithError("no renderer");
    app::Session session("/tmp/duskblade-bench");
    session.start("arena");
    arena_with_every_effect(session.world(), static_cast<int>(state.range(1)));
    render::GameView view(std::min(2.0, width / 1000.0));
    view.compose(session.world());  // paints what the frame shows
    frontend::SdlFrame drawer;
    std::string error;
    if (!drawer.upload(w.renderer, view.pictures().atlas(), error)) return state.SkipWithError(error.c_str());
    const SDL_Rect box = frontend::letterbox(width, width * 7 / 10);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        drawer.draw(view.compose(session.world()), view.pictures().atlas(), box);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        SDL_RenderPresent(w.renderer);
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(w.renderer, &info);
    state.SetLabel(info.name);
    state.counters["draws"] = static_cast<double>(view.frame().draws.size());
}
BENCHMARK(BM_IssueArenaFrame)
    ->Args({1000, 1})
    ->Args({1000, 3})
    ->Args({2000, 1})
    ->Args({2000, 3})
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

// As the window starts: the game's first room started, the pictures of its
// first frame painted while the display starts, then uploaded, and the first
// frame drawn and shown.
void BM_StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        app::Session session("/tmp/duskblade-bench");
        session.start("arena");
        session.world().step();
        auto painting = std::async(std::launch::async,
                                   [list = session.world().draw_list(), scene = render::scene_of(session.world())] {
                                       auto view = std::make_unique<render::GameView>(1.0);
                                       view->compose(list, scene);
                                       return view;
                                   });
        Window w(1000);
        auto view = painting.get();
        frontend::SdlFrame drawer;
        std::string error;
        if (!w.renderer || !drawer.upload(w.renderer, view->pictures().atlas(), error, true))
            return state.SkipWithError("no renderer");
        const render::FrameList& frame = view->compose(session.world());
        drawer.update(view->pictures().atlas(), error, true);
        drawer.draw(frame, view->pictures().atlas(), frontend::letterbox(1000, 700));
        SDL_RenderPresent(w.renderer);
        drawer.release();
    }
}
BENCHMARK(BM_StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
