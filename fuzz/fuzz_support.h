// What the fuzz targets share: one game set up once, in a save directory of
// its own, and a check that ends the run with a message when it fails.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/session.h"

namespace fuzz {

inline const std::string& save_dir() {
    static const std::string dir = [] {
        const auto path = std::filesystem::temp_directory_path() / ("duskblade-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path.string();
    }();
    return dir;
}

// The game's tables, set up once.
inline app::Session& session() {
    static app::Session s(save_dir());
    return s;
}

// A fresh world in the test room, as every input starts from.
inline rt::World& fresh_world() {
    static std::unique_ptr<rt::World> world;
    world = std::make_unique<rt::World>(session().registry());
    world->set_save_store(&session().store());
    world->global("hp") = 100;
    world->global("jado") = 100;
    world->enter_room("arena");
    return *world;
}

inline void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

}  // namespace fuzz
