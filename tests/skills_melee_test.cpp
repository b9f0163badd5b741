// The hero's doubles: five strikes, the spin and the dash.
#include <algorithm>

#include "enemies/creature.h"
#include "skills_support.h"

namespace {

// ---- five strikes ------------------------------------------------------------------

TEST_F(SkillsTest, FiveStrikesStrikeToTheRightOfTheHeroWhicheverWayHeFaces) {
    // The hero is turned left first, so that an actor standing 100 to the right cannot be
    // explained by his facing.
    hero().facing = -1;
    tap("panjkobs");
    ASSERT_EQ(count("saia5kobo"), 1);
    const rt::Instance& actor = *world().first("saia5kobo");
    EXPECT_EQ(actor.x, hero().x + 100);
    // Called to throw away the sounds made so far; each call hands over what has gathered since
    // the last one.
    sounds();
    // Cycle 1: frames 0 to 14 at moments 1 to 15; frame 9 lays six boxes far to the right.
    run_to_moment("kob5t", 10);
    EXPECT_EQ(rt::sprite_name(actor.sprite), std::string("mos2s"));
    EXPECT_EQ(static_cast<int>(actor.frame), 9);
    EXPECT_EQ(actor.anim_speed, 0);
    // The count is of boxes still standing, so it includes those laid before frame 9. It grows to
    // 16 by moment 12 and drops to 0 at moment 13, when frame 12 clears them.
    ASSERT_EQ(count("chaosasar2o"), 8);
    EXPECT_EQ(world().nth("chaosasar2o", 3)->x, actor.x + 335);
    EXPECT_EQ(world().nth("chaosasar2o", 3)->y, actor.y - 60);
    run_to_moment("kob5t", 12);
    EXPECT_EQ(count("chaosasar2o"), 16);
    run_to_moment("kob5t", 13);
    EXPECT_EQ(count("chaosasar2o"), 0);
}

TEST_F(SkillsTest, FiveStrikesPlayFiveCyclesAndEndWithAPuff) {
    tap("panjkobs");
    const rt::Instance& actor = *world().first("saia5kobo");
    sounds();
    // Boxes stand for several moments, so they are gathered by id and each counts once. Five
    // cycles give 3 * 16 + 2 * 17 = 82.
    std::set<rt::InstanceId> made;
    int clouds = 0, smoke_moments = 0;
    std::vector<std::string> heard;
    world().take_new_effects();
    // The actor is followed one moment at a time because boxes are cleared again within a cycle; a
    // longer stride could miss some, and could not tell at which moment smoke rose.
    for (int m = 0; m < 80; ++m) {
        run_to_moment("kob5t", m);
        for (auto& s : sounds()) heard.push_back(s);
        note("chaosasar2o", made);
        bool smoke = false;
        for (const rt::Effect& e : world().take_new_effects()) {
            clouds += e.kind == rt::EffectKind::cloud;
            smoke |= e.kind == rt::EffectKind::smokeup;
        }
        // Counts moments with smoke, not puffs: several smokeup effects in one moment add 1. The
        // total of 5 is one such moment for each cycle.
        smoke_moments += smoke;
        // The second cycle's smoke comes one frame after its clearing.
        if (m == 28 || m == 29) {
            EXPECT_EQ(smoke, m == 29);
        }
    }
    // 16 boxes a cycle, one more in each of the last two where frame 7 is held.
    EXPECT_EQ(made.size(), 3u * 16 + 2 * 17);
    EXPECT_EQ(clouds, 3);
    EXPECT_EQ(smoke_moments, 5);
    EXPECT_EQ(plays_of(heard, "dad"), 1);
    EXPECT_EQ(plays_of(heard, "kob"), 5);
    // The closing pose is read at moment 80 because the actor is gone one moment later, and the
    // reference to it must not be used after that.
    run_to_moment("kob5t", 80);
    EXPECT_EQ(rt::sprite_name(actor.sprite), std::string("saiaists"));
    EXPECT_EQ(actor.anim_speed, 0.3);
    run_to_moment("kob5t", 81);
    EXPECT_EQ(count("saia5kobo"), 0);
    EXPECT_EQ(plays_of(sounds(), "marseda"), 1);
}

TEST_F(SkillsTest, TwoFiveStrikeActorsClearEachOthersBoxes) {
    tap("panjkobs");
    // The second tap overwrites pressed_at, so the first press is kept here to go on counting
    // moments from the first actor.
    const std::uint64_t first = pressed_at;
    steps(6);
    tap("panjkobs");
    ASSERT_EQ(count("saia5kobo"), 2);
    // The first actor's frame 12 clears the boxes that the second has laid so far.
    run_to_moment_from(first, "kob5t", 12);
    std::set<rt::InstanceId> before;
    note("chaosasar2o", before);
    // One actor alone has 16 boxes standing at this moment, so more than 16 proves that some
    // belong to the second.
    EXPECT_GT(before.size(), 16u);
    run_to_moment_from(first, "kob5t", 13);
    // Compares ids instead of expecting a count of 0, because the second actor may lay new boxes
    // in the same step that clears the old ones.
    world().each("chaosasar2o", [&](rt::Instance& box) { EXPECT_EQ(before.count(box.id), 0u); });
}

// ---- spin ------------------------------------------------------------------------

TEST_F(SkillsTest, TheSpinLaysItsRingAQuarterAtATime) {
    tap("charcahrs");
    const rt::Instance& actor = *world().first("Sacharkharo");
    EXPECT_EQ(actor.x, hero().x + 100);
    // Light boxes standing after each listed moment (no enemy takes any).
    const std::pair<int, int> boxes[] = {
        {4, 0},   {5, 4},  {6, 0},   {7, 4},   {11, 4}, {12, 8}, {14, 16}, {15, 4},  {20, 24}, {21, 4},
        {30, 40}, {31, 4}, {39, 36}, {40, 36}, {41, 4}, {46, 4}, {50, 4},  {55, 24}, {56, 0},  {60, 0},
    };
    // A quarter is 4 boxes. Between clearings one is added each moment: 4 at moment 21 and nine
    // more quarters make 40 at moment 30. At 31 the old ones go and a new quarter is laid, which
    // leaves 4. The moments must be listed in rising order, as the world only runs forward.
    for (const auto& [m, n] : boxes) {
        run_to_moment("charrrrrrt", m);
        EXPECT_EQ(count("chaosasaro"), n) << "moment " << m;
    }
}

TEST_F(SkillsTest, TheSpinTurnsDriftsAndWindsDown) {
    tap("charcahrs");
    const rt::Instance& actor = *world().first("Sacharkharo");
    sounds();
    int m2 = 0;
    struct Pose {
        int moment;
        const char* sprite;
        double rotation;
        double vx;
    };
    // The spin first drifts right (vx 3, then 4), stands still, then drifts back left and slows
    // from -4 to -2 before it stops. The rotation follows, from 27 down to -30 and back to 0.
    const Pose poses[] = {
        {3, "mos2s", 0, 0},       {5, "sagards", 6, 3},   {11, "sagards", 27, 3},   {15, "sagards", 27, 4},
        {21, "sagards", 23, 0},   {22, "sagards", 23, 0}, {41, "sagards", -10, -4}, {47, "sagards", -30, -3},
        {52, "sagards", -15, -2}, {53, "sagards", -5, 0}, {58, "mos2s", 0, 0},
    };
    for (const Pose& p : poses) {
        run_to_moment("charrrrrrt", p.moment);
        // Sounds are collected at every pose and once more at the end, so the sum covers the whole
        // spin although the poses are many moments apart.
        m2 += plays_of(sounds(), "m2");
        EXPECT_EQ(rt::sprite_name(actor.sprite), std::string(p.sprite)) << "moment " << p.moment;
        EXPECT_EQ(actor.rotation, p.rotation) << "moment " << p.moment;
        EXPECT_EQ(actor.vx, p.vx) << "moment " << p.moment;
    }
    EXPECT_EQ(static_cast<int>(actor.frame), 2);
    run_to_moment("charrrrrrt", 60);
    EXPECT_EQ(static_cast<int>(actor.frame), 0);
    m2 += plays_of(sounds(), "m2");
    EXPECT_EQ(m2, 51 - 7);
    run_to_moment("charrrrrrt", 61);
    EXPECT_EQ(count("Sacharkharo"), 0);
}

TEST_F(SkillsTest, ASnakeInTheRingIsStruckAtEachQuarterLaidOnIt) {
    // Where quarter A of the ring stands: (86..90, 23..40) from the actor.
    rt::Instance* snake = world().create("maro", hero().x + 100 + 88, hero().y);
    const double start = snake->get("jema");
    tap("charcahrs");
    run_to_moment("charrrrrrt", 11);
    const double after_opening = snake->get("jema");
    EXPECT_LT(after_opening, start);
    // The boxes of moment 11 are still standing now, since the count goes from 4 to 8 without a
    // clearing. The further loss must therefore come from the newly laid quarter.
    run_to_moment("charrrrrrt", 12);
    EXPECT_LT(snake->get("jema"), after_opening) << "quarter A again at moment 12";
}

// ---- dash ------------------------------------------------------------------------

TEST_F(SkillsTest, ADashHeldByABlockerThatNeverFallsEndsAfterFiveHundredStepsWithAPuff) {
    // A dead cyclops holds the dash and takes no harm; give it a body.
    rt::Instance* wall = world().create("cydead", 1400, 900);
    wall->sprite = rt::find_sprite("blocks");
    tap("savahs");
    const std::uint64_t pressed = pressed_at;
    std::set<rt::InstanceId> boxes;
    double stood = -1;
    // The limit of 600 lets a dash that does not end fail the check below instead of looping
    // forever.
    while (count("saramo") == 1 && world().steps() < pressed + 600) {
        // Older effects are dropped before every step, so what is left after the loop was made in
        // the very step that ended the dash.
        world().take_new_effects();
        world().step();
        // Noted before the loop can break, so a box laid in the last step is counted as well.
        note("chaosasar2o", boxes);
        if (count("saramo") == 0) break;
        const double x = world().first("saramo")->x;
        // At 14 a step, 40 steps cover 560, which gives the dash time to reach the wall before its
        // place is recorded.
        if (world().steps() > pressed + 40) {
            if (stood < 0) stood = x;
            EXPECT_EQ(x, stood);
        }
    }
    EXPECT_EQ(world().steps(), pressed + 500);
    bool puff = false;
    for (const rt::Effect& e : world().take_new_effects())
        puff |= e.kind == rt::EffectKind::smokeup && e.colour == rt::Rgb{0, 255, 0} && e.size == rt::EffectSize::medium;
    EXPECT_TRUE(puff);
    EXPECT_EQ(boxes.size(), 50u) << "a box at 10, 20, ... 500 steps";
}

TEST_F(SkillsTest, TwoBlockersAtOnceDriveTheDashBack) {
    tap("savahs");
    rt::Instance& dash = *world().first("saramo");
    for (int i = 0; i < 2; ++i) world().create("cydead", dash.x + 60, dash.y)->sprite = rt::find_sprite("blocks");
    const double x = dash.x;
    world().step();
    // The dash moves 14 forward and each blocker it meets takes 14 off again. One blocker leaves
    // it standing; two leave it 14 behind where it was.
    EXPECT_EQ(dash.x, x + 14 - 2 * 14);
}

TEST_F(SkillsTest, ADashPassesTheCreaturesThatDoNotBlockIt) {
    // The dog is not among the blockers.
    rt::Instance* dog = world().create("sago", 1100, 900);
    dog->sprite = rt::find_sprite("blocks");
    tap("savahs");
    rt::Instance& dash = *world().first("saramo");
    const double x = dash.x;
    steps(5);
    EXPECT_EQ(dash.x, x + 5 * 14);
}

TEST_F(SkillsTest, TheDashIsHeldByExactlyTheBlockingBodiesAndFreedWhenTheyGo) {
    // The creatures that hold the dash back; every other body lets it through.
    const std::set<std::string> blockers = {
        "magashamleo", "kamondayero", "maro",  "mardayereo", "cyo",   "cydayero", "cydead", "das1o",  "das2o",
        "dasday1o",    "dasday2o",    "gorgo", "sarbaz1o",   "ank2o", "paan2o",   "paanro", "paanzo",
    };
    std::set<std::string> seen;
    // Goes through every body the enemies have, so one that is not in the list above is expected
    // to let the dash through.
    for (const enemies::BodyOf& b : enemies::bodies()) {
        const std::string name = b.object;
        seen.insert(name);
        // The arena is started afresh for each body, so no dash or creature of the round before
        // can get in the way.
        ASSERT_TRUE(session.start("arena"));
        tap("savahs");
        rt::Instance& dash = *world().first("saramo");
        rt::Instance* body = world().create(name, dash.x + 40, dash.y);
        ASSERT_NE(body, nullptr) << name;
        body->sprite = rt::find_sprite("blocks");
        // The body is kept from moving by itself, so that it is still in the dash's path when the
        // step is taken.
        body->stop();
        const double x = dash.x;
        world().step();
        const bool held = blockers.count(name) > 0;
        EXPECT_EQ(dash.x, held ? x : x + 14) << name;
        // A blocker that goes frees the dash, which runs on at its full speed.
        world().destroy(*body);
        world().step();
        // A held dash gained nothing in the first step, so it is now 14 along; one that was let
        // through has made two steps, 28.
        EXPECT_EQ(dash.x, held ? x + 14 : x + 28) << name;
    }
    // A listed name that no body carries would otherwise go untested without notice.
    for (const std::string& name : blockers) EXPECT_EQ(seen.count(name), 1u) << name << " has no body";
}

TEST_F(SkillsTest, ADashStrikesNothingItPassesBeforeItsFirstBox) {
    // An archer (not a blocker) just ahead is passed before the first box comes,
    // 10 steps after the press; one where that box lands is struck by it.
    tap("savahs");
    rt::Instance& dash = *world().first("saramo");
    const double x0 = dash.x, y0 = dash.y;
    rt::Instance* passed = world().create("kamonio", x0 + 30, y0);
    // After 10 steps the dash is 140 along, and its first box lands 70 ahead of it and 60 off in
    // y. That puts this archer 210 from the start, well clear of the one at 30.
    rt::Instance* ahead = world().create("kamonio", x0 + 10 * 14 + 70, y0 - 60);
    for (rt::Instance* archer : {passed, ahead}) archer->sprite = rt::find_sprite("blocks");
    const double health = passed->get("je4");
    steps(9);
    EXPECT_EQ(count("chaosasar2o"), 0);
    // By the twelfth step the first box has been laid and has struck. The near archer was run
    // through long before, so its unchanged health shows that the dash's own body does no harm.
    steps(3);
    EXPECT_EQ(passed->get("je4"), health);
    EXPECT_LT(ahead->get("je4"), health);
}

}  // namespace
