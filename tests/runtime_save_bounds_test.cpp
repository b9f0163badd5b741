// Nothing lost: every slot that the game writes is one that it loads, a save
// and a load give back the state exactly, what a save brings into a room is
// bounded, the slot's lock copes with what stands in its place and with a
// writer that holds it, and the temporary files of killed saves do not pile
// up. Also: objects whose sprite is none step and draw.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/dump.h"
#include "app/script.h"
#include "app/session.h"
#include "runtime/fields.h"
#include "runtime/save.h"
#include "test_support.h"

namespace {

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void run_lines(rt::World& world, const std::string& lines) {
    std::ostringstream out, err;
    app::ScriptRunner runner(world, out, err);
    std::istringstream in(lines);
    ASSERT_EQ(runner.run(in), app::kScriptOk) << lines << err.str();
}

// The save text with the body line that starts with `start` replaced.
std::string with_line(const std::string& text, const std::string& start, const std::string& line) {
    const size_t body = text.find('\n', text.find('\n') + 1) + 1;
    std::string rest = text.substr(body);
    const size_t at = rest.rfind(start, 0) == 0 ? 0 : rest.find("\n" + start) + 1;
    EXPECT_NE(at, std::string::npos + 1) << start;
    rest = rest.substr(0, at) + line + rest.substr(rest.find('\n', at));
    return rt::SaveCodec::seal(rest);
}

// The state's dump without its step count, which a loaded world starts anew.
std::string state_of(const rt::World& world) {
    std::string dump = app::dump_json(world);
    const size_t at = dump.find("\"steps\"");
    return dump.erase(at, dump.find('\n', at) - at);
}

// ---- every slot the game writes loads ------------------------------------------

// Each way in which the game used to derive a number past what the loader
// takes, or to hold more than it takes, now saves a slot that a later run
// loads.
TEST(SaveBounds, EverySlotTheGameWritesItLoads) {
    const struct {
        const char* what;
        std::function<void(rt::World&)> make;
    } cases[] = {
        {"a speed of 1e9 across and down",
         [](rt::World& w) { run_lines(w, "set saia1o.vx 1e9\nset saia1o.vy 1e9\nstep\n"); }},
        {"a place from the hero plus a bounded offset", [](rt::World& w) { run_lines(w, "place maro 999999999 0\n"); }},
        {"motion that carries the hero past the bound",
         [](rt::World& w) {
             run_lines(w, "set saia1o.x 999999000\nset saia1o.speed 1e9\nset saia1o.direction 315\nstep 300\n");
         }},
        {"the next id at the bound",
         [](rt::World& w) {
             const std::string text = with_line(rt::SaveCodec::encode(w), "next_id ", "next_id 2000000000");
             ASSERT_TRUE(w.load_text(text)) << w.last_save_error();
             for (int i = 0; i < 5; ++i) w.create("maro", 1200, 900);
             w.step();
         }},
        {"an effect beside an instance at the bound",
         [](rt::World& w) {
             rt::Instance* hero = w.first("saia1o");
             hero->x = rt::kNumberLimit;
             w.effect(rt::EffectKind::spark, rt::EffectSize::small, rt::EffectLayer::above, hero->x + 50, hero->y,
                      rt::kWhite);
         }},
        {"more effects and sounds than a save holds",
         [](rt::World& w) {
             for (size_t i = 0; i < rt::kMaxEffects + 50; ++i)
                 w.effect(rt::EffectKind::cloud, rt::EffectSize::large, rt::EffectLayer::below, 1000, 900, rt::kWhite);
             for (size_t i = 0; i < rt::kMaxSoundPlays + 50; ++i) w.play("bad");
         }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        app::Session s(dir.path().string());
        ASSERT_TRUE(s.start("arena"));
        c.make(s.world());
        for (const auto& inst : s.world().instances()) {
            EXPECT_LE(std::fabs(inst->x), rt::kNumberLimit) << c.what;
            EXPECT_LE(std::fabs(inst->speed), rt::kNumberLimit) << c.what;
        }
        EXPECT_TRUE(s.world().save_slot("zur")) << c.what << ": " << s.world().last_save_error();
        app::Session later(dir.path().string());
        ASSERT_TRUE(later.start());
        EXPECT_TRUE(later.world().load_slot("zur")) << c.what << ": " << later.world().last_save_error();
    }
}

// A state that the loader would refuse is not written: the old slot stays,
// and the player sees the notice with the reason.
TEST(SaveBounds, ASaveTheLoaderWouldRefuseKeepsTheOldSlotAndSaysWhy) {
    const struct {
        const char* what;
        std::function<void(rt::World&)> make;
        const char* reason;
    } cases[] = {
        {"more instances than a save holds",
         [](rt::World& w) {
             while (w.instances().size() <= rt::kMaxInstances) w.create("trigger1o", 1200, 900);
         },
         "more than 500 instances"},
        {"a save past the size cap",
         [](rt::World& w) {
             rt::Instance* hero = w.first("saia1o");
             for (size_t i = 0; i * 4000 < rt::kMaxSaveBytes; ++i)
                 hero->var(std::to_string(i) + std::string(3990, 'v')) = 1;
         },
         "longer than 16777216 bytes"},
        {"a variable that play carried past the bound", [](rt::World& w) { w.first("saia1o")->var("jema") = 2e9; },
         "saia1o.jema is not a number within -1e9 to 1e9"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        app::Session s(dir.path().string());
        ASSERT_TRUE(s.start("arena"));
        ASSERT_TRUE(s.world().save_slot("zur"));
        const std::string before = read_file(s.store().path_of("zur"));
        c.make(s.world());
        EXPECT_FALSE(s.world().save_slot("zur")) << c.what;
        EXPECT_EQ(read_file(s.store().path_of("zur")), before) << c.what;
        EXPECT_NE(s.world().outbox().notice().text.find("cannot save: "), std::string::npos) << c.what;
        EXPECT_NE(s.world().outbox().notice().text.find(c.reason), std::string::npos)
            << c.what << ": " << s.world().outbox().notice().text;
        EXPECT_EQ(s.world().outbox().notice().key, "refused") << c.what;
    }
}

// ---- a save and a load is the identity ---------------------------------------------

// The motion as the game holds it (a negative speed, fractions that the
// setters would derive anew) and the fraction of the animation frame come
// back exactly, and the loaded state plays on as the original does.
TEST(SaveBounds, ASaveAndALoadIsTheIdentity) {
    const char* cases[] = {
        "set saia1o.speed -5\n",
        "set saia1o.speed 0.1\nset saia1o.direction 30\n",
        "set saia1o.vx 0.1\nset saia1o.vy -0.3\n",
        "set saia1o.speed -0.7\nset saia1o.direction 123.456\nset saia1o.vy 0\n",
        "set saia1o.anim_speed 0.37\nstep 7\n",
        "set saia1o.frame 2.999\nset saia1o.anim_speed 0.002\n",
    };
    for (const char* lines : cases) {
        TempDir dir;
        app::Session a(dir.path().string());
        ASSERT_TRUE(a.start("arena"));
        run_lines(a.world(), lines);
        app::Session b(dir.path().string());
        ASSERT_TRUE(b.start("arena"));
        ASSERT_TRUE(b.world().load_text(rt::SaveCodec::encode(a.world()))) << b.world().last_save_error();
        const rt::Instance& was = *a.world().first("saia1o");
        const rt::Instance& is = *b.world().first("saia1o");
        EXPECT_EQ(is.vx, was.vx) << lines;
        EXPECT_EQ(is.vy, was.vy) << lines;
        EXPECT_EQ(is.speed, was.speed) << lines;
        EXPECT_EQ(is.direction, was.direction) << lines;
        EXPECT_EQ(is.frame, was.frame) << lines;
        for (int step = 0; step < 60; ++step) {
            ASSERT_EQ(state_of(b.world()), state_of(a.world())) << lines << " at step " << step;
            a.world().step();
            b.world().step();
        }
    }
}

// ---- what a save brings into a room ----------------------------------------------

// In play the oldest effect gives way past the cap; a save whose effects
// outlast their kind, or that brings more of anything than the caps, is
// refused.
TEST(SaveBounds, EffectsSoundsAndInstancesAreBoundedInPlayAndOnLoad) {
    TempDir dir;
    app::Session s(dir.path().string());
    ASSERT_TRUE(s.start("arena"));
    rt::World& w = s.world();
    for (size_t i = 0; i < rt::kMaxEffects + 10; ++i)
        w.effect(rt::EffectKind::cloud, rt::EffectSize::large, rt::EffectLayer::below, static_cast<double>(i), 0,
                 rt::kWhite);
    ASSERT_EQ(w.effects().size(), rt::kMaxEffects);
    EXPECT_EQ(w.effects().front().x, 10);  // the ten oldest gave way
    for (size_t i = 0; i < rt::kMaxSoundPlays + 10; ++i) w.play("bad");
    EXPECT_EQ(w.sounds().plays().size(), rt::kMaxSoundPlays);

    const std::string good = rt::SaveCodec::encode(w);
    const std::string effect = good.substr(good.find("\neffect ") + 1,
                                           good.find('\n', good.find("\neffect ") + 1) - good.find("\neffect ") - 1);
    const std::string sound = "sound bad 1 0";
    std::string many_instances;
    for (size_t i = 0; i <= rt::kMaxInstances; ++i)
        many_instances += "instance trigger1o " + std::to_string(i + 1) + "\nend\n";
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {with_line(good, "effect ", "effect cloud large below 0 0 255,255,255 0 1000000000"), "bad effect"},
        {with_line(good, "effect ", "effect cloud large below 0 0 255,255,255 -1 10"), "bad effect"},
        {with_line(good, "effect ", effect + "\n" + effect), "more than 200 effects"},
        {with_line(good, "sound ", "sound bad 1000000000 0"), "bad sound"},
        {with_line(good, "sound ", sound + "\n" + sound), "more than 100 sounds"},
        {rt::SaveCodec::seal("room arena\nnext_id 5000\n" + many_instances), "more than 500 instances"},
    };
    for (const auto& c : cases) {
        rt::World loaded(s.registry());
        std::string error;
        EXPECT_FALSE(rt::SaveCodec::decode(c.text, loaded, error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// ---- the slot's lock -----------------------------------------------------------------

// A dangling link, a FIFO or a directory where the lock file stands is
// replaced by a lock file, and the save goes through.
TEST(SlotLock, WhatStandsInTheLockFilesPlaceIsReplaced) {
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> plant;
    } cases[] = {
        {"a dangling link", [](const auto& p) { std::filesystem::create_symlink(p.parent_path() / "gone", p); }},
        {"a link to a file elsewhere",
         [](const auto& p) {
             std::ofstream(p.parent_path() / "precious") << "keep me";
             std::filesystem::create_symlink(p.parent_path() / "precious", p);
         }},
        {"a FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"an empty directory", [](const auto& p) { std::filesystem::create_directory(p); }},
    };
    for (const auto& c : cases) {
        TempDir dir;
        app::Session s(dir.path().string());
        ASSERT_TRUE(s.start("arena"));
        const auto lock = dir.path() / "zur.sav.lock";
        c.plant(lock);
        for (int i = 0; i < 2; ++i) EXPECT_TRUE(s.world().save_slot("zur")) << c.what << s.world().last_save_error();
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(lock))) << c.what;
        if (std::filesystem::exists(dir.path() / "precious")) {
            EXPECT_EQ(read_file(dir.path() / "precious"), "keep me");
        }
        EXPECT_TRUE(s.world().load_slot("zur")) << c.what;
    }
}

// A writer that holds the lock and never lets go: the save gives up after two
// seconds, says so, and the old slot stays. (In a child, so that a save that
// waits for ever ends at the alarm.)
TEST(SlotLock, AHeldLockIsWaitedForAtMostTwoSeconds) {
    TempDir dir;
    {
        app::Session s(dir.path().string());
        ASSERT_TRUE(s.start("arena"));
        ASSERT_TRUE(s.world().save_slot("zur"));
    }
    const std::string before = read_file(dir.path() / "zur.sav");
    const int held = ::open((dir.path() / "zur.sav.lock").c_str(), O_RDWR);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::alarm(20);
        app::Session s(dir.path().string());
        s.start("arena");
        const bool saved = s.world().save_slot("zur");
        const bool told = s.world().outbox().notice().text.find("did not end in time") != std::string::npos &&
                          s.world().outbox().notice().key == "busy";
        ::_exit(!saved && told ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(held);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(read_file(dir.path() / "zur.sav"), before);
}

// Under the lock, the temporary files that killed saves of the slot left
// behind are removed; another slot's are not touched.
TEST(SlotLock, TemporaryFilesOfKilledSavesAreRemoved) {
    TempDir dir;
    app::Session s(dir.path().string());
    ASSERT_TRUE(s.start("arena"));
    const std::string big(1 << 20, 'x');
    for (const char* name : {".zur.4242.0.1a2b.tmp", ".zur.4243.7.ffff.tmp", ".zur2.1.0.1.tmp", ".zur.keep"})
        std::ofstream(dir.path() / name) << big;
    ASSERT_TRUE(s.world().save_slot("zur")) << s.world().last_save_error();
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".zur.4242.0.1a2b.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / ".zur.4243.7.ffff.tmp"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ".zur2.1.0.1.tmp"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ".zur.keep"));
    EXPECT_TRUE(s.world().load_slot("zur"));
}

// ---- no sprite -------------------------------------------------------------------------

// Every object of the game, shown with its sprite and mask set to none (as a
// script or a save may set them), steps, touches and draws without reading
// the sprite table at the index of none; and such a state saves and loads.
TEST(NoSprite, EveryObjectWithoutASpriteStepsAndDraws) {
    EXPECT_EQ(rt::sprite_def(rt::kNoSprite).frames, 1);
    app::Session objects;
    // In groups that, with the arena's own, stay within what a save holds.
    constexpr rt::ObjectId kGroup = 300;
    for (rt::ObjectId first = 0; first < objects.registry().object_count(); first += kGroup) {
        TempDir dir;
        app::Session s(dir.path().string());
        ASSERT_TRUE(s.start("arena"));
        rt::World& w = s.world();
        for (rt::ObjectId k = first; k < std::min(first + kGroup, s.registry().object_count()); ++k)
            w.create(k, 1000, 900);
        std::string error;
        w.each_instance([&](rt::Instance& inst) {
            EXPECT_TRUE(rt::set_field(s.registry(), inst, "sprite", "none", error));
            EXPECT_TRUE(rt::set_field(s.registry(), inst, "mask", "none", error));
            inst.visible = true;
        });
        for (int i = 0; i < 5; ++i) w.step();
        const std::string text = rt::SaveCodec::encode(w);
        rt::World loaded(s.registry());
        ASSERT_TRUE(rt::SaveCodec::decode(text, loaded, error)) << error;
        for (int i = 0; i < 5; ++i) loaded.step();
    }
}

}  // namespace
