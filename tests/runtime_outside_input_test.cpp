// Numbers and files from outside the program: far-flung numbers stay defined,
// nothing that would not load again is saved, a save never loses the slot
// (not to a second process, a full disk or a planted link), reads are
// bounded, and names are echoed escaped.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>

#include "app/script.h"
#include "app/session.h"
#include "app/settings.h"
#include "runtime/fields.h"
#include "runtime/save.h"
#include "runtime/text_file.h"
#include "test_support.h"

namespace {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A save text with its checksum made right again after an edit.
std::string resealed(const std::string& text) {
    const size_t first = text.find('\n'), second = text.find('\n', first + 1);
    const std::string body = text.substr(second + 1);
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char c : body) h = (h ^ c) * 0x100000001b3ull;
    char sum[20];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(h));
    return text.substr(0, first + 1) + "checksum " + sum + "\n" + body;
}

std::string replace_line(const std::string& text, const std::string& start, const std::string& line) {
    const size_t at = text.find("\n" + start);
    EXPECT_NE(at, std::string::npos) << start;
    const size_t end = text.find('\n', at + 1);
    return text.substr(0, at + 1) + line + text.substr(end);
}

struct Outcome {
    int code;
    std::string out, err;
};

Outcome script(app::Session& session, const std::string& text) {
    std::istringstream in(text);
    std::ostringstream out, err;
    app::ScriptRunner runner(session.world(), out, err);
    const int code = runner.run(in);
    return {code, out.str(), err.str()};
}

// Runs the program itself with a shell command line; standard error is kept.
Outcome program(const std::string& arguments) {
    TempDir dir;
    const std::string err_file = (dir.path() / "err").string();
    const std::string command = std::string(DUSKBLADE_BINARY) + " " + arguments + " 2>" + err_file;
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {}, read_file(err_file)};
}

bool finite_state(const rt::World& w) {
    for (const auto& inst : w.instances())
        if (!std::isfinite(inst->x) || !std::isfinite(inst->y) || !std::isfinite(inst->vx) || !std::isfinite(inst->vy))
            return false;
    return true;
}

// ---- far-flung numbers ---------------------------------------------------------

// Numbers past the bound are refused where they enter; within it, a far-flung
// angle moves by its place in one turn and a huge speed stops at the edge of
// what a double holds, rather than reaching the contact grid as NaN.
TEST(FarFlung, NumbersStayDefinedFromEveryEntrance) {
    const struct {
        const char* lines;
        int code;
        const char* message;
    } cases[] = {
        {"set saia1o.direction 1e308\n", 2, "saia1o.direction: not within -1e9 to 1e9"},
        {"set saia1o.x -1e300\n", 2, "saia1o.x: not within -1e9 to 1e9"},
        {"spawn maro 1e300 5\n", 2, "usage: spawn OBJECT X Y"},
        {"set hp 1e10\n", 2, "not a number"},
        {"set saia1o.speed 1\nset saia1o.direction 999999937\nstep 30\n", 0, ""},
        {"set saia1o.speed 1e9\nstep 90\n", 0, ""},
    };
    for (const auto& c : cases) {
        Arena arena;
        app::Session& s = arena.session;
        const Outcome r = script(s, c.lines);
        EXPECT_EQ(r.code, c.code) << c.lines;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.lines << r.err;
        EXPECT_TRUE(finite_state(s.world())) << c.lines;
    }
    // One turn and a million turns point the same way.
    EXPECT_NEAR(rt::dcos(1e8 * 360 + 30), rt::dcos(30), 1e-12);
    EXPECT_TRUE(std::isfinite(rt::dsin(1e308)));
}

