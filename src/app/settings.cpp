/*
 * Finds, reads, checks and rewrites the settings file, which holds one key = value pair a line.
 * Loading runs from settings_path through a size-limited read to parse_links, which either hands
 * out every group of settings or resets them all to their defaults. Saving the controls works on
 * the text of the file instead: with_controls replaces just the lines of the controls, and
 * save_controls writes the result to a second file and renames it over the first.
 */
#include "app/settings.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include "runtime/text_file.h"

namespace app {

namespace {
// Carriage returns count as blanks, so a file with CRLF line ends reads like one with LF. Text
// made only of blanks gives an empty string.
std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}
}  // namespace

namespace {
// A host of this machine: localhost, a loopback or unspecified address in
// any of the forms that a browser reads as one (127.1, 2130706433, 0x7f.1);
// also a host that cannot be read, such as an unclosed bracket.
bool loopback_host(std::string host) {
    if (host.empty()) return true;  // no host to be sure of
    for (char& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host == "localhost" || (host.size() > 10 && host.ends_with(".localhost"))) return true;
    if (!host.empty() && host.front() == '[') {
        in6_addr six{};
        // For a lone "[" this gives an empty string: substr accepts a start equal to the length
        // and cuts the count to what is there. The test for the closing bracket then catches it.
        const std::string inner = host.substr(1, host.size() - 2);
        if (host.back() != ']' || ::inet_pton(AF_INET6, inner.c_str(), &six) != 1) return true;  // unreadable
        if (IN6_IS_ADDR_LOOPBACK(&six) || IN6_IS_ADDR_UNSPECIFIED(&six)) return true;
        return IN6_IS_ADDR_V4MAPPED(&six) && (six.s6_addr[12] == 127 || six.s6_addr[12] == 0);
    }
    in_addr four{};
    if (std::isdigit(static_cast<unsigned char>(host.back())) && ::inet_aton(host.c_str(), &four) == 1) {
        const std::uint32_t a = ntohl(four.s_addr);
        return (a >> 24) == 127 || (a >> 24) == 0;
    }
    return false;
}
}  // namespace

bool safe_web_address(const std::string& a) {
    const bool http = a.rfind("http://", 0) == 0, https = a.rfind("https://", 0) == 0;
    if (!http && !https) return false;
    const size_t host = a.find("//") + 2;
    if (host >= a.size() || a[host] == '/' || a[host] == ':' || a[host] == '@') return false;
    // No user name or password before the host, and no host of this machine.
    const std::string authority = a.substr(host, a.find_first_of("/?#", host) - host);
    if (authority.find('@') != std::string::npos) return false;
    // The colons inside brackets belong to an IPv6 address, so there the host ends after the
    // bracket: "[::1]:80" gives "[::1]". With the bracket unclosed, npos + 1 wraps to 0 and the
    // host comes out empty, which loopback_host answers with true.
    const size_t port = authority.front() == '[' ? authority.find(']') + 1 : authority.find(':');
    if (loopback_host(authority.substr(0, port))) return false;
    // No blanks, controls or quotes, and none of the characters that a shell
    // would act on: the address is handed to the system's opener as it stands.
    static constexpr std::string_view refused = "\"'`\\<>$;|&(){}*!";
    // Bytes outside ASCII are refused along with blanks and controls. The list also rules out a
    // query with several parameters, such as "?a=1&b=2", because of its ampersand.
    for (unsigned char ch : a)
        if (ch <= 0x20 || ch >= 0x7F || refused.find(static_cast<char>(ch)) != std::string_view::npos) return false;
    return a.size() <= 2048;
}

