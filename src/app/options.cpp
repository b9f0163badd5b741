/*
 * Turns the program's argument list into an Options value and supplies the help and version texts.
 * The parser walks the arguments once, from left to right, and stops at the first bad one with a
 * message in error and no Options. Nothing is carried out here: --help and --version only set
 * flags, and options are not checked against each other, so both are left to the caller.
 */
#include "app/options.h"

#include <cstdlib>

#include "runtime/text_file.h"

namespace app {

const char* usage() {
    return "usage: duskblade [options]\n"
           "  --headless            run without a window\n"
           "  --script FILE         run a scenario script (- for standard input)\n"
           "  --steps N             run N steps (of the script, if one is given), then stop\n"
           "  --dump FILE           write the whole state as JSON when done (- for standard output)\n"
           "  --room NAME           start in room NAME\n"
           "  --save-dir DIR        keep the save slot in DIR (a headless run otherwise keeps\n"
           "                        it in a folder of its own, removed at its end)\n"
           "  --record FILE         write the session's input as a scenario script\n"
           "  --screenshot FILE     write the last frame as a PNG (with --steps)\n"
           "  --fullscreen          start in fullscreen\n"
           "  --window WxH          start with a window of W by H pixels\n"
           "  --mute                start without sound\n"
           "  --show-boxes          draw every collision box\n"
           "  --trace-frames FILE   write a line for every frame drawn: its time in ms, the\n"
           "                        steps run, how far it lies towards the next step, and\n"
           "                        where the hero is drawn (in the room and on the screen)\n"
           "  --help, -h            show this text\n"
           "  --version             show the version\n";
}

const char* version() { return "duskblade " DUSKBLADE_VERSION; }

namespace {
// Takes 1 to 12 characters of decimal text and requires strtol to have stopped at the end of it,
// so "12x" fails. strtol skips leading blanks and reads a sign, so "-5" passes and callers must
// check the range. out may have been written even when the result is false.
bool parse_long(const std::string& text, long& out) {
    if (text.empty() || text.size() > 12) return false;
    char* end = nullptr;
    out = std::strtol(text.c_str(), &end, 10);
    return *end == '\0';
}
}  // namespace

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances i past the value, so that the loop does not read it again as an option.
        // Whatever comes next is taken, even text that begins with dashes: in "--dump --mute" the
        // file is named --mute.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dump") {
            if (!value(o.dump)) return std::nullopt;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--mute") {
            o.mute = true;
        } else if (a == "--show-boxes") {
            o.show_boxes = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (a == "--save-dir") {
            if (!value(o.save_dir)) return std::nullopt;
        } else if (a == "--room") {
            if (!value(o.room)) return std::nullopt;
        } else if (a == "--trace-frames") {
            if (!value(o.trace_frames)) return std::nullopt;
        } else if (a == "--record") {
            if (!value(o.record)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (a == "--steps") {
            if (!value(v)) return std::nullopt;
            long n;
            // Zero passes and is not the same as leaving the option out, which keeps steps empty.
            if (!parse_long(v, n) || n < 0) {
                error = "--steps needs a whole number of steps, not '" + rt::escaped(v) + "'";
                return std::nullopt;
            }
            o.steps = n;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            // 1280x720 splits at the first x into 1280 and 720. A second x, as in 800x600x2, stays
            // in the height part, where parse_long refuses it. The tests below run left to right,
            // so w and h are compared only once both have been set.
            const size_t x = v.find('x');
            long w, h;
            if (x == std::string::npos || !parse_long(v.substr(0, x), w) || !parse_long(v.substr(x + 1), h) ||
                w < 100 || h < 70 || w > 16384 || h > 16384) {
                error = "--window needs a size like 1280x720, not '" + rt::escaped(v) + "'";
                return std::nullopt;
            }
            o.window_width = static_cast<int>(w);
            o.window_height = static_cast<int>(h);
        } else {
            error = "unknown option '" + rt::escaped(a) + "' (try --help)";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
