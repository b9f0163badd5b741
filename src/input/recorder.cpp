/*
 * Counts steps and writes them as one line before the next command, so the script keeps their
 * order.
 */
#include "input/recorder.h"

namespace input {

void Recorder::command(const std::string& line) {
    flush();
    out_ << line << '\n';
}

void Recorder::flush() {
    if (pending_steps_ == 1) out_ << "step\n";
    if (pending_steps_ > 1) out_ << "step " << pending_steps_ << '\n';
    pending_steps_ = 0;
    out_.flush();
}

}  // namespace input
