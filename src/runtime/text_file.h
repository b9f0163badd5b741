// Text from outside the program (scripts, save slots, settings): read only
// from regular files or standard input, never past a size cap or with a line
// past a length cap, and each refusal a one-line reason. Also the escaping of
// outside text before it is echoed to a terminal.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

struct TextLimits {
    std::size_t max_bytes;
    std::size_t max_line;  // characters in one line, without its end
};

struct TextRead {
    std::optional<std::string> text;  // empty on failure
    std::string error;                // why, naming the file
    bool missing = false;             // there was no such file
};

// follow_links false: a symbolic link in place of the file is refused.
TextRead read_text_file(const std::filesystem::path& path, const TextLimits& limits, bool follow_links = true);
// Reads an open descriptor to its end (standard input: a file, a pipe or a
// terminal), under the same caps; name is for messages.
TextRead read_text_descriptor(int fd, std::string_view name, const TextLimits& limits);

// The first line (counting from 1) longer than max_line characters, or 0.
std::size_t first_long_line(std::string_view text, std::size_t max_line);

// Outside text made safe to print: control characters and backslashes as
// \xNN escapes, so that a name cannot move the cursor or end a line.
std::string escaped(std::string_view text);

// A reason for a failed system call, in the player's words where it matters.
std::string error_reason(int error_number);
// The same as one short key for a notice on screen: "disk-full", "read-only",
// "permission", "quota", "disk-error", "busy" (the slot's lock was held too
// long), or "other".
const char* error_key(int error_number);

}  // namespace rt
