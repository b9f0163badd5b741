#include "runtime/sprites.h"

#include <string>
#include <unordered_map>

namespace rt {

SpriteId find_sprite(std::string_view name) {
    static const std::unordered_map<std::string, SpriteId> index = [] {
        std::unordered_map<std::string, SpriteId> map;
        const auto& table = sprite_table();
        for (size_t i = 0; i < table.size(); ++i) map.emplace(table[i].name, static_cast<SpriteId>(i));
        return map;
    }();
    auto it = index.find(std::string(name));
    return it == index.end() ? kNoSprite : it->second;
}

const char* sprite_name(SpriteId id) { return id == kNoSprite ? "none" : sprite_def(id).name; }

}  // namespace rt
