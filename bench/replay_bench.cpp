// Replaying the kept whole-game recording headlessly, from the splash to the
// exit screen, as the tests and a player's replay run it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/script.h"
#include "app/session.h"

namespace {

// The recording is read into memory once, before the timed loop, so an iteration times a new
// session and the whole replay but not the reading of the recording.
void BM_ReplayWholeGame(benchmark::State& state) {
    std::ifstream file(std::filesystem::path(DUSKBLADE_RECORDINGS) / "whole_game.txt");
    std::stringstream text;
    text << file.rdbuf();
    const std::string recording = text.str();
    // The process id keeps benchmarks running at the same time out of each other's saves.
    const auto saves = std::filesystem::temp_directory_path() / ("duskblade-bench-" + std::to_string(::getpid()));
    long steps = 0;
    for (auto _ : state) {
        // Slots left by the previous replay must not reach this one; on the first pass there is
        // nothing to remove, which is no error.
        std::filesystem::remove_all(saves);
        app::Session session(saves.string());
        session.start();
        // Reading uses a stream up, so each replay gets its own.
        std::istringstream script(recording);
        std::ostringstream out, err;
        app::ScriptRunner runner(session.world(), out, err);
        if (runner.run(script) != app::kScriptOk || session.world().room().name != "roomexit") {
            state.SkipWithError("the recording does not reach the exit screen");
            break;
        }
        // Overwritten, not summed: the counter shows the length of one replay.
        steps = runner.steps_run();
    }
    std::filesystem::remove_all(saves);
    state.counters["steps"] = static_cast<double>(steps);
}
BENCHMARK(BM_ReplayWholeGame)->Unit(benchmark::kMillisecond);

}  // namespace
