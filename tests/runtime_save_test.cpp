// Whole-state saving: a round trip gives back the same state, a failed save
// keeps the previous one, and a damaged or missing save changes nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "app/session.h"
#include "runtime/save.h"
#include "test_support.h"

namespace {

void make_some_state(rt::World& w) {
    w.step();
    rt::Instance* hero = w.first("saia1o");
    ASSERT_NE(hero, nullptr);
    hero->x = 1234.5;
    hero->facing = -1;
    hero->alarm[0] = 3;
    hero->var("odd") = 0.1 + 0.2;
    w.global("hp") = -0.1;
    w.play("bad");
    w.effect(rt::EffectKind::firework, rt::EffectSize::medium, rt::EffectLayer::below, 5, 6, {255, 0, 0});
    w.step();
}

TEST(Save, ARoundTripGivesBackTheSameState) {
    Arena arena;
    app::Session& a = arena.session;
    const TempDir& dir = arena.saves;
    make_some_state(a.world());
    ASSERT_TRUE(a.world().save_slot("zur")) << a.world().last_save_error();
    const std::string saved = rt::SaveCodec::encode(a.world());

    app::Session b(dir.path().string());  // a later run of the program
    ASSERT_TRUE(b.start());
    ASSERT_TRUE(b.world().load_slot("zur")) << b.world().last_save_error();
    EXPECT_TRUE(rt::SaveCodec::encode(b.world()) == saved);
    EXPECT_TRUE(b.world().playing("bad"));

    // Both go on the same way.
    for (int i = 0; i < 40; ++i) {
        a.world().step();
        b.world().step();
    }
    EXPECT_TRUE(rt::SaveCodec::encode(b.world()) == rt::SaveCodec::encode(a.world()));
}

TEST(Save, AFailedSaveKeepsThePreviousSave) {
    Arena arena;
    app::Session& s = arena.session;
    ASSERT_TRUE(s.world().save_slot("zur"));
    const auto path = s.store().path_of("zur");
    std::string before;
    {
        std::ifstream in(path);
        before.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The slot cannot be locked: a directory stands in the lock file's place.
    auto lock = path;
    lock += ".lock";
    std::filesystem::remove(lock);
    std::filesystem::create_directories(lock / "blocker");
    s.world().global("hp") = 3;
    EXPECT_FALSE(s.world().save_slot("zur"));
    EXPECT_FALSE(s.world().last_save_error().empty());
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
}

TEST(Save, AMissingOrDamagedSaveChangesNothing) {
    Arena arena;
    app::Session& s = arena.session;
    s.world().step();
    const std::string state = rt::SaveCodec::encode(s.world());
    EXPECT_FALSE(s.world().load_slot("zur"));  // empty slot

    ASSERT_TRUE(s.world().save_slot("zur"));
    std::string text;
    {
        std::ifstream in(s.store().path_of("zur"));
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string damaged[] = {
        "", "not a save\n", text.substr(0, text.size() / 2),    // cut short
        std::string(text).replace(text.find("hp "), 3, "hq "),  // checksum no longer matches
    };
    for (const std::string& bad : damaged) {
        std::ofstream(s.store().path_of("zur"), std::ios::trunc) << bad;
        EXPECT_FALSE(s.world().load_slot("zur"));
        EXPECT_TRUE(rt::SaveCodec::encode(s.world()) == state);
    }
    // A well-formed save naming an object this game does not have is refused too.
    std::string body = text.substr(text.find('\n', text.find('\n') + 1) + 1);
    const size_t at = body.find("instance saia1o");
    ASSERT_NE(at, std::string::npos);
    body.replace(at, 15, "instance nobodyo");
    rt::World probe(s.registry());
    std::string error;
    EXPECT_FALSE(rt::SaveCodec::decode(text.substr(0, text.find("checksum")) + "checksum x\n" + body, probe, error));
}

TEST(Save, SlotNamesCannotLeaveTheSaveDirectory) {
    for (const char* name : {"../x", "/etc/passwd", "", "a/b", "zur.", "Z"}) EXPECT_FALSE(rt::valid_slot_name(name));
    EXPECT_TRUE(rt::valid_slot_name("zur"));
}

}  // namespace
