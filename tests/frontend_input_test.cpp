// Touch points from fingers, mouse and keys; the recorder; the link settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "app/headless.h"
#include "app/live.h"
#include "app/script.h"
#include "app/session.h"
#include "app/settings.h"
#include "input/menu_focus.h"
#include "input/recorder.h"
#include "input/touch_input.h"
#include "test_support.h"

namespace {

using input::Source;
using input::TouchInput;
using input::TouchPlace;

// The changes of the coming step as the lines a recording would hold.
std::vector<std::string> lines(const std::vector<input::TouchChange>& changes) {
    std::vector<std::string> out;
    for (const input::TouchChange& c : changes) out.push_back(input::to_line(c));
    return out;
}

// Fractions of the view, not pixels: commands() scales them by the view size it is handed, so 0.5,
// 0.5 in a 1000 by 700 view becomes 500 350.
TouchPlace screen(double fx, double fy) {
    TouchPlace p;
    p.fx = fx, p.fy = fy;
    return p;
}

TEST(FrontendInput, SourcesKeepTheirPointAndShareTheFive) {
    TouchInput in;
    const Source mouse{Source::Kind::mouse, 0}, key{Source::Kind::key, 7};
    ASSERT_TRUE(in.down(mouse, screen(0.5, 0.5)));
    ASSERT_TRUE(in.down(key, *input::button_centre(app::Session().registry(), "rasts")));
    EXPECT_EQ(lines(in.changes(1000, 700)), (std::vector<std::string>{"touch 0 500 350", "touch 1 176 645"}));
    for (int f = 0; f < 3; ++f) EXPECT_TRUE(in.down({Source::Kind::finger, f}, screen(0.1, 0.1)));
    EXPECT_FALSE(in.down({Source::Kind::finger, 9}, screen(0.2, 0.2)));  // a sixth finger finds no point
    in.changes(1000, 700);
    in.up(mouse);
    in.move({Source::Kind::finger, 1}, screen(0.2, 0.3));
    // Only what changed: the mouse's point lifts, the moved finger's point follows.
    EXPECT_EQ(lines(in.changes(1000, 700)), (std::vector<std::string>{"lift 0", "touch 3 200 210"}));
    // Screen places follow the view's size (a zoomed view), key places do not.
    EXPECT_EQ(lines(in.changes(1100, 770)),
              (std::vector<std::string>{"touch 2 110 77", "touch 3 220 231", "touch 4 110 77"}));
}

TEST(FrontendInput, QuickTapIsHeldForOneStepAndReleaseAllLiftsEverything) {
    TouchInput in;
    const Source finger{Source::Kind::finger, 1};
    in.down(finger, screen(0.25, 0.5));
    in.up(finger);  // down and up between two steps
    EXPECT_EQ(lines(in.changes(1000, 700)), std::vector<std::string>{"touch 0 250 350"});
    EXPECT_EQ(lines(in.changes(1000, 700)), std::vector<std::string>{"lift 0"});
    EXPECT_TRUE(lines(in.changes(1000, 700)).empty());
    in.down(finger, screen(0.5, 0.5));
    in.down({Source::Kind::key, 3}, screen(0.6, 0.5));
    in.changes(1000, 700);
    in.release_all();
    EXPECT_EQ(lines(in.changes(1000, 700)), (std::vector<std::string>{"lift 0", "lift 1"}));
}

// Every key of the table presses a button that the game draws, and no key
// is listed twice; a key outside the table presses nothing.
TEST(FrontendInput, KeysPressTheButtonsOfTheTable) {
    app::Session session;
    std::set<std::string> keys;
    for (const input::KeyButton& k : input::key_buttons()) {
        EXPECT_TRUE(keys.insert(k.key).second) << k.key << " is listed twice";
        EXPECT_EQ(input::button_sprite_for_key(k.key), k.sprite) << k.key;
        EXPECT_TRUE(input::button_centre(session.registry(), k.sprite)) << k.key << " -> " << k.sprite;
    }
    EXPECT_EQ(input::button_sprite_for_key("Q"), "");
    EXPECT_EQ(input::button_sprite_for_key("a"), "");  // key names are SDL's, pad names are not keys
}

// Plays input the way the desktop loop does, recording it, then replays the
// record headlessly and compares the two states.
TEST(FrontendRecord, RecordedSessionReplaysToTheSameState) {
    TempDir dir;
    const std::string record = (dir.path() / "session.txt").string();
    {
        app::Session session((dir.path() / "a").string());
        session.start();
        std::ostringstream sink;
        app::ScriptRunner runner(session.world(), sink, sink);
        std::ofstream file(record);
        input::Recorder recorder(file);
        ASSERT_EQ(runner.run_line("room arena", 0), app::kScriptOk);
        recorder.command("room arena");
        app::Live live(session);
        live.record(&recorder);
        TouchInput& in = live.touches();
        const rt::Registry& reg = session.registry();
        const Source walk{Source::Kind::key, 1}, finger{Source::Kind::finger, 5}, mouse{Source::Kind::mouse, 0};
        for (int step = 0; step < 90; ++step) {
            if (step == 2) in.down(walk, *input::button_centre(reg, "rasts"));
            if (step == 20) in.down(finger, screen(0.81, 0.84));  // a finger on the light strike
            if (step == 24) in.up(finger);
            if (step == 40) in.up(walk);
            if (step == 50) in.down(mouse, screen(0.1, 0.9)), in.up(mouse);  // a quick click
            if (step == 60) in.down(walk, *input::button_centre(reg, "chaps"));
            live.step();
        }
        recorder.flush();
        ASSERT_TRUE(app::write_dump((dir.path() / "seen.json").string(), session.world()));
        EXPECT_NE(session.world().first("saia1o")->x, 1000);  // the walking did move him
    }
    std::ifstream check(record);
    std::string line;
    while (std::getline(check, line)) {
        const std::string cmd = line.substr(0, line.find(' '));
        EXPECT_TRUE(cmd == "room" || cmd == "touch" || cmd == "lift" || cmd == "step") << line;
    }
    const std::string replay = (dir.path() / "replay.json").string();
    const std::string command = std::string("'") + DUSKBLADE_BINARY + "' --headless --save-dir '" +
                                (dir.path() / "b").string() + "' --script '" + record + "' --dump '" + replay + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    auto slurp = [](const std::string& path) {
        std::ifstream f(path);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    const std::string seen = slurp((dir.path() / "seen.json").string());
    EXPECT_FALSE(seen.empty());
    EXPECT_EQ(slurp(replay), seen);
}

TEST(FrontendSettings, LinksComeFromTheFileOrDefaults) {
    app::Links links;
    std::string error;
    EXPECT_TRUE(
        app::parse_links("# links\nmessaging = https://a.example/x\n\nweblog=http://b.example\n", links, error));
    EXPECT_EQ(links.messaging, "https://a.example/x");
    EXPECT_EQ(links.weblog, "http://b.example");
    EXPECT_EQ(links.photos, app::Links{}.photos);

    const struct {
        const char* text;
        const char* why;
    } bad[] = {{"messaging https://a.example", "no ="},
               {"colour = https://a.example", "unknown key"},
               {"photos = javascript:alert(1)", "not http"},
               {"photos = file:///etc/passwd", "not http"},
               {"photos = https://a.example/$(rm -rf ~)", "blank inside"},
               {"photos = https://", "no host"}};
    for (const auto& b : bad) {
        app::Links l;
        l.photos = "changed";
        error.clear();
        EXPECT_FALSE(app::parse_links(b.text, l, error)) << b.why;
        EXPECT_FALSE(error.empty()) << b.why;
        EXPECT_EQ(error.find('\n'), std::string::npos) << b.why;
        EXPECT_EQ(l.photos, app::Links{}.photos) << b.why;  // a bad file gives the defaults
    }
}

TEST(FrontendSettings, SettingsFileLivesUnderTheConfigHome) {
    TempDir dir;
    ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(app::settings_path(), dir.path() / "duskblade" / "settings.ini");
    std::string error;
    EXPECT_EQ(app::load_links(error).weblog, app::Links{}.weblog);  // no file: defaults, no message
    EXPECT_TRUE(error.empty());
    std::filesystem::create_directories(dir.path() / "duskblade");
    std::ofstream(dir.path() / "duskblade" / "settings.ini") << "weblog = https://log.example/\nbroken line\n";
    EXPECT_EQ(app::load_links(error).weblog, app::Links{}.weblog);
    EXPECT_NE(error.find("line 2"), std::string::npos);
    ::unsetenv("XDG_CONFIG_HOME");
}

// The settings page writes the buttons' keys into the settings file and keeps
// its other lines; a file it cannot read is left alone.
TEST(FrontendSettings, TheButtonsSettingsAreKeptInTheFileWithItsOtherLines) {
    TempDir dir;
    ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    std::string error;
    ASSERT_TRUE(app::save_controls({120, 60, true}, error)) << error;  // no file yet: made
    app::Volumes volumes;
    input::ControlSettings read;
    app::load_links(error, &volumes, nullptr, &read);
    EXPECT_EQ(read, (input::ControlSettings{120, 60, true}));
    const std::filesystem::path file = app::settings_path();
    std::ofstream(file) << "# mine\nweblog = https://log.example/\nbutton_size = 90\nmusic_volume = 40\n";
    ASSERT_TRUE(app::save_controls({150, 100, false}, error)) << error;
    app::Links links = app::load_links(error, &volumes, nullptr, &read);
    EXPECT_TRUE(error.empty()) << error;
    EXPECT_EQ(links.weblog, "https://log.example/");
    EXPECT_EQ(volumes.music, 40);
    EXPECT_EQ(read, (input::ControlSettings{150, 100, false}));
    auto text = [&] {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(text(),
              "# mine\nweblog = https://log.example/\nmusic_volume = 40\nbutton_size = 150\n"
              "button_opacity = 100\nleft_handed = no\n");
    // A file too long to be a settings file is refused and left as it is.
    const std::string huge(app::kMaxSettingsBytes + 1, '#');
    std::ofstream(file) << huge;
    EXPECT_FALSE(app::save_controls({100, 100, false}, error));
    EXPECT_EQ(text().size(), huge.size());
    ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace

namespace {

TEST(FrontendSettings, VolumesAreWholePercentsBesideTheLinks) {
    const struct {
        const char* text;
        bool ok;
        int music, effects;
        bool shake = true;
    } cases[] = {
        {"", true, 80, 100},
        {"music_volume = 35\neffects_volume=0\n", true, 35, 0},
        {"effects_volume = 100\nweblog = https://log.example/\n", true, 80, 100},
        {"music_volume = 101", false, 80, 100},
        {"music_volume = -5", false, 80, 100},
        {"effects_volume = 7.5", false, 80, 100},
        {"effects_volume = 99999999999999999999", false, 80, 100},
        {"music_volume =", false, 80, 100},
        {"shake = off\nmusic_volume = 50", true, 50, 100, false},
        {"shake = on", true, 80, 100, true},
        {"shake = no", false, 80, 100, true},  // a refused file keeps every default
        {"music_volume = 10\nshake = 0", false, 80, 100, true},
    };
    for (const auto& c : cases) {
        app::Links links;
        app::Volumes volumes{1, 2, false};
        std::string error;
        EXPECT_EQ(app::parse_links(c.text, links, error, &volumes), c.ok) << c.text;
        EXPECT_EQ(volumes.music, c.music) << c.text;
        EXPECT_EQ(volumes.effects, c.effects) << c.text;
        EXPECT_EQ(volumes.shake, c.shake) << c.text;
        EXPECT_EQ(error.empty(), c.ok) << c.text;
    }
}

TEST(FrontendSettings, ControlsTakeBoundedSizeOpacityAndHand) {
    const struct {
        const char* text;
        bool ok;
        input::ControlSettings controls;
    } cases[] = {
        {"", true, {}},
        {"button_size = 150\nbutton_opacity = 20\nleft_handed = yes\n", true, {150, 20, true}},
        {"button_size = 80\nleft_handed = no\n", true, {80, 100, false}},
        {"button_size = 79", false, {}},
        {"button_size = 151", false, {}},
        {"button_opacity = 19", false, {}},
        {"button_opacity = 100.5", false, {}},
        {"left_handed = 1", false, {}},
        {"button_size = 120\nleft_handed = maybe", false, {}},  // a refused file keeps nothing of it
    };
    for (const auto& c : cases) {
        app::Links links;
        input::ControlSettings controls{99, 99, true};
        std::string error;
        EXPECT_EQ(app::parse_links(c.text, links, error, nullptr, nullptr, &controls), c.ok) << c.text;
        EXPECT_EQ(controls, c.controls) << c.text;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace

namespace {

TEST(FrontendSettings, SmoothMotionIsOnUnlessTurnedOff) {
    const struct {
        const char* text;
        bool ok, smooth;
    } cases[] = {
        {"", true, true},
        {"smooth_motion = off\n", true, false},
        {"smooth_motion=on\nmusic_volume = 10\n", true, true},
        {"smooth_motion = 0", false, true},
        {"smooth_motion = OFF", false, true},
        {"smooth_motion = off\nbroken", false, true},  // a bad file gives every default
    };
    for (const auto& c : cases) {
        app::Links links;
        app::Motion motion{!c.smooth};
        std::string error;
        EXPECT_EQ(app::parse_links(c.text, links, error, nullptr, &motion), c.ok) << c.text;
        EXPECT_EQ(motion.smooth, c.smooth) << c.text;
    }
}

}  // namespace

namespace {

// The keys on the menu screens: the focus moves through the screen's buttons,
// and Enter presses the focused one the way a finger would.
TEST(FrontendMenuFocus, KeysMoveTheFocusAndEnterPressesTheButton) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("roommeno"));
    rt::World& world = session.world();
    std::ostringstream sink;
    app::ScriptRunner runner(world, sink, sink);
    input::MenuFocus focus;
    TouchInput in;
    auto step = [&] {
        for (const std::string& line : lines(in.changes(world.view().width, world.view().height)))
            ASSERT_EQ(runner.run_line(line, 0), app::kScriptOk) << line;
        ASSERT_EQ(runner.run_line("step", 0), app::kScriptOk);
    };
    step();
    auto name = [&](const rt::Instance* inst) { return inst ? world.registry().kind(inst->object).name : "none"; };
    EXPECT_TRUE(focus.active(world));
    EXPECT_FALSE(focus.shown(world));  // not until a key is used
    const struct {
        int by;
        const char* then;
    } moves[] = {{1, "marahelo"}, {1, "exito"}, {1, "endo"}, {1, "marahelo"}, {-1, "endo"}, {-2, "marahelo"}};
    for (const auto& m : moves) {
        focus.move(world, m.by);
        EXPECT_EQ(name(focus.focused(world)), m.then) << m.by;
    }
    ASSERT_TRUE(focus.shown(world));
    const rt::Box box = *focus.shown(world);
    const auto place = focus.press_place(world);
    ASSERT_TRUE(place);
    EXPECT_TRUE(box.left < place->gx + world.view().x && place->gx + world.view().x < box.right);
    // Enter down and up: the play button takes it and the stage screen follows.
    const Source enter{Source::Kind::key, 40};
    in.down(enter, *place);
    step();
    EXPECT_EQ(focus.held(world).size(), 1u);  // drawn pressed while held
    in.up(enter);
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(world.room().name, "roomload");
    // A new screen starts again at its first button, hidden until a key.
    EXPECT_FALSE(focus.shown(world));
    EXPECT_EQ(name(focus.focused(world)), "level1o");
    ASSERT_TRUE(session.start("arena"));
    EXPECT_FALSE(focus.active(world));  // playing rooms keep the keys for the buttons
}

// The live loop's keys: on a menu screen the arrows move the focus and
// Return presses the focused button; in a playing room a key holds its
// button, and its release lets go wherever the focus has gone.
TEST(FrontendInput, TheLiveLoopRoutesKeysToTheFocusOrToTheButtons) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("roommeno"));
    rt::World& world = session.world();
    app::Live live(session);
    live.step();
    const Source down{Source::Kind::key, 81}, enter{Source::Kind::key, 40}, walk{Source::Kind::key, 7};
    EXPECT_TRUE(live.key(down, "Down", true));
    EXPECT_TRUE(live.overlay(false).focus);          // shown from the first key on
    EXPECT_TRUE(live.key(down, "Tab", true));        // on to the second button
    EXPECT_TRUE(live.key(down, "Tab", true, true));  // and back to the first
    EXPECT_FALSE(live.key(walk, "D", true));         // no button of a menu screen
    live.key(walk, "D", false);
    live.key(enter, "Return", true);
    live.step();
    EXPECT_EQ(live.overlay(false).held.size(), 1u);
    live.key(enter, "Return", false);
    for (int i = 0; i < 3 && world.room().name == "roommeno"; ++i) live.step();
    EXPECT_EQ(world.room().name, "roomload");
    ASSERT_TRUE(session.start("arena"));
    EXPECT_FALSE(live.key(walk, "D", true));
    const auto centre = input::button_centre(session.registry(), "rasts");
    EXPECT_EQ(lines(live.touches().changes(1000, 700)),
              std::vector<std::string>{input::to_line({0, true, centre->gx, centre->gy})});
    live.key(walk, "D", false);
    EXPECT_EQ(lines(live.touches().changes(1000, 700)), std::vector<std::string>{"lift 0"});
}

// What the game asks of the platform comes back from the live step: a slot
// written once (the page then hands it to the browser's storage), a failed
// save's notice once (the window shows and tells it; no script line number),
// the keep-awake of a playing room as it stands from then on.
TEST(FrontendInput, TheLiveStepHandsBackTheNoticeOnceAndTheStandingRequests) {
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("arena"));
    app::Live live(session);
    EXPECT_TRUE(live.step().asks.keep_awake);  // a playing room keeps the display awake
    ASSERT_TRUE(session.world().save_slot("zur"));
    EXPECT_TRUE(live.step().asks.saved);
    EXPECT_FALSE(live.step().asks.saved);
    session.world().set_save_store(nullptr);
    EXPECT_FALSE(session.world().save_slot("zur"));
    const rt::Requests asks = live.step().asks;
    EXPECT_FALSE(asks.saved);
    ASSERT_TRUE(asks.notice);
    EXPECT_EQ(asks.notice->text, "cannot save: no save directory");
    EXPECT_FALSE(live.step().asks.notice);
    EXPECT_FALSE(asks.quit);
    EXPECT_TRUE(asks.links.empty());
    EXPECT_FALSE(live.overlay(false).notice.empty());  // shown for a while
}

// Every pad button a player can press reaches a button of the game, no two
// do the same, and the pad alone can do all that the keyboard can.
TEST(FrontendInput, PadReachesEveryActionOfTheKeyboard) {
    app::Session session;
    std::set<std::string> by_pad;
    for (const input::KeyButton& b : input::pad_buttons()) {
        EXPECT_TRUE(input::button_centre(session.registry(), b.sprite)) << b.key << " -> " << b.sprite;
        EXPECT_TRUE(by_pad.insert(b.sprite).second) << b.key << " repeats " << b.sprite;
    }
    for (const input::KeyButton& k : input::key_buttons())
        EXPECT_TRUE(by_pad.count(k.sprite)) << "no pad button for " << k.key << " (" << k.sprite << ")";
    EXPECT_EQ(input::button_sprite_for_pad("start"), "");  // start pauses, in the window
    EXPECT_EQ(input::button_sprite_for_pad("guide"), "");
}

}  // namespace
