// Whole-state saving: the world as text, and the slots on disk.
//
// The text is line based and names things by name, never by index, so a save
// stays readable when tables grow. Its first line is the format and version,
// its second a checksum of the rest; a save that fails either is refused.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/limits.h"

namespace rt {

class World;
class Registry;

struct SaveCodec {
    // Returns false, with a one-line reason, for a state that holds a number
    // past the bounds of limits.h (or not finite): such a save would never
    // load. out holds the text either way.
    static bool encode(const World& world, std::string& out, std::string& error);
    static std::string encode(const World& world);
    // encode, then the text read back by decode into a fresh world: false,
    // with the loader's reason, for a save that the game would refuse.
    static bool encode_checked(const World& world, std::string& out, std::string& error);
    // The save's first two lines (format and version, checksum) put before a
    // body of save lines.
    static std::string seal(std::string_view body);
    // Reads text into out (a fresh world on the same registry). On failure
    // returns false with a one-line reason; out is then not to be used.
    static bool decode(std::string_view text, World& out, std::string& error);
};

// Named slots as files in one directory. Writes are atomic and safe against a
// second process saving the same slot: under a lock on the slot, the new save
// goes to a temporary file of its own, is flushed to the disk with its
// directory, and only then replaces the old one; a symbolic link planted in
// the slot's place is never followed. A failed write leaves the old save.
class SaveStore {
public:
    explicit SaveStore(std::filesystem::path directory) : directory_(std::move(directory)) {}
    // The directory the game uses by default: $XDG_DATA_HOME/duskblade, or
    // ~/.local/share/duskblade.
    static std::filesystem::path default_directory();

    // On failure, error_number (when given) holds the failed call's errno.
    bool write(std::string_view slot, const std::string& text, std::string& error, int* error_number = nullptr) const;
    // missing (when given) tells an empty slot from one that cannot be read.
    std::optional<std::string> read(std::string_view slot, std::string& error, bool* missing = nullptr) const;
    std::filesystem::path path_of(std::string_view slot) const;
    const std::filesystem::path& directory() const { return directory_; }

private:
    std::filesystem::path directory_;
};

bool valid_slot_name(std::string_view slot);

}  // namespace rt
