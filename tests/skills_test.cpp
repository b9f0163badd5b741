// Magic buttons, the magic bar, fire and thunder, earth, rage and potions.
#include <algorithm>
#include <cmath>

#include "skills_support.h"

namespace {

using rt::DrawCommand;

// ---- buttons ---------------------------------------------------------------------

TEST_F(SkillsTest, TwoFingersOnAnActorButtonPayTwiceAndMakeTwoActors) {
    // The expected values per button: cost is paid once per finger, so panjkobs leaves 100 - 2 *
    // 25 = 50, and dx is the actor's offset from the hero's x.
    const struct {
        const char* sprite;
        const char* actor;
        double cost;
        double dx;
    } buttons[] = {
        {"panjkobs", "saia5kobo", 25, 100},
        {"savahs", "saramo", 20, 0},
        {"charcahrs", "Sacharkharo", 20, 100},
    };
    for (const auto& b : buttons) {
        // Refilled for every button, because the three double presses together cost 50 + 40 + 40 =
        // 130, more than a full bar.
        jado() = 100;
        tap(b.sprite, 2);
        EXPECT_EQ(jado(), 100 - 2 * b.cost) << b.sprite;
        // An assertion, not an expectation: the next lines dereference the second actor,
        // nth(b.actor, 1).
        ASSERT_EQ(count(b.actor), 2) << b.sprite;
        EXPECT_EQ(world().nth(b.actor, 1)->x, hero().x + b.dx) << b.sprite;
        EXPECT_EQ(world().nth(b.actor, 1)->y, hero().y) << b.sprite;
    }
}

TEST_F(SkillsTest, TwoFingersOnATimelineButtonRestartItTwiceAndCastOnce) {
    // Both fingers press in the same step, yet the magic is paid at the timeline's moment 0. That
    // moment runs once, so 100 falls to 80 and not to 60.
    tap("jaraads", 2);
    run_to_moment("raadjadot", 0);
    EXPECT_EQ(jado(), 80);
    EXPECT_EQ(count("raadjo"), 1);
    EXPECT_EQ(count("chaosasar2o"), 10);
}

TEST_F(SkillsTest, WithoutAHeroTheActorButtonsAndEarthTakeNothingAndMakeNothing) {
    // hero() dereferences the first saia1o, so nothing after this line may call it.
    world().destroy(hero());
    world().step();
    // jazamins has to stay last: tap overwrites pressed_at, and the run to moment 4 below counts
    // from the last press. By that moment a cast with a hero has four chaoszamin1o standing.
    for (const char* sprite : {"panjkobs", "savahs", "charcahrs", "jazamins"}) tap(sprite);
    run_to_moment("chaoszamint", 4);
    EXPECT_EQ(jado(), 100);
    EXPECT_EQ(count("saia5kobo") + count("saramo") + count("Sacharkharo"), 0);
    EXPECT_EQ(count("chaoszamin1o"), 0);
}

TEST_F(SkillsTest, AThunderCastOutlivesItsHiddenButton) {
    // Enough for one cast of 20. The 5 left over hide the button while the timeline still has its
    // columns to make.
    jado() = 25;
    tap("jaraads");
    int columns = 0;
    for (int k = 0; k < 5; ++k) {
        // The hero is moved before each column to show that its place is taken from where he
        // stands at that moment: 1000 + 100 for the first, 2200 + 500 for the fifth.
        hero().x = 1000 + 300.0 * k;
        // The columns come at moments 0, 3, 6, 9 and 12. A count of one bolt at each also shows
        // that the bolt before it has gone.
        run_to_moment("raadjadot", 3 * k);
        ASSERT_EQ(count("raadjo"), 1) << "column " << k + 1;
        EXPECT_EQ(world().first("raadjo")->x, hero().x + 100.0 * (k + 1));
        EXPECT_FALSE(world().first("jaraado")->visible);
        columns += count("chaosasar2o") == 10;
    }
    EXPECT_EQ(columns, 5);
    EXPECT_EQ(jado(), 5);
}

TEST_F(SkillsTest, ASnakeInAThunderColumnIsStruckByEachBoxItTouches) {
    rt::Instance* snake = world().create("maro", 1100, 900);
    ASSERT_NE(snake, nullptr);
    const double start = snake->get("jema");
    tap("jaraads");
    run_to_moment("raadjadot", 0);
    // A full column has ten boxes and a box that strikes is used up, so the missing ones are the
    // hits. Three missing boxes would mean a loss of 6.
    const int touched = 10 - count("chaosasar2o");
    EXPECT_GE(touched, 2) << "the snake spans more than one box height";
    EXPECT_EQ(snake->get("jema"), start - 2 * touched);
}

// ---- the magic bar ---------------------------------------------------------------

std::vector<DrawCommand> bar_rects(const rt::World& world) {
    std::vector<DrawCommand> out;
    const auto& list = world.draw_list();
    // The magic bar is told from the room layer's other bars by its top edge alone, 69 below the
    // view's top. The result holds two rectangles for a bar with a fill, one for an empty bar and
    // none when no bar is drawn.
    for (const DrawCommand& c : filled_rects(list))
        if (c.y == list.view_y + 69) out.push_back(c);
    return out;
}

TEST_F(SkillsTest, TheMagicBarFillsWithJadoAndGoesWithTheFireButton) {
    jado() = 50;
    world().step();
    auto rects = bar_rects(world());
    ASSERT_EQ(rects.size(), 2u);
    // Read after the step, since the rectangles are in room coordinates and move with the view. vx
    // serves again after the next step, which relies on the view standing still.
    const double vx = world().draw_list().view_x, vy = world().draw_list().view_y;
    EXPECT_EQ(rects[0].x, vx + 66);
    EXPECT_EQ(rects[0].x2, vx + 259);
    EXPECT_EQ(rects[0].y2, vy + 75);
    EXPECT_EQ(rects[0].tint, (rt::Rgb{255, 0, 0}));
    // Half of the 193 wide bar, 96.5. The fill's tint changes with the amount too: dull at 50,
    // pure blue at 100.
    EXPECT_DOUBLE_EQ(rects[1].x2 - rects[1].x, (259 - 66) / 2.0);
    EXPECT_EQ(rects[1].tint, (rt::Rgb{64, 64, 128}));

    jado() = 100;
    world().step();
    rects = bar_rects(world());
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1].x2, vx + 259);
    EXPECT_EQ(rects[1].tint, (rt::Rgb{0, 0, 255}));

    // Falling to exactly 0 keeps the button and an empty bar; below 0 both go.
    jado() = 0;
    // At zero progress filled_rects gives the background only, hence one rectangle and not two.
    world().step();
    EXPECT_EQ(bar_rects(world()).size(), 1u);
    jado() = -2;
    world().step();
    EXPECT_TRUE(bar_rects(world()).empty());
    jado() = 8;
    world().step();
    EXPECT_EQ(bar_rects(world()).size(), 2u);
}

