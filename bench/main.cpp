// The benchmarks' start: the sprite and sound tables are filled once, as the
// game fills them, before any benchmark reads them.
#include <benchmark/benchmark.h>

#include "game/game.h"

int main(int argc, char** argv) {
    game::fill_tables();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
