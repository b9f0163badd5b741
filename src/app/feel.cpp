/*
 * Finds a step's feel by comparing health and the lit flag with those kept from the previous call,
 * and turns a shake's remaining frames into a shrinking offset.
 */
#include "app/feel.h"

#include <algorithm>

#include "data/names.h"

namespace app {

Feel FeelWatch::after_step(rt::World& world) {
    Feel feel;
    const double hp = world.global(data::kHp);
    const rt::Instance* hero = world.first(std::string_view(data::kHero));
    feel.hurt = seen_ && hero && hp < hp_;
    const bool lit = world.draw_list().lit;
    // Only the change from unlit to lit counts, so a creature lit over several steps gives one
    // strike.
    feel.struck = lit && !lit_;
    lit_ = lit;
    hp_ = hp;
    seen_ = true;
    return feel;
}

Offset shake_offset(int frames_left) {
    if (frames_left <= 0) return {};
    const double strength = kShakePixels * frames_left / kShakeFrames;
    // Left, right, down and up by turns: a jolt rather than a drift.
    static constexpr double kX[] = {1, -1, 0.5, -0.5}, kY[] = {0.5, -0.3, -0.6, 0.4};
    // With 8 frames left, strength is 7 and the index 0, giving (7, 3.5).
    const auto i = static_cast<size_t>(frames_left % 4);
    return {kX[i] * strength, kY[i] * strength};
}

}  // namespace app
