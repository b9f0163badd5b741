// The game as the bot plays it: a session run through the same script runner
// that replays recordings, the fingers of every step played so far, and the
// ways back (a replay from the start) and aside (a copy of the state to try a
// move on). What it writes is a recording in the --record form: `touch`,
// `lift` and `step` lines only.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/script.h"
#include "app/session.h"
#include "runtime/world.h"

namespace bot {

// One finger: down at a GUI position, or up.
struct Finger {
    bool down = false;
    double gx = 0, gy = 0;
    bool operator==(const Finger&) const = default;
};
using Hand = std::array<Finger, rt::kTouchPoints>;

class Game {
public:
    // save_dir is emptied first: a recording starts with no save in its slot.
    // The lines of prefix (a scenario script) run first, every time the game
    // starts again; the recording holds only what comes after them. The prefix
    // is to end with every finger up.
    explicit Game(std::filesystem::path save_dir, std::vector<std::string> prefix = {}, std::string room = {});
    rt::World& world() { return session_->world(); }
    const rt::Registry& registry() { return session_->registry(); }

    // Runs one step with the fingers of hand.
    void step(const Hand& hand);
    long steps() const { return static_cast<long>(hands_.size()); }
    const Hand& hand() const { return last_; }
    // Back to the state after `steps` steps: the recording is cut there and
    // replayed from the start, so the state is exactly the one a replay reaches.
    void rewind(long steps);
    // A copy of the state to try moves on, with the fingers as they are now
    // (a save holds no fingers): it is the state two steps back, as a save's
    // text, run on by those two steps, so that the second of them presses and
    // releases as the game's did. It has no save slot. snapshot() gives the
    // text that is kept for it, fork() makes a copy from it.
    const std::string& snapshot() const { return two_back_; }
    std::unique_ptr<rt::World> fork(const std::string& snapshot) const;
    // A game that is never forked keeps no states and runs much faster.
    void set_forkable(bool forkable) { forkable_ = forkable; }

    // The recording, with runs of steps folded into `step N`.
    void write(std::ostream& out) const;

private:
    void restart();
    void apply(const Hand& hand);

    std::filesystem::path save_dir_;
    std::vector<std::string> prefix_;
    std::string room_;  // the room the game starts in ("" the first of the list)
    std::unique_ptr<app::Session> session_;
    std::ostringstream runner_out_, runner_err_;
    std::unique_ptr<app::ScriptRunner> runner_;
    std::vector<Hand> hands_;  // the fingers of every step played
    Hand last_{};
    std::string one_back_, two_back_;  // the states before the last two steps, as a save's text
    Hand hand_before_last_{};          // the fingers of the step before the last
    bool forkable_ = true;
};

// Steps a copy with the fingers of hand.
void step_copy(rt::World& world, Hand& was, const Hand& hand);

// Runs a recording's lines through runner one step at a time, calling
// after_step after each step.
void replay_steps(app::ScriptRunner& runner, const std::vector<std::string>& recording,
                  const std::function<void()>& after_step);

}  // namespace bot
