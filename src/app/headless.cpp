#include "app/headless.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/dump.h"
#include "app/script.h"
#include "app/session.h"
#include "runtime/text_file.h"

namespace app {

bool write_dump(const std::string& path, const rt::World& world) {
    const std::string text = dump_json(world);
    if (path == "-") {
        std::cout << text;
        return true;
    }
    std::ofstream out(path, std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "duskblade: cannot write the dump to '" << rt::escaped(path) << "'\n";
        return false;
    }
    return true;
}

int run_headless(const Options& options, const std::function<bool(const rt::World&)>& at_end) {
    Session session(options.save_dir);
    if (!session.start(options.room)) {
        std::cerr << "duskblade: unknown room '" << rt::escaped(options.room) << "'\n";
        return 2;
    }
    ScriptRunner runner(session.world(), std::cout, std::cerr);
    if (options.steps) runner.set_step_limit(*options.steps);
    int code = kScriptOk;
    if (!options.script.empty()) {
        const auto text = read_script(options.script, std::cerr);
        if (!text) return kScriptBad;
        std::istringstream lines(*text);
        code = runner.run(lines);
    }
    // With --steps, run the steps that the script left.
    while (options.steps && !runner.reached_step_limit()) runner.run_line("step", 0);
    // A picture needs one draw pass.
    const bool picture = at_end && code != kScriptBad;
    if (picture && runner.steps_run() == 0) runner.run_line("step", 0);
    if (!options.dump.empty() && !write_dump(options.dump, session.world())) return 2;
    if (picture && !at_end(session.world())) return 2;
    return code;
}

}  // namespace app
