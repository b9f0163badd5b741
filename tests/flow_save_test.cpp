// A saved game outlives the program: a later run loads the same state, and a
// slot that cannot be read is refused without losing anything.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/script.h"
#include "app/session.h"
#include "runtime/save.h"
#include "test_support.h"

namespace {

// Runs a script on a fresh session over the given save directory.
int run_script(const std::string& save_dir, const std::string& room, const std::string& text) {
    app::Session session(save_dir);
    EXPECT_TRUE(session.start(room));
    std::istringstream script(text);
    std::ostringstream out, err;
    app::ScriptRunner runner(session.world(), out, err);
    const int code = runner.run(script);
    EXPECT_EQ(code, app::kScriptOk) << err.str();
    return code;
}

// Writes a script into the folder and gives its path.
std::string write_script(const TempDir& dir, const char* name, const std::string& text) {
    const auto path = dir.path() / name;
    std::ofstream(path) << text;
    return path.string();
}

// Leaving the arena mid-fight saves it; a second session loads it back as it was.
TEST(FlowSave, AGameSavedOnLeavingLoadsTheSameStateInALaterSession) {
    TempDir saves;
    run_script(saves.path().string(), "arena",
               "spawn maro 3000 920\nset maro.jema 7\nspawn mardayereo 3400 920\nset mardayereo.jemab 4\n"
               "set hp 55\nset jado 12\nstep 3\nset saia1o.x 4100\nstep\nexpect room = room2\n");
    std::string saved;
    {
        std::ifstream file(rt::SaveStore(saves.path()).path_of("zur"));
        std::stringstream text;
        text << file.rdbuf();
        saved = text.str();
    }
    ASSERT_FALSE(saved.empty());

    app::Session later(saves.path().string());
    ASSERT_TRUE(later.start("roomload"));
    rt::World& world = later.world();
    world.set_touch(0, true, 500, 500);
    world.step();
    world.set_touch(0, false, 0, 0);
    world.step();
    EXPECT_EQ(world.room().name, "arena");
    EXPECT_EQ(world.global("hp"), 55);
    EXPECT_EQ(world.global("jado"), 12);
    ASSERT_NE(world.first("maro"), nullptr);
    EXPECT_EQ(world.first("maro")->get("jema"), 7);
    ASSERT_NE(world.first("mardayereo"), nullptr);
    EXPECT_EQ(world.first("mardayereo")->get("jemab"), 4);
    // The loaded state is the saved one, field for field.
    EXPECT_EQ(rt::SaveCodec::encode(world), saved);
}

// Two runs of the program over one save directory.
TEST(FlowSave, ALaterRunOfTheProgramLoadsTheSave) {
    TempDir saves;
    const auto script = [&](const char* name, const std::string& text) { return write_script(saves, name, text); };
    const std::string first = script("first.txt",
                                     "room arena\nspawn maro 3000 920\nset maro.jema 9\nset hp 77\n"
                                     "set saia1o.x 4100\nstep\nexpect room = room2\n");
    const std::string second = script("second.txt",
                                      "room roomload\ntouch 0 500 500\nstep\nlift 0\nstep\nexpect room = arena\n"
                                      "expect maro.jema = 9\nexpect hp = 77\nstep\nexpect room = room2\n");
    const std::string run =
        std::string(DUSKBLADE_BINARY) + " --headless --save-dir " + saves.path().string() + " --script ";
    EXPECT_EQ(std::system((run + first).c_str()), 0);
    EXPECT_EQ(std::system((run + second).c_str()), 0);
}

// Without --save-dir a headless run keeps its slot to itself: a later run does
// not find it, and the player's own save folder is never touched.
TEST(FlowSave, AHeadlessRunWithoutSaveDirKeepsItsSaveToItself) {
    TempDir dir;
    const auto script = [&](const char* name, const std::string& text) { return write_script(dir, name, text); };
    // The first run leaves the arena (which saves) and loads the save back.
    const std::string leave = script("leave.txt",
                                     "room arena\nset hp 77\nset saia1o.x 4100\nstep\nexpect room = room2\n"
                                     "set hp 5\nload\nexpect hp = 77\n");
    // The second finds no save: the load button leaves it on the stage screen.
    const std::string find =
        script("find.txt", "room roomload\ntouch 0 500 500\nstep\nlift 0\nstep\nexpect room = roomload\n");
    const std::filesystem::path home = dir.path() / "data";
    const std::string run = "XDG_DATA_HOME=" + home.string() + " " + DUSKBLADE_BINARY + " --headless --script ";
    EXPECT_EQ(std::system((run + leave).c_str()), 0);
    EXPECT_EQ(std::system((run + find).c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(home / "duskblade"));
}

// An unreadable slot is refused: nothing changes, the failure sound plays, the
// player is told why, and the slot is left as it was.
TEST(FlowSave, AnUnreadableSlotChangesNothing) {
    TempDir saves;
    const auto slot = rt::SaveStore(saves.path()).path_of("zur");
    std::ofstream(slot) << "duskblade-save 1\nchecksum 0\nroom arena\n";
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("roomload"));
    rt::World& world = session.world();
    world.global("hp") = 31;
    world.sounds().take_started();
    world.set_touch(0, true, 500, 500);
    world.step();
    world.set_touch(0, false, 0, 0);
    world.step();
    EXPECT_EQ(world.room().name, "roomload");
    EXPECT_EQ(world.global("hp"), 31);
    EXPECT_EQ(world.count("loadkono"), 1);
    const auto started = world.sounds().take_started();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_STREQ(rt::sound_def(started[0]).name, "khataseda");
    EXPECT_EQ(world.outbox().notice().key, "load");
    EXPECT_EQ(world.outbox().notice().text, "cannot load: saved by an older version of the game");
    std::ifstream file(slot);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "duskblade-save 1\nchecksum 0\nroom arena\n");
}

// An empty slot is no fault: the load button plays the failure sound and the
// screen shows that there is no save yet, but nothing is told in words (a
// script's runner prints no notice for it).
TEST(FlowSave, AnEmptySlotGivesNoNotice) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("roomload"));
    rt::World& world = session.world();
    world.set_touch(0, true, 500, 500);
    world.step();
    world.set_touch(0, false, 0, 0);
    world.step();
    EXPECT_EQ(world.room().name, "roomload");
    EXPECT_EQ(world.outbox().notice_serial(), 0u) << world.outbox().notice().text;
    EXPECT_EQ(world.outbox().notice().key, "empty");
    EXPECT_EQ(world.outbox().notice().text, "");
}

}  // namespace
