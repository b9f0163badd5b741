// The tests' start: the sprite and sound tables are filled once, as the game
// fills them, before any test reads them.
#include <gtest/gtest.h>

#include "game/game.h"

int main(int argc, char** argv) {
    game::fill_tables();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
