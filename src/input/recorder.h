// Writes a played session as a scenario script: `room`, `touch`, `lift` and
// `step` lines, with runs of steps without input folded into one `step N`.
// Replayed headlessly, the script reaches the same state.
#pragma once

#include <ostream>
#include <string>

namespace input {

class Recorder {
public:
    explicit Recorder(std::ostream& out) : out_(out) {}
    ~Recorder() { flush(); }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;
    // A `room`, `touch` or `lift` line, written after any steps before it.
    void command(const std::string& line);
    void step() { ++pending_steps_; }
    void flush();

private:
    std::ostream& out_;
    long pending_steps_ = 0;
};

}  // namespace input
