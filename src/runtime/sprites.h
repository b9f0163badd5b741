// The sprite table: every image of the game with its frame count, size,
// origin and collision box. The pictures themselves are painted by the front
// end from the name; the runtime needs only the geometry. The shared rows are
// in data/sprites.cpp; a file of the game (a creature family, a screen) may
// keep rows of its own beside its code, and the game's list of rows
// (game/tables.cpp) adds them all before the table is first read.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace rt {

using SpriteId = int;
inline constexpr SpriteId kNoSprite = -1;

struct SpriteDef {
    const char* name;
    int frames;
    int width;
    int height;
    int origin_x;  // the instance's position is this pixel of the image
    int origin_y;
    // Collision box in image pixels, edges inclusive-exclusive: [left, right) x [top, bottom).
    int box_left;
    int box_top;
    int box_right;
    int box_bottom;
};

// The shared rows (data/sprites.cpp).
const std::vector<SpriteDef>& shared_sprite_rows();

// Adds rows to the table, in order: an id is a row's place in the table.
void add_sprite_rows(const char* owner, std::span<const SpriteDef> rows);
// Ends the filling; the table can be read from now on, and no longer grows.
void seal_sprite_table();

// Every sprite, in the order the rows were added.
const std::vector<SpriteDef>& sprite_table();

SpriteId find_sprite(std::string_view name);  // kNoSprite when unknown
// Inline: the contact phase and the draw pass read it for every instance.
// kNoSprite (an instance whose sprite a script or a save set to none) reads
// as an empty row: one frame, no size, no box.
inline const SpriteDef& sprite_def(SpriteId id) {
    static const SpriteDef* const table = sprite_table().data();
    static constexpr SpriteDef none{"none", 1, 0, 0, 0, 0, 0, 0, 0, 0};
    return id == kNoSprite ? none : table[id];
}
const char* sprite_name(SpriteId id);  // "none" for kNoSprite

}  // namespace rt
