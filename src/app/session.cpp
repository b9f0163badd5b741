#include "app/session.h"

#include "assets/painters.h"
#include "audio/synth.h"
#include "data/names.h"
#include "game/game.h"
#include "input/menu_focus.h"
#include "input/touch_input.h"
#include "render/backdrop.h"
#include "render/wind_ups.h"

namespace app {

void register_program(rt::Registry& registry) {
    game::register_game(registry);
    render::register_looks(registry);
    assets::refer_art(registry);
    input::refer_keys(registry);
    input::refer_menu_screens(registry);
    audio::refer_music_styles(registry);
}

Session::Session(const std::string& save_dir)
    : registry_(std::make_unique<rt::Registry>()),
      store_(save_dir.empty() ? rt::SaveStore::default_directory() : std::filesystem::path(save_dir)) {
    register_program(*registry_);
    // Every name is checked here, once: a fault stops the start with LinkError.
    registry_->link();
    render::wind_ups(*registry_);  // read once here, so that a fault in them stops the start
    world_ = std::make_unique<rt::World>(*registry_);
    world_->set_save_store(&store_);
    world_->global(data::kHp) = 100;
    world_->global(data::kJado) = 100;
}

bool Session::start(const std::string& room) {
    return world_->enter_room(room.empty() ? game::start_room(*registry_) : room);
}

}  // namespace app
