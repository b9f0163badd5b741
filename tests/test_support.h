// Small helpers shared by the tests.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "app/session.h"
#include "runtime/draw_list.h"
#include "runtime/registry.h"
#include "runtime/world.h"

// Links a test's small registry, as a world needs: every object that the test
// names is one of its own, plain unless the test gave it handlers.
inline rt::Registry& linked(rt::Registry& registry) {
    for (rt::ObjectId id = 0; id < registry.object_count(); ++id)
        if (registry.definitions(id) == 0) registry.define(registry.kind(id).name);
    registry.link();
    return registry;
}

// A fresh directory under the system's temp directory, removed afterwards.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("duskblade-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A session in the test room `arena` (a wide playing room with the hero, his
// group and the whole HUD, full health and magic), saving into a folder of
// its own.
struct Arena {
    TempDir saves;
    app::Session session{saves.path().string()};
    rt::World& world = session.world();
    Arena() { EXPECT_TRUE(session.start("arena")); }
};

// The rectangles that the room layer's bars fill, in drawing order: a bar is
// its background over the whole rectangle, then its fill.
inline std::vector<rt::DrawCommand> filled_rects(const rt::DrawList& list) {
    std::vector<rt::DrawCommand> out;
    for (const rt::DrawCommand& c : list.commands) {
        if (c.layer != rt::DrawLayer::room) continue;
        if (c.type != rt::DrawCommand::Type::bar) continue;
        rt::DrawCommand back = c;
        back.tint = c.back;
        out.push_back(back);
        if (c.progress <= 0) continue;
        rt::DrawCommand fill = back;
        fill.tint = c.tint;
        fill.x2 = c.x + (c.x2 - c.x) * c.progress;
        out.push_back(fill);
    }
    return out;
}
