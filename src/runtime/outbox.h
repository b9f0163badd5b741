// What the game asks of the platform that runs it: to end, to keep the
// display from dimming, to open one of its web links, to tell the player a
// notice, to keep a save slot that it has written. The game posts them here; a front end takes them after each step
// and does what its platform can (a headless run ignores most of them).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/types.h"

namespace rt {

// A short line for the player from the runtime itself, such as a save that
// failed. key names its kind in a word, for a front end that shows a picture
// for each kind (for a save: error_key of its failure).
struct Notice {
    std::string text;
    std::string key;
    std::uint64_t step = 0;  // the world's step count when it was posted
};

// What a front end takes after a step. New kinds of request go here, each
// with its own field, so that a front end reads the ones it knows.
struct Requests {
    bool quit = false;        // the game has ended
    bool keep_awake = false;  // keep the display awake from now on
    std::vector<WebLink> links;
    std::optional<Notice> notice;  // posted since the last take (the latest)
    bool saved = false;            // a save slot was written since the last take
};

class Outbox {
public:
    void quit() { quit_ = true; }
    // Asked once, it holds for the rest of the run.
    void keep_awake() { keep_awake_ = true; }
    void open_link(WebLink link) { links_.push_back(link); }
    void slot_written() { saved_ = true; }
    void notify(Notice notice) {
        notice_ = std::move(notice);
        ++notice_serial_;
    }
    // A notice for the screen alone, with nothing to tell in words (a load
    // that found no save is no fault): the window shows it while it is the
    // latest, but it has no serial, so nobody prints or takes it.
    void show(Notice notice) { notice_ = std::move(notice); }

    bool quit_asked() const { return quit_; }
    bool keep_awake_asked() const { return keep_awake_; }
    // The latest notice; the serial grows with every one (0: none yet). The
    // window shows the latest for a while; the headless runner prints each once.
    const Notice& notice() const { return notice_; }
    std::uint64_t notice_serial() const { return notice_serial_; }

    // The links asked for since the last take, the notice if a new one came,
    // whether a slot was written, and the standing quit and keep-awake.
    Requests take() {
        Requests r{quit_, keep_awake_, std::exchange(links_, {}), std::nullopt, std::exchange(saved_, false)};
        if (notice_serial_ != notice_taken_) r.notice = notice_, notice_taken_ = notice_serial_;
        return r;
    }

private:
    bool quit_ = false;
    bool keep_awake_ = false;
    std::vector<WebLink> links_;
    bool saved_ = false;
    Notice notice_;
    std::uint64_t notice_serial_ = 0;
    std::uint64_t notice_taken_ = 0;
};

}  // namespace rt
