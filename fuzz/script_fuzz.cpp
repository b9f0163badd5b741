// libFuzzer target for the scenario script parser: every line runs or is
// refused with its line named, and a refused line changes nothing.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "app/script.h"
#include "fuzz_support.h"
#include "runtime/save.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    rt::World& world = fuzz::fresh_world();
    std::ostringstream out, err;
    app::ScriptRunner runner(world, out, err);
    runner.set_step_limit(600);  // a script may ask for a billion steps
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    std::string line;
    int number = 0;
    while (!runner.reached_step_limit() && std::getline(lines, line)) {
        ++number;
        const std::string before = rt::SaveCodec::encode(world);
        err.str({});
        const int code = runner.run_line(line, number);
        if (code == app::kScriptBad) {
            fuzz::check(rt::SaveCodec::encode(world) == before, "a refused line changed the game");
            fuzz::check(err.str().rfind("script:" + std::to_string(number) + ": ", 0) == 0,
                        "a refused line's message does not name it");
            fuzz::check(err.str().find('\x1b') == std::string::npos, "a message echoes a control character");
            return 0;
        }
        if (code != app::kScriptOk) return 0;
    }
    return 0;
}
