// The headless scenario runner: commands, expressions, and the exit codes and
// messages for failed expectations and bad lines.
#include "app/script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/session.h"
#include "test_support.h"

namespace {

struct ScriptResult {
    int code;
    std::string out;
    std::string err;
};

// Runs one script from the opening screen, in a new session with its own temporary directory, so a
// save made by one script cannot reach another. The directory is declared before the session and
// so outlives it.
ScriptResult run(const std::string& script) {
    TempDir dir;
    app::Session session(dir.path().string());
    session.start();
    std::istringstream in(script);
    std::ostringstream out, err;
    app::ScriptRunner runner(session.world(), out, err);
    const int code = runner.run(in);
    return {code, out.str(), err.str()};
}

TEST(Script, PrintsExpressions) {
    // Instance numbers count from 0: with one saia1o standing, #0 is that one and #1 prints none
    // instead of stopping the script. The offset of place counts from the hero, so -100 beside
    // saia1o's x of 1000 gives khono#2 an x of 900.
    const ScriptResult r =
        run("room arena   # the test room\n"
            "\n"
            "print hp\n"
            "set jado 99.8\n"
            "print jado\n"
            "print room\n"
            "step 3\n"
            "print steps\n"
            "print count saia1o\n"
            "print saia1o.x\n"
            "print saia1o#0.facing\n"
            "print saia1o#1.x\n"
            "print saia1o.tint\n"
            "print saia1o.alarm5\n"
            "print saia1o.timeline\n"
            "print playing runseda\n"
            "spawn khono 1200 900\n"
            "place khono -100 0\n"
            "print khono#2.x\n"
            "set saia1o.visible 0\n"
            "print saia1o.visible\n");
    EXPECT_EQ(r.code, 0) << r.err;
    // The whole output is compared, so the order of the lines and the way numbers are written
    // (99.8, but 100 without a decimal point) are part of what is checked.
    EXPECT_EQ(r.out,
              "hp = 100\njado = 99.8\nroom = arena\nsteps = 3\ncount saia1o = 1\nsaia1o.x = 1000\n"
              "saia1o#0.facing = 1\nsaia1o#1.x = none\nsaia1o.tint = 255,255,255\nsaia1o.alarm5 = -1\n"
              "saia1o.timeline = none\nplaying runseda = 0\nkhono#2.x = 900\nsaia1o.visible = 0\n");
}

// Effects print with where they were made in placed_effects, and each of the
// two lists counts from its own last print.
TEST(Script, PlacedEffectsCountApartFromEffects) {
    // The first print of effects comes after two prints of placed_effects and still shows both
    // fireworks, because those prints did not move its own starting point. The places printed are
    // those of the two test2o, not that of khodao.
    const ScriptResult r =
        run("room arena\n"
            "spawn khodao 2000 500\n"
            "spawn test2o 2010.5 530.25\n"
            "step 1\n"
            "print placed_effects\n"
            "print placed_effects\n"
            "spawn test2o 1990 520\n"
            "step 1\n"
            "print effects\n"
            "print placed_effects\n"
            "print effects\n");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out,
              "placed_effects = firework:medium:above:255,255,255@2010.5,530.25\n"
              "placed_effects = -\n"
              "effects = firework:medium:above:255,255,255 firework:medium:above:255,255,255\n"
              "placed_effects = firework:medium:above:255,255,255@1990,520\n"
              "effects = -\n");
}

TEST(Script, ExitCodesAndMessagesNameTheLine) {
    // Code 1 stands for an expectation that did not hold, code 2 for a line that could not be
    // carried out, and 0 for a script that ran through. The last row shows that = on numbers
    // allows a tiny difference: 1000.0000000001 passes for an x of 1000.
    const struct {
        const char* script;
        int code;
        const char* message;
    } cases[] = {
        {"room arena\nexpect hp = 100\nexpect hp = 105\nprint hp\n", 1, "script:3: expected hp = 105, got 100\n"},
        {"room arena\nexpect hp < 100\n", 1, "script:2: expected hp < 100, got 100\n"},
        {"room arena\nexpect room = arena\nexpect room != arena\n", 1, "script:3: expected room != arena, got arena\n"},
        {"room arena\nspawn mar0 1 2\n", 2, "script:2: unknown object 'mar0'\n"},
        {"room nowhere\n", 2, "script:1: unknown room 'nowhere'\n"},
        {"room arena\nprint saia1o.nosuchfield\n", 2, "script:2: unknown field 'nosuchfield' of saia1o\n"},
        {"room arena\nset saia1o.x abc\n", 2, "script:2: saia1o.x: not a number\n"},
        {"touch 5 1 1\n", 2, "script:1: usage: touch I X Y or touch I @SPRITE (I from 0 to 4)\n"},
        {"touch 0 @nosuchs\n", 2, "script:1: unknown sprite 'nosuchs'\n"},
        {"step -1\n", 2, "script:1: usage: step N (a whole number)\n"},
        {"jump\n", 2, "script:1: unknown command 'jump'\n"},
        {"expect hp\n", 2, "script:1: usage: expect EXPR OP VALUE\n"},
        {"room arena\nexpect saia1o.x = 1000.0000000001\nexpect count zoomo >= 1\n", 0, ""},
    };
    for (const auto& c : cases) {
        const ScriptResult r = run(c.script);
        EXPECT_EQ(r.code, c.code) << c.script;
        // The error text must match in full, so a script that passes has to leave it empty.
        EXPECT_EQ(r.err, c.message) << c.script;
    }
}

