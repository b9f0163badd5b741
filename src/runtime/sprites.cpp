/*
 * Joins the shared and per-file sprite rows into one table on first use, and finds a sprite's
 * index by name through a map built once. The table never changes after the join, so an index
 * holds for the whole run.
 */
#include "runtime/sprites.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "runtime/table_rows.h"

namespace rt {

namespace {
TableRows<SpriteDef>& file_rows() {
    static TableRows<SpriteDef> rows("sprite");
    return rows;
}
}  // namespace

SpriteRows::SpriteRows(const char* owner, std::vector<SpriteDef> rows) { file_rows().add(owner, std::move(rows)); }

const std::vector<SpriteDef>& sprite_table() {
    static const std::vector<SpriteDef> table = file_rows().join(shared_sprite_rows());
    return table;
}

SpriteId find_sprite(std::string_view name) {
    static const std::unordered_map<std::string, SpriteId> index = [] {
        std::unordered_map<std::string, SpriteId> map;
        const auto& table = sprite_table();
        // For a repeated name the first row keeps the entry, so shared rows come before a file's.
        for (size_t i = 0; i < table.size(); ++i) map.emplace(table[i].name, static_cast<SpriteId>(i));
        return map;
    }();
    auto it = index.find(std::string(name));
    return it == index.end() ? kNoSprite : it->second;
}

const char* sprite_name(SpriteId id) { return id == kNoSprite ? "none" : sprite_def(id).name; }

}  // namespace rt
