// Registration inside the props folder.
#pragma once

#include "runtime/registry.h"

namespace props {

// Stun marker and remover, meat chunks, remains and blood pools.
void register_gore(rt::Registry& registry);
// The alert stopper `ghrnabodo` and the intro prop `dajapao`.
void register_stage_props(rt::Registry& registry);
// The jars, and the chests with their triggers, indicators and timelines.
void register_jars(rt::Registry& registry);
void register_chests(rt::Registry& registry);
// Rain, snow, clouds, butterflies and the rain's sound.
void register_weather(rt::Registry& registry);

}  // namespace props
