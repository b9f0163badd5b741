// The bot's game: every step takes the touch changes that the recording will
// hold, applied as a replay applies them, so the bot's state is the state a
// replay reaches.
#include "bot/game.h"

#include <ostream>
#include <sstream>
#include <string>

#include "input/recorder.h"
#include "input/touch_change.h"
#include "runtime/save.h"

namespace bot {

namespace {

// The changes that take the fingers from was to now, in finger order.
std::vector<input::TouchChange> changes(const Hand& was, const Hand& now) {
    std::vector<input::TouchChange> out;
    for (int i = 0; i < rt::kTouchPoints; ++i) {
        const Finger& a = was[static_cast<size_t>(i)];
        const Finger& b = now[static_cast<size_t>(i)];
        // A finger up in both hands is skipped even if its stored positions differ, while one that
        // stays down at a new position counts as a change.
        if (a == b || (!a.down && !b.down)) continue;
        out.push_back({i, b.down, b.down ? b.gx : 0, b.down ? b.gy : 0});
    }
    return out;
}

}  // namespace

Game::Game(std::filesystem::path save_dir, std::vector<std::string> prefix, std::string room)
    : save_dir_(std::move(save_dir)), prefix_(std::move(prefix)), room_(std::move(room)) {
    restart();
}

// Leaves hands_ alone, so that rewind can replay them afterwards.
void Game::restart() {
    std::filesystem::remove_all(save_dir_);
    std::filesystem::create_directories(save_dir_);
    // The runner works on the old session's world, so it goes before that session is replaced.
    runner_.reset();
    session_ = std::make_unique<app::Session>(save_dir_.string());
    session_->start(room_);
    runner_ = std::make_unique<app::ScriptRunner>(session_->world(), runner_out_, runner_err_);
    int number = 0;
    for (const std::string& line : prefix_) runner_->run_line(line, ++number);
    last_ = Hand{};
    hand_before_last_ = Hand{};
    one_back_ = two_back_ = rt::SaveCodec::encode(session_->world());
}

void Game::apply(const Hand& hand) {
    // Taken before the touches and the step: after step 10, one_back_ is the state after step 9
    // and two_back_ the one after step 8, from which fork plays steps 9 and 10 again.
    if (forkable_) {
        two_back_ = std::move(one_back_);
        one_back_ = rt::SaveCodec::encode(world());
    }
    hand_before_last_ = last_;
    for (const input::TouchChange& change : changes(last_, hand)) input::apply(world(), change);
    runner_->run_line("step", 0);
    last_ = hand;
}

void Game::step(const Hand& hand) {
    apply(hand);
    hands_.push_back(hand);
}

void Game::rewind(long steps) {
    if (steps >= this->steps()) return;
    // Cut first, since the loop below replays what is left, and through apply, because step would
    // append to hands_ while it is being walked.
    hands_.resize(static_cast<size_t>(steps));
    restart();
    for (const Hand& hand : hands_) apply(hand);
}

std::unique_ptr<rt::World> Game::fork(const std::string& snapshot) const {
    auto copy = std::make_unique<rt::World>(session_->registry());
    std::string error;
    rt::SaveCodec::decode(snapshot, *copy, error);
    // The last two steps again, so that the copy's fingers are as the game's.
    Hand was{};
    step_copy(*copy, was, hand_before_last_);
    step_copy(*copy, was, last_);
    return copy;
}

void Game::write(std::ostream& out) const {
    input::Recorder recorder(out);
    Hand was{};
    for (const Hand& hand : hands_) {
        for (const input::TouchChange& change : changes(was, hand)) recorder.change(change);
        recorder.step();
        was = hand;
    }
    recorder.flush();
}

// Only differences from was are applied, so the caller passes the same was from step to step.
void step_copy(rt::World& world, Hand& was, const Hand& hand) {
    for (const input::TouchChange& change : changes(was, hand)) input::apply(world, change);
    world.step();
    was = hand;
}

void replay_steps(app::ScriptRunner& runner, const std::vector<std::string>& recording,
                  const std::function<void()>& after_step) {
    for (const std::string& line : recording) {
        std::istringstream tokens(line);
        std::string command;
        // A bare "step" leaves the count at 1; "step 3" becomes three single steps, with
        // after_step called after each.
        long count = 1;
        tokens >> command >> count;
        if (command != "step") {
            runner.run_line(line, 0);
            continue;
        }
        for (long i = 0; i < count; ++i) {
            runner.run_line("step", 0);
            after_step();
        }
    }
}

}  // namespace bot
