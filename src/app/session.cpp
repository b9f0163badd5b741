#include "app/session.h"

#include "data/names.h"
#include "game/game.h"

namespace app {

Session::Session(const std::string& save_dir)
    : registry_(std::make_unique<rt::Registry>()),
      store_(save_dir.empty() ? rt::SaveStore::default_directory() : std::filesystem::path(save_dir)) {
    game::register_game(*registry_);
    // Every name is checked here, once: a fault stops the start with LinkError.
    registry_->link();
    world_ = std::make_unique<rt::World>(*registry_);
    world_->set_save_store(&store_);
    world_->global(data::kHp) = 100;
    world_->global(data::kJado) = 100;
}

bool Session::start(const std::string& room) {
    return world_->enter_room(room.empty() ? game::start_room(*registry_) : room);
}

}  // namespace app