TEST(FarFlung, ASpeedThatOverflowsStopsAndABoxThatIsNotANumberTouchesNothing) {
    Arena arena;
    app::Session& s = arena.session;
    rt::World& w = s.world();
    rt::Instance* marker = w.create("trigger1o", 1000, 900);
    marker->set_speed(std::numeric_limits<double>::max());  // code, not a script: no bound on the way in
    rt::Instance* box = w.create("chaosasaro", 1000, 900);
    box->x = std::nan("");
    const double hp = w.global("hp");
    for (int i = 0; i < 4; ++i) w.step();
    EXPECT_TRUE(std::isfinite(marker->x));
    EXPECT_EQ(marker->speed, 0);
    EXPECT_EQ(w.global("hp"), hp);
}

// ---- what a save holds ---------------------------------------------------------

// A number that is not finite is never written: the old slot stays, the
// reason names the field, and the player is told.
TEST(SaveSlot, ANumberThatIsNotFiniteIsNeverSaved) {
    Arena arena;
    app::Session& s = arena.session;
    ASSERT_TRUE(s.world().save_slot("zur"));
    const std::string before = read_file(s.store().path_of("zur"));
    s.world().first("saia1o")->x = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(s.world().save_slot("zur"));
    EXPECT_NE(s.world().last_save_error().find("saia1o.x is not a number within -1e9 to 1e9"), std::string::npos);
    EXPECT_EQ(read_file(s.store().path_of("zur")), before);
    EXPECT_NE(s.world().outbox().notice().text.find("cannot save"), std::string::npos);
    EXPECT_TRUE(s.world().load_slot("zur"));
}

// A room's size and the view are bounded on load exactly as when they are set.
TEST(SaveSlot, RoomSizeAndViewAreBoundedOnLoad) {
    Arena arena;
    app::Session& s = arena.session;
    const std::string good = rt::SaveCodec::encode(s.world());
    const struct {
        const char* start;
        const char* line;
        double width, height;  // room size, or view size for view lines
    } cases[] = {
        {"room_size", "room_size 1e300 1e300", rt::kMaxRoomSide, rt::kMaxRoomSide},
        {"room_size", "room_size 0 -4", 1, 1},
        {"view", "view 0 0 0 0 sador1o", 1, 1},
        {"view", "view 0 0 -5 1e300 sador1o", 1, rt::kMaxRoomSide},
    };
    for (const auto& c : cases) {
        const std::string text = resealed(replace_line(good, c.start, c.line));
        rt::World w(s.registry());
        std::string error;
        ASSERT_TRUE(rt::SaveCodec::decode(text, w, error)) << c.line << ": " << error;
        const bool room = std::string(c.start) == "room_size";
        EXPECT_EQ(room ? w.room().width : w.view().width, c.width) << c.line;
        EXPECT_EQ(room ? w.room().height : w.view().height, c.height) << c.line;
        w.step();
    }
    // Far-flung numbers in an instance are refused, not carried into the step.
    rt::World w(s.registry());
    std::string error;
    const std::string far = resealed(replace_line(good, "  x 1000", "  direction 1e308"));
    EXPECT_FALSE(rt::SaveCodec::decode(far, w, error));
    EXPECT_NE(error.find("direction"), std::string::npos) << error;
}

// Slots of the formats before this one are refused by name, whatever follows
// their first line.
TEST(SaveSlot, ASlotOfAnOlderFormatIsRefusedByName) {
    TempDir dir;
    app::Session s(dir.path().string());
    for (const char* first : {"duskblade-save 1", "duskblade-save 2"}) {
        rt::World w(s.registry());
        std::string error;
        EXPECT_FALSE(rt::SaveCodec::decode(std::string(first) + "\nchecksum 0\nroom arena\n", w, error));
        EXPECT_EQ(error, "saved by an older version of the game") << first;
    }
}

// Every finite number reads back to itself from its printed form.
TEST(SaveSlot, NumbersReadBackExactly) {
    std::mt19937_64 bits(7);
    int checked = 0;
    while (checked < 200000) {
        const std::uint64_t b = bits();
        double v;
        std::memcpy(&v, &b, sizeof v);
        if (!std::isfinite(v)) continue;
        ++checked;
        double back = 0;
        const std::string text = rt::format_number(v);
        ASSERT_TRUE(rt::parse_number(text, back)) << text;
        ASSERT_EQ(back, v) << text;
    }
    double ignored;
    for (const char* refused : {"", "+5", "0x10", " 5", "5 ", "1e400", "nan", "inf", "1,5"})
        EXPECT_FALSE(rt::parse_number(refused, ignored)) << refused;
}

