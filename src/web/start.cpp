// The browser module's start: it runs once as the module is made, in the page
// and in each of its workers, so that the sprite and sound tables are filled
// before any entry of web_api.cpp reads them. The module lives on after it:
// the page calls in for as long as it is open.
#include <emscripten/emscripten.h>

#include "game/game.h"

int main() {
    game::fill_tables();
    emscripten_exit_with_live_runtime();
}
