// The game's only settings: the three web addresses that the link buttons of
// the screens open. Read from a small `key = value` file; anything missing
// keeps its built-in default.
#pragma once

#include <filesystem>
#include <string>

namespace render {

struct Links {
    // Placeholders until the maker's own addresses are set in the file.
    std::string messaging = "https://example.com/duskblade/channel";
    std::string photos = "https://example.com/duskblade/photos";
    std::string weblog = "https://example.com/duskblade/log";
};

// Parses the text of a settings file into links (starting from defaults).
// Returns false with a one-line message in error for a malformed file, and
// then leaves every link at its default.
bool parse_links(const std::string& text, Links& links, std::string& error);
// $XDG_CONFIG_HOME/duskblade/settings.ini, or ~/.config/duskblade/settings.ini.
std::filesystem::path settings_path();
// Reads the settings file; a missing file gives the defaults silently.
Links load_links(std::string& error);
// Only plain http and https addresses may be opened.
bool safe_web_address(const std::string& address);

}  // namespace render