// ---- the slot on disk ------------------------------------------------------------

// Two processes saving the same slot again and again, and a reader loading it
// meanwhile: every load finds a whole save, and no temporary file is left.
TEST(SaveSlot, ConcurrentSavesNeverLeaveABrokenSlot) {
    TempDir dir;
    {
        app::Session s(dir.path().string());
        ASSERT_TRUE(s.start("arena"));
        ASSERT_TRUE(s.world().save_slot("zur"));
    }
    pid_t writers[2];
    for (int k = 0; k < 2; ++k) {
        writers[k] = ::fork();
        ASSERT_GE(writers[k], 0);
        if (writers[k] == 0) {
            app::Session s(dir.path().string());
            s.start("arena");
            bool ok = true;
            for (int i = 0; i < 150 && ok; ++i) {
                s.world().global("hp") = k * 1000 + i;
                ok = s.world().save_slot("zur");
            }
            ::_exit(ok ? 0 : 1);
        }
    }
    app::Session reader(dir.path().string());
    int loads = 0;
    for (int i = 0; i < 150; ++i) {
        EXPECT_TRUE(reader.world().load_slot("zur")) << reader.world().last_save_error();
        ++loads;
    }
    for (pid_t w : writers) {
        int status = 0;
        ::waitpid(w, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(loads, 150);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().extension() == ".tmp", false) << entry.path();
}

TEST(SaveSlot, APlantedLinkIsReplacedNotFollowed) {
    TempDir dir;
    const auto outside = dir.path() / "precious.txt";
    std::ofstream(outside) << "keep me";
    std::filesystem::create_directories(dir.path() / "saves");
    std::filesystem::create_symlink(outside, dir.path() / "saves" / "zur.sav");
    app::Session s((dir.path() / "saves").string());
    ASSERT_TRUE(s.start("arena"));
    EXPECT_FALSE(s.world().load_slot("zur"));  // a link is not read either
    EXPECT_NE(s.world().last_save_error().find("symbolic link"), std::string::npos);
    ASSERT_TRUE(s.world().save_slot("zur"));
    EXPECT_EQ(read_file(outside), "keep me");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.path() / "saves" / "zur.sav")));
    EXPECT_TRUE(s.world().load_slot("zur"));
}