// ---- earth -----------------------------------------------------------------------

TEST_F(SkillsTest, EarthRaisesItsSpikesAndTwoHundredFortyBoxesInAll) {
    tap("jazamins");
    std::vector<std::string> heard;
    // made adds up the rises in the number of live boxes, most keeps the peak, and last is the
    // count at the moment before.
    int made = 0, most = 0, last = 0;
    for (int m = 0; m < 29; ++m) {
        run_to_moment("chaoszamint", m);
        // sounds() hands out what has started since its last call, so the names are gathered
        // moment by moment and counted after the loop.
        for (auto& s : sounds()) heard.push_back(s);
        const int now = count("chaosasar3o");
        // Only rises count: going from 88 to 96 adds 8, and a fall adds nothing. Boxes made in the
        // same step as others vanish would be missed in part.
        if (now > last) made += now - last;
        most = std::max(most, now);
        last = now;
        // The narrower range is tested first because it lies inside the wider one. The first
        // spikes number 2 at moments 1 to 3, 4 at moments 4 to 24, then 0; the second group
        // follows the same pattern from 8 to 27.
        const int first = m >= 4 && m <= 24 ? 4 : m >= 1 && m <= 24 ? 2 : 0;
        const int second = m >= 12 && m <= 27 ? 4 : m >= 8 && m <= 27 ? 2 : 0;
        EXPECT_EQ(count("chaoszamin1o"), first) << "moment " << m;
        EXPECT_EQ(count("chaoszamin2o"), second) << "moment " << m;
        if (m == 18) {
            EXPECT_EQ(now, 96);
        }
    }
    EXPECT_EQ(made, 240);
    EXPECT_EQ(most, 96);
    EXPECT_EQ(count("chaosasar3o"), 0);
    // After moment 28, the last of 29, the button must have let go of its timeline.
    EXPECT_EQ(world().first("jazamino")->timeline, rt::kNoTimeline);
    EXPECT_EQ(plays_of(heard, "zarbsord"), 2);
    EXPECT_EQ(plays_of(heard, "ghalaf"), 2);
    EXPECT_EQ(plays_of(heard, "mos1"), 16);
}

