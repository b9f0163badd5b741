// Orbs: the rewards that deaths, jars and chests scatter, and the pickup rule
// that every collector (the hero, the finisher actor) follows.
#pragma once

#include <vector>

#include "runtime/world.h"

namespace props {

enum class OrbColour { red, green, blue };

struct Orb {
    const char* object;
    const char* sprite;
    OrbColour colour;
    bool flies;            // rises, then flies towards the hero with `orbsgoo`
    double direction = 0;  // of the rise
    double speed = 0;
};

const std::vector<Orb>& orb_table();

// A collector touches an orb of the row def: red orbs always vanish; green and
// blue ones only for a visible collector, which gains hp or jado + 10 (no cap
// here). Returns whether the orb was taken.
bool collect_orb(rt::World& world, const rt::Instance& collector, rt::Instance& orb, const Orb& def);

void register_orbs(rt::Registry& registry);

}  // namespace props
