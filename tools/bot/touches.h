// What the bot knows of the on-screen buttons: where each is, whether it is
// there to press, and the fingers that press them. Shared by the planning bot
// and the bot with human limits.
#pragma once

#include <string_view>

#include "bot/game.h"
#include "runtime/registry.h"
#include "runtime/sprites.h"
#include "runtime/world.h"

namespace bot {

// Fingers: walking, striking and magic, guarding. Each move uses its own.
inline constexpr int kWalkFinger = 0, kStrikeFinger = 1, kGuardFinger = 2;

struct Point {
    double gx = 0, gy = 0;
};

// The centre of the on-screen button drawn with sprite, as a script's @SPRITE.
inline Point button_point(const rt::Registry& registry, std::string_view sprite) {
    const rt::ButtonDef* button = registry.find_button_by_sprite(sprite);
    const rt::SpriteId id = rt::find_sprite(sprite);
    if (!button || id == rt::kNoSprite) return {};
    return {button->x + rt::sprite_def(id).width / 2.0, button->y + rt::sprite_def(id).height / 2.0};
}

// A button is there to press when one of its owners stands visible in the room.
inline bool button_ready(rt::World& world, std::string_view sprite) {
    for (const rt::ButtonDef& b : world.registry().buttons()) {
        if (b.sprite != sprite) continue;
        bool shown = false;
        world.each(b.owner, [&](rt::Instance& owner) { shown = shown || owner.visible; });
        if (shown) return true;
    }
    return false;
}

inline Hand with(Hand hand, int finger, Point p) {
    hand[static_cast<size_t>(finger)] = {true, p.gx, p.gy};
    return hand;
}

inline bool hero_ready(rt::World& world) {
    rt::Instance* hero = world.first("saia1o");
    return hero && hero->visible && (button_ready(world, "morabas") || button_ready(world, "mosalass"));
}

}  // namespace bot
