// The game's settings: the three web addresses that the link buttons of the
// screens open, the volumes of music and effects, how motion is drawn, and
// the on-screen controls' size, opacity and hand (`button_size = 100`,
// `button_opacity = 100`, `left_handed = no`). Read from a small
// `key = value` file; anything missing keeps its built-in default.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "input/layout.h"

namespace app {

struct Links {
    // Placeholders until the maker's own addresses are set in the file.
    std::string messaging = "https://example.com/duskblade/channel";
    std::string photos = "https://example.com/duskblade/photos";
    std::string weblog = "https://example.com/duskblade/log";
};

// Volumes in percent, `music_volume = 80`, `effects_volume = 100`: whole numbers 0 to 100.
struct Volumes {
    int music = 80;
    int effects = 100;
    // `shake = off` stills the feel of a fight: no shake of the view, no
    // rumble or vibration when the hero is hurt, no hit pause.
    bool shake = true;
};

// `smooth_motion = on` (the default) draws frames at the display's rate, each
// instance between its places in the last two steps; `off` draws each step as
// it is, one frame per step.
struct Motion {
    bool smooth = true;
};

// A settings file is refused past these sizes.
inline constexpr std::size_t kMaxSettingsBytes = 64u << 10;
inline constexpr std::size_t kMaxSettingsLine = 4096;

// Parses the text of a settings file into links and volumes (starting from
// defaults). Returns false with a one-line message in error for a malformed
// file, and then leaves every setting at its default.
bool parse_links(const std::string& text, Links& links, std::string& error, Volumes* volumes = nullptr,
                 Motion* motion = nullptr, input::ControlSettings* controls = nullptr);
// $XDG_CONFIG_HOME/duskblade/settings.ini, or ~/.config/duskblade/settings.ini.
std::filesystem::path settings_path();
// Reads the settings file; a missing file gives the defaults silently.
Links load_links(std::string& error, Volumes* volumes = nullptr, Motion* motion = nullptr,
                 input::ControlSettings* controls = nullptr);
// Keeps the buttons' settings in the settings file: its other lines stay as
// they are, the three keys are written anew at its end. The file is replaced
// whole (a new file renamed over it), so a failed write leaves the old one.
// False with a one-line message on failure.
bool save_controls(const input::ControlSettings& controls, std::string& error);
// The text of a settings file with the buttons' keys set to `controls`.
std::string with_controls(const std::string& text, const input::ControlSettings& controls);
// Only plain http and https addresses may be opened, and none with a
// character that a shell would act on.
bool safe_web_address(const std::string& address);

}  // namespace app
