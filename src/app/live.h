// The game as a window or a page plays it live, between the platform's input
// and its output: touch sources into the five touch points, keys and a pad
// onto the on-screen buttons or the menu focus, one step at a time, and what
// each step asks of the platform. The desktop and the browser front ends move
// their platform's events in and its pictures and sound out around it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/feel.h"
#include "app/session.h"
#include "audio/cues.h"
#include "audio/mixer.h"
#include "input/menu_focus.h"
#include "input/recorder.h"
#include "input/touch_input.h"
#include "render/compose.h"
#include "render/in_between.h"
#include "runtime/outbox.h"

namespace app {

// What a live step hands back to the front end.
struct Stepped {
    rt::Requests asks;                   // quit, keep awake, links, a notice
    std::vector<rt::SoundEvent> sounds;  // for the mixer, with the front end's own cues
    Feel feel;                           // a hurt, a landed strike: shake, rumble, hit pause
};

class Live {
public:
    explicit Live(Session& session) : session_(session) {}

    input::TouchInput& touches() { return touches_; }
    // A key by its SDL-like name ("A", "Left", "Space", "Return"): on a menu
    // screen the arrows and Tab move the focus (backwards with shift) and
    // Return or the keypad's Enter touches the focused button; elsewhere a key
    // holds the on-screen button it stands for. True when it moved the focus.
    bool key(input::Source source, std::string_view name, bool down, bool shift = false);
    // A pad's button by SDL's name ("a", "dpleft", "lefttrigger"): the same
    // with the pad's cross for the arrows and A for Return.
    bool pad(input::Source source, std::string_view button, bool down);

    // From now on every change and step goes to the recorder too (nullptr: none).
    void record(input::Recorder* recorder) { recorder_ = recorder; }
    // One step with the input as it stands.
    Stepped step();
    long steps() const { return steps_; }

    // The room as a frame `t` of the way from the step before the last to the
    // last (0 to 1; at 1, or with no step yet, the last step's list).
    const rt::DrawList& frame(double t);
    // What the front end draws over the game: the menu focus and the held
    // menu buttons, a notice while it is shown, the paused sign.
    render::Overlay overlay(bool paused);
    // Sounds are heard from the view.
    audio::Listener listener() const;
    // Where a frame's list draws the hero (room units), for traces of frame pacing.
    std::optional<double> hero_x(const rt::DrawList& list) const;

private:
    bool focus_key(input::Source source, bool back, bool on, bool press, bool down);
    void press(input::Source source, const std::string& sprite, bool down);

    Session& session_;
    input::TouchInput touches_;
    input::MenuFocus focus_;
    input::Recorder* recorder_ = nullptr;
    long steps_ = 0;
    FeelWatch feel_;
    rt::DrawList before_;  // the draw list of the step before the last
    audio::RoomCues cues_;
    render::InBetween between_;
};

}  // namespace app
