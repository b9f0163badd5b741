// The sprite table: every image of the game with its frame count, size,
// origin and collision box. The pictures themselves are painted by the front
// end from the name; the runtime needs only the geometry. The shared rows are
// in data/sprites.cpp; a file of the game (a creature family, a screen) may
// declare rows of its own beside its code with SpriteRows.
#pragma once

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

// A file's own rows, declared once at namespace scope:
//   const rt::SpriteRows kSprites("snake", {{"mars", 4, ...}, ...});
// They join the table before its first use. The table is the shared rows,
// then every file's rows in the order of the owners' names, so the order
// never depends on the order in which the program's files start.
class SpriteRows {
public:
    SpriteRows(const char* owner, std::vector<SpriteDef> rows);
};

// Every sprite: the shared rows, then the files' rows.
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