TEST(Script, TouchAtAButtonPressesItAndLiftReleasesIt) {
    // A finger can be aimed at a sprite by name instead of by X and Y, and a step without a number
    // is accepted. Each touch or lift is followed by a step, since the world reacts to fingers
    // while stepping.
    const ScriptResult r =
        run("room arena\n"
            "touch 2 @morabas\n"
            "step\n"
            "lift 2\n"
            "step\n"
            "print steps\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

TEST(Script, SaveThenLoadGivesBackTheSavedState) {
    // Both hp and the room are changed after the save, so the expectations can hold only if load
    // puts them back. The count of saia1o shows that loading leaves one hero and does not add a
    // second.
    const ScriptResult r =
        run("room arena\n"
            "step 2\n"
            "set hp 37\n"
            "save\n"
            "set hp 5\n"
            "room roommeno\n"
            "load\n"
            "expect room = arena\n"
            "expect hp = 37\n"
            "expect count saia1o = 1\n");
    EXPECT_EQ(r.code, 0) << r.err;
}

}  // namespace

// The game opens on the splash, whose creation sounds its captions. A script
// that plays the splash hears them; one that goes straight to its own room
// starts with an empty record, so its first sound check sees only its own.
TEST(Script, OpeningScreenSoundsBelongOnlyToScriptsThatPlayIt) {
    // What decides is whether anything is played before the first room line. The second script
    // enters the arena at once and finds only the arena's own sound; the third steps the splash
    // first, so the splash's sounds stay in the record.
    const struct {
        const char* script;
        int code;
    } cases[] = {
        {"expect sounds != -\n", app::kScriptOk},
        {"room arena\nexpect sounds = bad\nexpect effects = -\n", app::kScriptOk},
        {"step\nroom arena\nexpect sounds != -\n", app::kScriptOk},
    };
    for (const auto& c : cases) {
        const ScriptResult r = run(c.script);
        EXPECT_EQ(r.code, c.code) << c.script << r.err;
    }
}

namespace {

// A long run keeps only the records of sounds and effects that a later line
// of the script can still print: a held strike for thousands of steps leaves
// nothing behind unless the script prints it, and then the print has it all.
TEST(Script, KeepsOnlyTheRecordsThatALaterLineCanPrint) {
    const struct {
        const char* tail;
        bool sounds_kept, effects_kept;
    } cases[] = {
        {"", false, false},
        {"print sounds\n", true, false},
        {"expect effects != -\n", false, true},
        {"print effects\nprint sounds\nstep 10\n", true, true},
    };
    for (const auto& c : cases) {
        TempDir dir;
        app::Session session(dir.path().string());
        // Starting in the arena passes over the splash, so its captions cannot add to the records
        // counted below.
        ASSERT_TRUE(session.start("arena"));
        // The finger is put down and not lifted, so the strike is held for the whole 3000 steps.
        // The tail comes last, which means the runner has to know of a later print while it is
        // still stepping.
        std::istringstream in(std::string("place maro 150 0\ntouch 0 @morabas\nstep 3000\n") + c.tail);
        std::ostringstream out, err;
        app::ScriptRunner runner(session.world(), out, err);
        runner.set_mixer(false);
        ASSERT_EQ(runner.run(in), app::kScriptOk) << err.str();
        rt::World& w = session.world();
        // The sound events must be gone in every case, even when the tail prints sounds; that
        // print draws on the started sounds instead.
        EXPECT_TRUE(w.sounds().take_events().empty()) << c.tail;
        if (c.sounds_kept)
            EXPECT_NE(out.str().find("sounds = "), std::string::npos) << c.tail;
        else
            EXPECT_TRUE(w.sounds().take_started().empty()) << c.tail;
        // The tail with expect prints nothing, so for it the proof that effects were kept is the
        // exit code checked above: the expectation would have failed on an empty record.
        if (c.effects_kept)
            EXPECT_EQ(out.str().find("effects = -"), std::string::npos) << c.tail;
        else
            EXPECT_TRUE(w.take_new_effects().empty()) << c.tail;
    }
}

}  // namespace
