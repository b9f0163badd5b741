// The enemy strike boxes and what the hero takes from each. The boxes have no
// behaviour of their own: the hero's contact responses read this table, and
// a family whose creatures lay a new kind of box adds a row here.
#include "enemies/combat.h"

namespace enemies {

namespace {
constexpr rt::Rgb kSpark{255, 255, 128};
using rt::kRed;

struct Shape {
    const char* object;
    const char* sprite;
};
constexpr Shape kBoxShapes[] = {{"enemyasaro", "enemyasars"}, {"enemyasar3o", "enemyasar3s"}, {"hazardo", "hazards"}};
}  // namespace

const std::vector<EnemyBox>& enemy_boxes() {
    static const std::vector<EnemyBox> table = {
        // object         damage  blockable  block spark  spark follows facing, block pushes back
        {"enemyasaro", 10, true, kSpark},
        {"enemyasar3o", 10, true, kSpark, true},
        {"tiro", 6, true, kSpark, false, true},   // the archer's arrow
        {"tiranko", 6, true, kRed, false, true},  // the spider's dart
        {"hazardo", 10, false, kRed},
    };
    return table;
}

void register_boxes(rt::Registry& registry) {
    for (const Shape& shape : kBoxShapes) {
        rt::ObjectKind& kind = registry.define(shape.object);
        if (kind.sprite == rt::kNoSprite) kind.sprite = registry.sprite(shape.sprite);
    }
}

}  // namespace enemies
