// The headless scenario runner: reads a script of commands, runs the game
// step by step, prints what it asks and checks its expectations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "runtime/world.h"

namespace app {

// Exit codes of a script run.
inline constexpr int kScriptOk = 0;
inline constexpr int kScriptExpectFailed = 1;
inline constexpr int kScriptBad = 2;

// A script is refused past these sizes.
inline constexpr std::size_t kMaxScriptBytes = 16u << 20;
inline constexpr std::size_t kMaxScriptLine = 4096;

// Reads the script at path ("-": standard input) whole, under the caps above;
// one that cannot be read gives nullopt and a line on err.
std::optional<std::string> read_script(const std::string& path, std::ostream& err);

class ScriptRunner {
public:
    ScriptRunner(rt::World& world, std::ostream& out, std::ostream& err)
        : world_(world), out_(out), err_(err), notices_seen_(world.outbox().notice_serial()) {}
    // Runs every line of the script; stops at the first failed expect or bad line.
    int run(std::istream& script);
    // Runs one line (number is for messages). Returns an exit code; kScriptOk to go on.
    int run_line(const std::string& line, int number);
    // Evaluates an expression as the script prints it; false if it names something unknown.
    bool evaluate(const std::vector<std::string>& expr, std::string& value, std::string& error);
    long steps_run() const { return steps_; }
    // Stops after this many steps in all (for --steps); the script's lines after it are not run.
    void set_step_limit(long limit) { step_limit_ = limit; }
    bool reached_step_limit() const { return step_limit_ >= 0 && steps_ >= step_limit_; }
    // Without a mixer (a headless run) the sound player's records for one
    // are dropped after every step rather than kept.
    void set_mixer(bool present) { mixer_ = present; }

private:
    int bad(int number, const std::string& message);
    // Prints the world's notices that this runner has not printed yet.
    void report_notices(int number);
    // Moves the effects that the world made since the last call into both of
    // the lists that `effects` and `placed_effects` print, each with its own count.
    void collect_effects();
    rt::World& world_;
    std::ostream& out_;
    std::ostream& err_;
    long steps_ = 0;
    bool left_opening_room_ = false;  // a room command has run
    long step_limit_ = -1;
    std::string pending_sounds_;
    std::vector<rt::Effect> unprinted_effects_;  // since the last `print effects`
    std::vector<rt::Effect> unprinted_placed_;   // since the last `print placed_effects`
    std::uint64_t notices_seen_ = 0;
    // Whether the sounds and effects made in a step are kept for a later
    // print: lines run one by one keep them; a whole script, while a later
    // line of it prints them.
    bool keep_sounds_ = true, keep_effects_ = true;
    bool mixer_ = true;
};

}  // namespace app
