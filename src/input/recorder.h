// Writes a played session as a scenario script: `room`, `touch`, `lift` and
// `step` lines, with runs of steps without input folded into one `step N`.
// Replayed headlessly, the script reaches the same state.
#pragma once

#include <ostream>
#include <string>

#include "input/touch_change.h"

namespace input {

class Recorder {
public:
    explicit Recorder(std::ostream& out) : out_(out) {}
    ~Recorder() { flush(); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    // A `room` line, written after any steps before it.
    void command(const std::string& line);
    // A `touch` or `lift` line, the same way.
    void change(const TouchChange& change) { command(to_line(change)); }
    void step() { ++pending_steps_; }
    void flush();

private:
    std::ostream& out_;
    long pending_steps_ = 0;
};

}  // namespace input
