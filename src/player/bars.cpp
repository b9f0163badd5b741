// Health: the health-bar owner `khono`, which caps `hp` at 100 and draws the
// health bar, and the two room objects that fill `hp` and `jado` when a room
// starts (`jado100o`, `jahelpo`).
#include "data/names.h"
#include "player/player.h"

namespace player {

namespace {

constexpr double kFull = 100;

struct BarLayout {
    double x1, y1, x2, y2;  // from the view's top-left corner, room units
    rt::Rgb background, at_empty, at_full;
};

constexpr BarLayout kHealthBar{66, 61, 259, 67, {255, 0, 0}, {128, 128, 0}, {0, 128, 0}};

// Above everything else in the room layer.
constexpr int kBarDepth = -10000;

}  // namespace

void register_bars(rt::Registry& registry) {
    rt::ObjectKind& health = registry.define("khono");
    health.depth = kBarDepth;
    // A pickup in the contact phase may lift hp past 100 until this next step.
    health.step = [](rt::World& world, rt::Instance&) {
        double& hp = world.global(data::kHp);
        if (hp > kFull) hp = kFull;
    };
    health.draw = [](rt::World& world, rt::Instance&) {
        const BarLayout& b = kHealthBar;
        draw_bar(world, b.x1, b.y1, b.x2, b.y2, world.global(data::kHp), b.background, b.at_empty, b.at_full);
    };

    registry.define("jado100o").create = [](rt::World& world, rt::Instance&) { world.global(data::kJado) = kFull; };
    registry.define("jahelpo").create = [](rt::World& world, rt::Instance&) {
        world.global(data::kHp) = kFull;
        world.global(data::kJado) = kFull;
    };
}

}  // namespace player
