// Command-line options of the duskblade program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    bool headless = false;
    std::string script;  // scenario script to run ("-" for standard input)
    std::string dump;    // write the whole state as JSON to this file at the end ("-": standard output)
    std::optional<long> steps;
    std::string save_dir;  // overrides the default save directory
    std::string room;      // start in this room instead of the first one
    // Desktop only.
    std::string record;
    std::string screenshot;
    bool fullscreen = false;
    int window_width = 1000;
    int window_height = 700;
    bool mute = false;
    bool show_boxes = false;
    std::string trace_frames;
    bool help = false;
    bool version = false;
};

// Parses argv. On bad input returns nullopt with a one-line message in error.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);

const char* usage();
const char* version();

}  // namespace app
