/*
 * Holds the sprite rows in one table that is filled, sealed and then read, an id being a row's
 * place in it.
 */
#include "runtime/sprites.h"

#include <algorithm>

#include "runtime/table_rows.h"

namespace rt {

namespace {
TableRows<SpriteDef>& table() {
    static TableRows<SpriteDef> rows("sprite");
    return rows;
}
}  // namespace

void add_sprite_rows(const char* owner, std::span<const SpriteDef> rows) { table().add(owner, rows); }
void seal_sprite_table() { table().seal(); }

const std::vector<SpriteDef>& sprite_table() { return table().rows(); }

SpriteId find_sprite(std::string_view name) { return table().find(name); }

// The test comes first because kNoSprite has no row.
const char* sprite_name(SpriteId id) { return id == kNoSprite ? "none" : sprite_def(id).name; }

}  // namespace rt