TEST_F(SkillsTest, ASnakeAtASpikeLosesHealthForEachEarthBoxItTouches) {
    rt::Instance* snake = world().create("maro", 1100, 900);
    const double start = snake->get("jema");
    tap("jazamins");
    run_to_moment("chaoszamint", 2);
    // Moment 2 leaves eight boxes when nothing is touched, so those missing from eight have struck
    // the snake for 2 each.
    const int touched = 8 - count("chaosasar3o");
    EXPECT_GE(touched, 1);
    EXPECT_EQ(snake->get("jema"), start - 2 * touched);
}

// ---- fire ------------------------------------------------------------------------

TEST_F(SkillsTest, AFireballIsTakenByTheFirstSnakeItMeets) {
    rt::Instance* snake = world().create("maro", 1400, 900);
    const double start = snake->get("jema");
    tap("jachaojados");
    // Both waits are bounded, so a fireball that never appears or never lands fails the test
    // instead of hanging it.
    for (int i = 0; i < 40 && count("chaoso") == 0; ++i) world().step();
    ASSERT_EQ(count("chaoso"), 1);
    for (int i = 0; i < 40 && count("chaoso") == 1; ++i) world().step();
    EXPECT_EQ(count("chaoso"), 0);
    EXPECT_EQ(snake->get("jema"), start - 4);
}

// ---- rage and potions ------------------------------------------------------------

TEST_F(SkillsTest, RageHealsThirtyAndAtNinetyFiveIsCutByTheCap) {
    world().create("chaosrageo", 200, 200);
    hp() = 20;
    // The rage starts on the touch, not on the lift, so its moments are counted from the step
    // count returned here and not from pressed_at.
    const std::uint64_t started = start_rage();
    run_to_moment_from(started, "tragee", 81);
    EXPECT_EQ(hp(), 50);

    // The room is started afresh, so the rage button has to be made again and a new starting step
    // taken.
    ASSERT_TRUE(session.start("arena"));
    world().create("chaosrageo", 200, 200);
    hp() = 95;
    const std::uint64_t again = start_rage();
    run_to_moment_from(again, "tragee", 4);
    // Moments 4 and 5 stand on either side of the cap: 95 has risen to 99, then reaches 100, and
    // the rest of the thirty is lost.
    EXPECT_EQ(hp(), 99);
    run_to_moment_from(again, "tragee", 5);
    EXPECT_EQ(hp(), 100);
    run_to_moment_from(again, "tragee", 81);
    EXPECT_EQ(hp(), 100);
}

TEST_F(SkillsTest, RageSparksAreOneToFourAMomentAroundTheHero) {
    world().create("chaosrageo", 200, 200);
    const std::uint64_t started = start_rage();
    // Throws away the effects made up to the press, so that the first count below holds only those
    // of moment 0.
    world().take_new_effects();
    for (int m = 0; m < 82; ++m) {
        run_to_moment_from(started, "tragee", m);
        int sparks = 0;
        for (const rt::Effect& e : world().take_new_effects())
            if (e.kind == rt::EffectKind::smokeup && e.size == rt::EffectSize::medium &&
                e.layer == rt::EffectLayer::above)
                ++sparks;
        // The rage makes no sparks at moments 0, 1 and 8; at the others the number may vary from
        // one to four.
        if (m < 2 || m == 8)
            EXPECT_EQ(sparks, 0) << "moment " << m;
        else
            EXPECT_TRUE(sparks >= 1 && sparks <= 4) << "moment " << m << ": " << sparks;
    }
}

TEST_F(SkillsTest, BoltsStandingAtTheRagesMomentsAreTintedAndCleared) {
    world().create("chaosrageo", 200, 200);
    const std::uint64_t started = start_rage();
    run_to_moment_from(started, "tragee", 0);
    ASSERT_EQ(count("raadjo"), 1);
    world().create("raadjo", 1500, 900);  // as a thunder column would leave it
    run_to_moment_from(started, "tragee", 1);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(world().nth("raadjo", i)->tint, (rt::Rgb{255, 0, 0}));
    // Made after the tinting at moment 1, this bolt shows that the clearing at moment 5 takes
    // every bolt then standing, not just those the rage has coloured.
    world().create("raadjo", 2000, 900);
    run_to_moment_from(started, "tragee", 5);
    EXPECT_EQ(count("raadjo"), 0);
}

TEST_F(SkillsTest, AThunderClearingRemovesTheRagesBoltEarly) {
    world().create("chaosrageo", 200, 200);
    const std::uint64_t started = start_rage();
    run_to_moment_from(started, "tragee", 0);
    // The tap takes two steps, so the thunder's moment 0 falls three steps after the rage's, while
    // the rage's bolt still stands.
    tap("jaraads");
    run_to_moment("raadjadot", 0);
    EXPECT_EQ(count("raadjo"), 2);
    run_to_moment("raadjadot", 2);
    // Guards the meaning of the last check: if the rage's moment 5 had already run, it could have
    // cleared the bolts itself.
    ASSERT_LT(world().steps(),
              started + 1 + session.registry().timeline_def(*session.registry().find_timeline("tragee")).moments[5].at)
        << "the thunder clears before the rage would";
    EXPECT_EQ(count("raadjo"), 0);
}

