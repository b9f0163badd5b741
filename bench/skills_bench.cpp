// The heaviest moment of play for the magic skills: an earth cast at its peak,
// a thunder column, a spin, two dash actors and ten snakes in one room. The
// room is played up to the step before the peak and saved; each iteration loads
// that state (untimed) and times the one step that follows.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/session.h"
#include "runtime/world.h"

namespace {

struct Peak {
    std::filesystem::path dir;
    std::unique_ptr<app::Session> session;

    Peak() {
        dir = std::filesystem::temp_directory_path() / ("duskblade-skills-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        session = std::make_unique<app::Session>(dir.string());
        session->start("arena");
        rt::World& w = session->world();
        for (int i = 0; i < 10; ++i) w.create("maro", 1500 + 200.0 * i, 900);

        const auto centre = [&](const char* sprite) {
            const rt::ButtonDef* b = session->registry().find_button_by_sprite(sprite);
            const rt::SpriteDef& def = rt::sprite_def(rt::find_sprite(sprite));
            return std::pair{b->x + def.width / 2.0, b->y + def.height / 2.0};
        };
        // Full jado for a step, fingers down for a step, then lifted: the buttons act
        // in the step of the lift.
        const auto tap = [&](std::initializer_list<const char*> sprites) {
            w.global("jado") = 100;  // enough for every press, and every button shown
            w.step();
            int finger = 0;
            for (const char* s : sprites) {
                const auto [x, y] = centre(s);
                w.set_touch(finger++, true, x, y);
            }
            w.step();
            for (int i = 0; i < finger; ++i) w.set_touch(i, false, 0, 0);
            w.step();
        };
        const auto steps = [&](int n) {
            for (int i = 0; i < n; ++i) w.step();
        };
        const auto offset = [&](const char* timeline, int moment) {
            const auto& def = session->registry().timeline_def(*session->registry().find_timeline(timeline));
            return def.moments[static_cast<size_t>(moment)].at;
        };

        // Earth's peak is its moment 18, the last wave before the clearing of 19.
        const int peak = offset("chaoszamint", 18);
        tap({"jazamins"});  // the earth timeline is now at its start; its moment k runs offset(k) + 1 steps on
        const int spin_lead = offset("charrrrrrt", 14);
        const int before_spin = peak - spin_lead - 3;
        steps(before_spin);
        tap({"charcahrs", "savahs", "savahs"});  // spin and two dashes
        // The thunder's first column comes in the step after its press, with the peak.
        const int before_thunder = peak - before_spin - 3 - 3;
        steps(before_thunder);
        tap({"jaraads"});
        w.save_slot("bench");
    }
    ~Peak() {
        session.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_SkillsPeakStep(benchmark::State& state) {
    Peak peak;
    rt::World& w = peak.session->world();
    for (auto _ : state) {
        state.PauseTiming();
        w.load_slot("bench");
        state.ResumeTiming();
        w.step();
    }
    // What the timed step left standing.
    state.counters["earth"] = w.count("chaosasar3o");
    state.counters["medium"] = w.count("chaosasar2o");
    state.counters["light"] = w.count("chaosasaro");
    state.counters["bolts"] = w.count("raadjo");
    state.counters["snakes"] = w.count("maro");
    state.counters["dashes"] = w.count("saramo");
    state.counters["instances"] = static_cast<double>(w.instances().size());
}
BENCHMARK(BM_SkillsPeakStep)->Unit(benchmark::kMicrosecond);

}  // namespace
