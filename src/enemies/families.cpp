// The list of creature families, written once: each family's file hands over
// its rows, timelines and quirks as a Family, and this file puts them in the
// creature table and registers them. A new family is a file of its own and a
// line in the list below.
#include <stdexcept>

#include "enemies/combat.h"
#include "game/game.h"

namespace enemies {

// Each defined in its family's own file.
Family snake_family();
Family archer_family();
Family fairies_family();
Family flies_family();
Family cyclops_family();
Family hands_family();
Family dog_family();
Family wolf_family();
Family soldier_family();
Family spider_family();
Family dart_spider_family();
void register_missiles(rt::Registry& registry);

namespace {
using MakeFamily = Family (*)();
constexpr MakeFamily kFamilies[] = {
    snake_family, archer_family, fairies_family, flies_family,  cyclops_family,     hands_family,
    dog_family,   wolf_family,   soldier_family, spider_family, dart_spider_family,
};
}  // namespace

const std::vector<Family>& families() {
    static const std::vector<Family> list = [] {
        std::vector<Family> out;
        for (MakeFamily make : kFamilies) out.push_back(make());
        return out;
    }();
    return list;
}

const std::vector<Creature>& creature_table() {
    static const std::vector<Creature> table = [] {
        std::vector<Creature> out;
        for (const Family& family : families()) out.insert(out.end(), family.creatures.begin(), family.creatures.end());
        return out;
    }();
    return table;
}

const Creature& creature(std::string_view normal_object) {
    for (const Creature& c : creature_table())
        if (c.normal.object == normal_object) return c;
    throw std::out_of_range("no creature row for " + std::string(normal_object));
}

std::vector<BodyOf> bodies() {
    std::vector<BodyOf> out;
    for (const Family& family : families()) {
        for (const Creature& c : family.creatures) {
            out.push_back({c.normal.object, c.normal.body});
            if (!c.stunned.object.empty()) out.push_back({c.stunned.object, c.stunned.body});
        }
        for (const BodyRow& row : family.bodies) out.push_back({row.object, row.body});
    }
    return out;
}

void register_objects(rt::Registry& registry) {
    register_missiles(registry);
    register_boxes(registry);
    for (const Family& family : families()) {
        for (const rt::TimelineDef& def : family.timelines) registry.add_timeline(def);
        for (const auto& [twin, base] : family.mirrors) registry.add_mirror(twin, base);
        for (const Creature& c : family.creatures) register_creature(registry, c);
        for (const BodyRow& row : family.bodies) {
            registry.define(row.object);
            register_body(registry, row.object, row.body);
        }
        if (family.quirks) family.quirks(registry);
    }
}

}  // namespace enemies
