// The list of sprite and sound rows, written once: the shared rows, then each
// file's own rows in the order below. A row's id is its place in this list,
// so a new file with rows is a line here.
#include <span>

#include "game/game.h"
#include "runtime/sounds.h"
#include "runtime/sprites.h"

namespace enemies {
std::span<const rt::SpriteDef> snake_sprites();
std::span<const rt::SoundDef> snake_sounds();
std::span<const rt::SpriteDef> archer_sprites();
std::span<const rt::SpriteDef> fairies_sprites();
std::span<const rt::SpriteDef> flies_sprites();
std::span<const rt::SpriteDef> cyclops_sprites();
std::span<const rt::SpriteDef> hands_sprites();
std::span<const rt::SpriteDef> dog_sprites();
std::span<const rt::SpriteDef> wolf_sprites();
std::span<const rt::SpriteDef> soldier_sprites();
std::span<const rt::SpriteDef> spider_sprites();
std::span<const rt::SpriteDef> dart_spider_sprites();
}  // namespace enemies
namespace finishers {
std::span<const rt::SpriteDef> openings_sprites();
}
namespace props {
std::span<const rt::SpriteDef> chests_sprites();
std::span<const rt::SpriteDef> jars_sprites();
std::span<const rt::SpriteDef> weather_sprites();
}  // namespace props
namespace flow {
std::span<const rt::SpriteDef> splash_sprites();
std::span<const rt::SoundDef> splash_sounds();
std::span<const rt::SpriteDef> intro_sprites();
std::span<const rt::SpriteDef> board_sprites();
}  // namespace flow

namespace game {

void fill_tables() {
    // Every registry of the program reads the same tables: they are filled
    // by the first registration only.
    static const bool filled = [] {
        rt::add_sprite_rows("shared", rt::shared_sprite_rows());
        rt::add_sprite_rows("snake", enemies::snake_sprites());
        rt::add_sprite_rows("archer", enemies::archer_sprites());
        rt::add_sprite_rows("fairies", enemies::fairies_sprites());
        rt::add_sprite_rows("flies", enemies::flies_sprites());
        rt::add_sprite_rows("cyclops", enemies::cyclops_sprites());
        rt::add_sprite_rows("hands", enemies::hands_sprites());
        rt::add_sprite_rows("dog", enemies::dog_sprites());
        rt::add_sprite_rows("wolf", enemies::wolf_sprites());
        rt::add_sprite_rows("soldier", enemies::soldier_sprites());
        rt::add_sprite_rows("spider", enemies::spider_sprites());
        rt::add_sprite_rows("dart_spider", enemies::dart_spider_sprites());
        rt::add_sprite_rows("finisher poses", finishers::openings_sprites());
        rt::add_sprite_rows("chests", props::chests_sprites());
        rt::add_sprite_rows("jars", props::jars_sprites());
        rt::add_sprite_rows("weather", props::weather_sprites());
        rt::add_sprite_rows("splash", flow::splash_sprites());
        rt::add_sprite_rows("intro", flow::intro_sprites());
        rt::add_sprite_rows("board", flow::board_sprites());
        rt::seal_sprite_table();

        rt::add_sound_rows("shared", rt::shared_sound_rows());
        rt::add_sound_rows("snake", enemies::snake_sounds());
        rt::add_sound_rows("splash", flow::splash_sounds());
        rt::seal_sound_table();
        return true;
    }();
    (void)filled;
}

}  // namespace game