// ---- where the skills' effects land -------------------------------------------------

// The scenario record names an effect's kind, size, layer and colour but not
// its place; a puff made at the hero instead of where its maker stands shows
// only here.
TEST_F(SkillsTest, SkillEffectsLandWhereTheirMakersStand) {
    // The effects of the step in which moment m of the last press's timeline runs.
    const auto moment_effects = [&](const char* timeline, int m) {
        // Stops at the moment before and empties the list, so that only effects made after it are
        // returned. Moment 0 has none before it and runs straight from the press.
        if (m > 0) run_to_moment(timeline, m - 1);
        world().take_new_effects();
        run_to_moment(timeline, m);
        return world().take_new_effects();
    };
    // Every effect stands below one of the instances of object, at its x.
    const auto at_each = [&](const std::vector<rt::Effect>& made, const char* object) {
        // Without this an empty list would pass, as the loop below would check nothing.
        EXPECT_FALSE(made.empty()) << object;
        for (const rt::Effect& e : made) {
            bool found = false;
            world().each(object, [&](rt::Instance& i) { found = found || (e.x == i.x && e.y > i.y); });
            EXPECT_TRUE(found) << object << " at " << e.x << ", " << e.y;
        }
    };
    {
        SCOPED_TRACE("earth: each spike crumbles at its own foot");
        tap("jazamins");
        // Moment 24 is the last at which the first spikes stand, and 27 the last for the second.
        // at_each looks for live instances, so a later moment would find none to match.
        at_each(moment_effects("chaoszamint", 24), "chaoszamin1o");
        at_each(moment_effects("chaoszamint", 27), "chaoszamin2o");
    }
    for (int facing : {1, -1}) {
        SCOPED_TRACE("thunder: the smoke under the bolt ahead of the hero, facing " + std::to_string(facing));
        ASSERT_TRUE(session.start("arena"));
        // Set before the tap, because the facing at the press decides which of the two timelines
        // runs.
        hero().facing = facing;
        tap("jaraads");
        const auto made = moment_effects(facing > 0 ? "raadjadot" : "raadjadoct", 1);
        at_each(made, "raadjo");
        // Multiplying by facing makes ahead positive both ways: a bolt 100 to the left of a hero
        // facing left gives -100 * -1 = 100.
        EXPECT_GT((world().first("raadjo")->x - hero().x) * facing, 0);
    }
    {
        SCOPED_TRACE("fireball: the puff where it is made");
        ASSERT_TRUE(session.start("arena"));
        tap("jachaojados");
        const auto made = moment_effects("chaosfiret", 0);
        ASSERT_EQ(made.size(), 1u);
        const rt::Instance& fireball = *world().first("chaoso");
        EXPECT_EQ(made[0].x, fireball.x);
        EXPECT_EQ(made[0].y, fireball.y);
    }
    {
        SCOPED_TRACE("dash: the smoke where it ends");
        ASSERT_TRUE(session.start("arena"));
        tap("savahs");
        steps(3);
        rt::Instance& dash = *world().first("saramo");
        // Makes the alarm that ends the dash due in the next step, whatever time it had left.
        dash.alarm[2] = 1;
        // Copied before the step, so that the checks need nothing from the dash once its alarm has
        // run.
        const double x = dash.x, y = dash.y;
        world().take_new_effects();
        world().step();
        const auto made = world().take_new_effects();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].x, x);
        EXPECT_EQ(made[0].y, y);
    }
    {
        SCOPED_TRACE("potions: a smoke of each one's colour over the hero");
        ASSERT_TRUE(session.start("arena"));
        for (const char* button : {"khonezo", "jadoezo"}) world().create(button, 200, 200);
        // hold runs no step, so with a finger each both potions are taken in the one step below.
        // The effects then come in the order green, blue.
        hold("khonezs", 0);
        hold("jadoezs", 1);
        world().take_new_effects();
        world().step();
        const auto made = world().take_new_effects();
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(made[0].colour, (rt::Rgb{0, 255, 64}));
        EXPECT_EQ(made[1].colour, (rt::Rgb{0, 0, 255}));
        for (const rt::Effect& e : made) {
            EXPECT_EQ(e.x, hero().x);
            EXPECT_EQ(e.y, hero().y);
        }
    }
}

}  // namespace
