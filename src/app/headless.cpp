#include "app/headless.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>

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

namespace {

// Where a headless run keeps its save slot: the folder --save-dir names, else
// a folder of the run's own, made for it and removed after it, so that what
// a script does never depends on what an earlier run or the player saved.
class RunSaveDir {
public:
    explicit RunSaveDir(const std::string& chosen) {
        if (!chosen.empty()) {
            path_ = chosen;
            return;
        }
        std::error_code error;
        const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        if (error) return;
        std::string pattern = (temp / "duskblade-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return;
        path_ = pattern;
        owned_ = true;
    }
    ~RunSaveDir() {
        std::error_code ignored;
        if (owned_) std::filesystem::remove_all(path_, ignored);
    }
    RunSaveDir(const RunSaveDir&) = delete;
    RunSaveDir& operator=(const RunSaveDir&) = delete;

    bool ok() const { return !path_.empty(); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    bool owned_ = false;
};

}  // namespace

int run_headless(const Options& options, const std::function<bool(const rt::World&)>& at_end) {
    const RunSaveDir saves(options.save_dir);
    if (!saves.ok()) {
        std::cerr << "duskblade: cannot make a folder for the run's save slot; name one with --save-dir\n";
        return 2;
    }
    Session session(saves.path());
    if (!session.start(options.room)) {
        std::cerr << "duskblade: unknown room '" << rt::escaped(options.room) << "'\n";
        return 2;
    }
    ScriptRunner runner(session.world(), std::cout, std::cerr);
    runner.set_mixer(false);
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
