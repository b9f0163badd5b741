// One running game: the registry with everything in it, the world and the
// save store, set up the same way for the window, the headless runner and tests.
#pragma once

#include <memory>
#include <string>

#include "runtime/save.h"
#include "runtime/world.h"

namespace app {

// Fills registry with the game and with the names that the program's other
// tables use (the looks of rooms, keys, pad and menu focus, the music's voices),
// all of which its link pass checks.
void register_program(rt::Registry& registry);

class Session {
public:
    // save_dir empty: the default save directory. Throws rt::LinkError when
    // the game names something that nothing defines.
    explicit Session(const std::string& save_dir = {});
    rt::Registry& registry() { return *registry_; }
    rt::World& world() { return *world_; }
    const rt::SaveStore& store() const { return store_; }
    // Enters the room a new run starts in (or room, when given). False if unknown.
    bool start(const std::string& room = {});

private:
    std::unique_ptr<rt::Registry> registry_;
    rt::SaveStore store_;
    std::unique_ptr<rt::World> world_;
};

}  // namespace app
