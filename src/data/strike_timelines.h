// The hero's five strikes as timelines, each with its left-facing twin.
#pragma once

#include "runtime/registry.h"

namespace data {

// m1t, m2t, mos1t, mos2t and dayert, and their mirrors m1ct, m2ct, mos1ct,
// mos2ct and dayerct.
void register_strike_timelines(rt::Registry& registry);

}  // namespace data