// A disk that cannot take the save: the old slot stays, the reason is named,
// and the player is told in the notice that the window shows.
TEST(SaveSlot, AFullDiskKeepsTheOldSaveAndSaysWhy) {
    TempDir dir;
    {
        app::Session s(dir.path().string());
        ASSERT_TRUE(s.start("arena"));
        ASSERT_TRUE(s.world().save_slot("zur"));
    }
    const std::string before = read_file(dir.path() / "zur.sav");
    // A file size limit stands in for the full disk, in a child so that it ends there.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{512, 512};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        app::Session s(dir.path().string());
        s.start("arena");
        const bool saved = s.world().save_slot("zur");
        const bool told = s.world().outbox().notice().text.find("too large") != std::string::npos &&
                          s.world().outbox().notice().key == "disk-full";
        ::_exit(!saved && told ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(read_file(dir.path() / "zur.sav"), before);

    const struct {
        int error;
        const char* reason;
        const char* key;
    } reasons[] = {{ENOSPC, "the disk is full", "disk-full"},
                   {EROFS, "the disk is read-only", "read-only"},
                   {EACCES, "permission denied", "permission"},
                   {EDQUOT, "quota", "quota"}};
    for (const auto& r : reasons) {
        EXPECT_NE(rt::error_reason(r.error).find(r.reason), std::string::npos) << r.reason;
        EXPECT_STREQ(rt::error_key(r.error), r.key);
    }
}

// Headless, a save that fails when the hero leaves the room is a line on
// standard error naming the reason; the game goes on into the next room.
TEST(SaveSlot, AFailedSaveOnLeavingARoomIsReported) {
    TempDir dir;
    std::ofstream(dir.path() / "not-a-directory") << "x";
    std::ofstream(dir.path() / "leave.txt") << "room arena\nset saia1o.x 5000\nstep 3\nexpect room = room2\n";
    const Outcome r = program("--headless --save-dir " + (dir.path() / "not-a-directory").string() + " --script " +
                              (dir.path() / "leave.txt").string());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("cannot save"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("not-a-directory"), std::string::npos) << r.err;
}

// ---- bounded reads -------------------------------------------------------------

TEST(OutsideFiles, OnlyRegularFilesAreReadAndWithinTheirCaps) {
    TempDir dir;
    const auto fifo = dir.path() / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(dir.path() / "big") << std::string(2000, 'a') << '\n';
    std::ofstream(dir.path() / "long") << "short\n" << std::string(300, 'b') << "\n";
    std::ofstream(dir.path() / "fine") << "one\ntwo\n";
    std::filesystem::create_symlink(dir.path() / "fine", dir.path() / "link");
    const rt::TextLimits limits{1000, 200};
    const struct {
        std::filesystem::path path;
        bool follow;
        const char* error;  // empty: read
    } cases[] = {
        {"/dev/zero", true, "is not a regular file"},
        {fifo, true, "is not a regular file"},  // and the open does not wait for a writer
        {dir.path() / "big", true, "longer than 1000 bytes"},
        {dir.path() / "long", true, "line 2 of"},
        {dir.path() / "link", false, "is a symbolic link"},
        {dir.path() / "link", true, ""},
        {dir.path() / "fine", false, ""},
    };
    for (const auto& c : cases) {
        const rt::TextRead r = rt::read_text_file(c.path, limits, c.follow);
        EXPECT_EQ(r.text.has_value(), *c.error == '\0') << c.path;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.path << ": " << r.error;
    }
    EXPECT_TRUE(rt::read_text_file(dir.path() / "none", limits).missing);

    // The same at every entrance: the script, the slot and the settings.
    EXPECT_EQ(program("--headless --script /dev/zero").code, app::kScriptBad);
    EXPECT_NE(program("--headless --script - </dev/zero").err.find("longer than"), std::string::npos);
    app::Session s(dir.path().string());
    std::filesystem::rename(fifo, dir.path() / "zur.sav");
    EXPECT_FALSE(s.world().load_slot("zur"));
    EXPECT_NE(s.world().last_save_error().find("not a regular file"), std::string::npos);
    ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    std::filesystem::create_directories(dir.path() / "duskblade");
    ASSERT_EQ(::mkfifo((dir.path() / "duskblade" / "settings.ini").c_str(), 0600), 0);
    std::string error;
    EXPECT_EQ(app::load_links(error).weblog, app::Links{}.weblog);
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    ::unsetenv("XDG_CONFIG_HOME");
}

// Names from a script, a save or a settings file reach standard error with
// their control characters escaped.
TEST(OutsideFiles, EchoedNamesHaveTheirControlCharactersEscaped) {
    Arena arena;
    app::Session& s = arena.session;
    const Outcome r = script(s, "spawn \x1b[2Jmaro 1 2\n");
    EXPECT_NE(r.err.find("'\\x1b[2Jmaro'"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\x1b'), std::string::npos);

    const std::string save = resealed(rt::SaveCodec::encode(s.world()) + "instance \x07maro 999\nend\n");
    rt::World w(s.registry());
    std::string error;
    EXPECT_FALSE(rt::SaveCodec::decode(save, w, error));
    EXPECT_NE(error.find("\\x07maro"), std::string::npos) << error;

    app::Links links;
    EXPECT_FALSE(app::parse_links("col\rour = https://a.example\n", links, error));
    EXPECT_NE(error.find("col\\x0dour"), std::string::npos) << error;
}

}  // namespace