// Collects into local values and hands them out only after the last line, so a fault anywhere also
// discards the keys read before it. A null pointer means that the caller does not want that group,
// but a bad line of the group still fails the parse. A repeated key takes its last value, and a
// key left out gets its default, not what the caller had before.
bool parse_links(const std::string& text, Links& links, std::string& error, Volumes* volumes, Motion* motion,
                 input::ControlSettings* controls) {
    Links parsed;
    Volumes levels;
    Motion drawn;
    input::ControlSettings buttons;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // A refused file gives the built-in links; names from it are echoed escaped.
    auto fail = [&](const std::string& message) {
        error = "settings line " + std::to_string(number) + ": " + rt::escaped(message);
        links = Links{};
        if (volumes) *volumes = Volumes{};
        if (motion) *motion = Motion{};
        if (controls) *controls = {};
        return false;
    };
    // No line has been read yet and number is 0, so fail is called for its resets and its message
    // is then replaced by one without a line number.
    if (text.size() > kMaxSettingsBytes) {
        fail("");
        error = "settings file is longer than " + std::to_string(kMaxSettingsBytes) + " bytes";
        return false;
    }
    if (const size_t long_line = rt::first_long_line(text, kMaxSettingsLine)) {
        number = static_cast<int>(long_line);
        return fail("longer than " + std::to_string(kMaxSettingsLine) + " characters");
    }
    while (std::getline(in, line)) {
        ++number;
        const std::string t = trim(line);
        // A comment must have a line to itself: "music_volume = 50 # low" is refused, because the
        // mark becomes part of the value. A section heading other than [links] fails below for
        // want of an equals sign.
        if (t.empty() || t[0] == '#' || t[0] == ';' || t == "[links]") continue;
        const size_t eq = t.find('=');
        if (eq == std::string::npos) return fail("expected key = address");
        const std::string key = trim(t.substr(0, eq)), value = trim(t.substr(eq + 1));
        // A whole number from lo to hi, else -1.
        auto whole = [&](int lo, int hi) {
            // At most three digits are let through, so stoi can neither throw nor overflow. Digits
            // alone never give a negative number, which leaves -1 free to mean refused.
            const bool digits =
                !value.empty() && value.size() <= 3 && value.find_first_not_of("0123456789") == std::string::npos;
            const int n = digits ? std::stoi(value) : -1;
            return n >= lo && n <= hi ? n : -1;
        };
        auto range = [&](int lo, int hi) {
            return "'" + key + "' must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
        };
        if (key == "music_volume" || key == "effects_volume") {
            const int level = whole(0, 100);
            if (level < 0) return fail(range(0, 100));
            (key == "music_volume" ? levels.music : levels.effects) = level;
            continue;
        }
        if (key == "shake") {
            if (value != "on" && value != "off") return fail("'shake' must be on or off");
            levels.shake = value == "on";
            continue;
        }
        if (key == "button_size" || key == "button_opacity") {
            const bool size = key == "button_size";
            const int lo = size ? input::kMinButtonSize : input::kMinButtonOpacity;
            const int hi = size ? input::kMaxButtonSize : input::kMaxButtonOpacity;
            const int n = whole(lo, hi);
            if (n < 0) return fail(range(lo, hi));
            (size ? buttons.size : buttons.opacity) = n;
            continue;
        }
        if (key == "smooth_motion") {
            if (value != "on" && value != "off") return fail("'smooth_motion' must be on or off");
            drawn.smooth = value == "on";
            continue;
        }
        if (key == "left_handed") {
            if (value != "yes" && value != "no") return fail("'left_handed' must be yes or no");
            buttons.left_handed = value == "yes";
            continue;
        }
        std::string* slot = key == "messaging" ? &parsed.messaging
                            : key == "photos"  ? &parsed.photos
                            : key == "weblog"  ? &parsed.weblog
                                               : nullptr;
        if (!slot)
            return fail("unknown key '" + key +
                        "' (messaging, photos, weblog, music_volume, effects_volume, smooth_motion, button_size, "
                        "button_opacity, left_handed, shake)");
        // An empty value fails here too, having no scheme. To keep a built-in link, its line has
        // to be left out.
        if (!safe_web_address(value)) return fail("'" + key + "' must be an http or https address");
        *slot = value;
    }
    links = parsed;
    if (volumes) *volumes = levels;
    if (motion) *motion = drawn;
    if (controls) *controls = buttons;
    return true;
}

// Edits lines instead of writing out parsed settings, so comments, the order of lines and the
// other keys survive. "# button_size = 40" stays as well, since its key is read as "#
// button_size". Old lines of the three keys are dropped before the new ones are appended, so
// repeated saves do not pile them up.
std::string with_controls(const std::string& text, const input::ControlSettings& controls) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        const std::string t = trim(line);
        const std::string key = trim(t.substr(0, t.find('=')));
        if (t.find('=') != std::string::npos &&
            (key == "button_size" || key == "button_opacity" || key == "left_handed"))
            continue;
        out += line + '\n';
    }
    const input::ControlSettings c = input::bounded(controls);
    out += "button_size = " + std::to_string(c.size) + "\nbutton_opacity = " + std::to_string(c.opacity) +
           "\nleft_handed = " + (c.left_handed ? "yes" : "no") + "\n";
    return out;
}

bool save_controls(const input::ControlSettings& controls, std::string& error) {
    const std::filesystem::path path = settings_path();
    std::string text;
    const rt::TextRead read = rt::read_text_file(path, {kMaxSettingsBytes, kMaxSettingsLine});
    // A missing file counts as empty text. One that exists but cannot be read stops the save, as
    // writing would replace settings that were never seen.
    if (!read.missing) {
        if (!read.text) {
            error = read.error;
            return false;
        }
        text = *read.text;
    }
    std::error_code ec;
    // The result is not looked at: without the directory the file below cannot be opened, and that
    // is reported.
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path fresh = path.string() + ".new";
    {
        std::ofstream out(fresh, std::ios::binary | std::ios::trunc);
        out << with_controls(text, controls);
        // Writes may sit in the stream's buffer, so an error such as a full disk may show only
        // once they are flushed. The test has to come after this.
        out.flush();
        if (!out) {
            error = "cannot write the settings file '" + rt::escaped(fresh.string()) + "'";
            std::filesystem::remove(fresh, ec);
            return false;
        }
    }
    // The new file lies in the same directory, so the rename stays within one file system and
    // replaces the old file in a single step. The block above has closed the stream by now.
    std::filesystem::rename(fresh, path, ec);
    if (ec) {
        error = "cannot replace the settings file '" + rt::escaped(path.string()) + "': " + ec.message();
        std::filesystem::remove(fresh, ec);
        return false;
    }
    return true;
}

// A variable that is set but empty counts as unset. With HOME=/home/user and no XDG_CONFIG_HOME
// the result is /home/user/.config/duskblade/settings.ini; with neither, the path is relative to
// the current directory.
std::filesystem::path settings_path() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (xdg && *xdg) {
        base = xdg;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".config";
    } else {
        base = ".";
    }
    return base / "duskblade" / "settings.ini";
}

// A missing file is no error: the built-in links are returned and error is left alone. If the file
// is missing or cannot be read, volumes, motion and controls are not written, so the caller should
// pass them in already holding the values wanted in that case.
Links load_links(std::string& error, Volumes* volumes, Motion* motion, input::ControlSettings* controls) {
    Links links;
    const rt::TextRead read = rt::read_text_file(settings_path(), {kMaxSettingsBytes, kMaxSettingsLine});
    if (read.missing) return links;
    if (!read.text) {
        error = read.error;
        return links;
    }
    // The result can be ignored, since a refused file has already reset links and filled error.
    parse_links(*read.text, links, error, volumes, motion, controls);
    return links;
}

}  // namespace app
