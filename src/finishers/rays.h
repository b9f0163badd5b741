// The seven rays along which spinning finishers lay their medium boxes, three
// at a time, as offsets from the actor.
#pragma once

#include <array>

#include "data/moments.h"

namespace finishers {

using Ray = std::array<data::Offset, 3>;
inline const Ray R1 = {{{100, 0}, {160, 0}, {220, 0}}};
inline const Ray R2 = {{{100, 80}, {160, 100}, {220, 120}}};
inline const Ray R3 = {{{100, 120}, {160, 150}, {220, 160}}};
inline const Ray R4 = {{{100, 200}, {220, 0}, {240, 0}}};
inline const Ray L1 = {{{-100, 0}, {-160, 0}, {-220, 0}}};
inline const Ray L2 = {{{-100, -80}, {-160, -100}, {-220, -120}}};
inline const Ray U = {{{0, -180}, {0, -200}, {0, -220}}};
// In the order of their names.
inline const std::array<const Ray*, 7> kRays = {&R1, &R2, &R3, &R4, &L1, &L2, &U};

// The ray's three medium boxes.
inline data::Actions ray_boxes(const Ray& ray) {
    return data::create_at("chaosasar2o", std::vector<data::Offset>(ray.begin(), ray.end()));
}

}  // namespace finishers
