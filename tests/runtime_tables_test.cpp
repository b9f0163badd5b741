// The sprite and sound tables: rows keep the order they were added in, and a
// fault in filling them stops the program with one line.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/sounds.h"
#include "runtime/sprites.h"
#include "runtime/table_rows.h"

namespace {

using Table = rt::TableRows<rt::SpriteDef>;

// Rows made here differ in name alone, so a lookup can tell them apart by nothing else.
rt::SpriteDef row(const char* name) { return {name, 1, 10, 10, 0, 0, 0, 0, 10, 10}; }

TEST(Tables, IdsFollowTheOrderOfAddingNotOfNames) {
    Table table("sprite");
    // The names in this list and the two list names both run against the alphabet, so sorting by
    // either would give ids other than 0, 1 and 2.
    const std::vector<rt::SpriteDef> zed = {row("zz"), row("bb")};
    const std::vector<rt::SpriteDef> alpha = {row("aa")};
    table.add("zed", zed);
    table.add("alpha", alpha);
    table.seal();
    EXPECT_EQ(table.find("zz"), 0);
    EXPECT_EQ(table.find("bb"), 1);
    EXPECT_EQ(table.find("aa"), 2);
    EXPECT_EQ(table.find("cc"), -1);
    ASSERT_EQ(table.rows().size(), 3u);
    EXPECT_STREQ(table.rows()[2].name, "aa");
}

TEST(Tables, TheGameTableIsTheSharedRowsThenTheListInItsOrder) {
    // Ids count from 0, so the number of shared rows is also the id of the first row after them.
    const size_t shared = rt::shared_sprite_rows().size();
    // The list names the snake's rows first, then the archer's.
    EXPECT_EQ(rt::find_sprite("mars"), static_cast<rt::SpriteId>(shared));
    EXPECT_LT(rt::find_sprite("mars"), rt::find_sprite("kamongards"));
    EXPECT_EQ(rt::find_sound("marseda"), static_cast<rt::SoundId>(rt::shared_sound_rows().size()));
}

TEST(TablesDeathTest, AFaultInFillingStopsWithOneLine) {
    const std::vector<rt::SpriteDef> one = {row("aa")};
    struct Case {
        const char* fault;
        // The fault is wrapped in a function so that it happens in the child process of
        // EXPECT_EXIT, not while the cases are being built.
        std::function<void()> run;
        const char* line;
    };
    const Case cases[] = {
        {"a name given twice",
         [&] {
             Table table("sprite");
             table.add("first", one);
             table.add("second", one);
         },
         "^sprite aa given twice, by first and second\n$"},
        {"rows added after the seal",
         [&] {
             Table table("sprite");
             table.seal();
             table.add("late", one);
         },
         "^sprite rows of late added after the table was sealed\n$"},
        {"a read before the seal",
         [] {
             Table table("sound");
             table.find("aa");
         },
         "^sound table read before the game's rows were added\n$"},
        {"rows added to the game's sealed table", [&] { rt::add_sprite_rows("late", one); },
         "^sprite rows of late added after the table was sealed\n$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // A run that returns without exiting fails the test. The pattern is tied to both ends of
        // the error output, so a second line would fail it too.
        EXPECT_EXIT(c.run(), ::testing::ExitedWithCode(2), c.line);
    }
}

}  // namespace
