// The bounds of the state: what scripts and saves may give it, what the
// world keeps the numbers it derives within, and what a save may hold. The
// save's writer and its loader both read them from here, so that every slot
// the game writes is one that it loads.
#pragma once

#include <algorithm>
#include <cstddef>

namespace rt {

// Every real number of the state: places, speeds, scales, variables, globals.
inline constexpr double kNumberLimit = 1e9;
// Instance ids and the id that the next instance takes.
inline constexpr double kIdLimit = 2e9;
// What a save may bring into one room, about ten times the most that the
// whole game reaches (228 instances, 80 effects and 46 sounds at once), so
// that a loaded slot steps and draws about as fast as the busiest room. Past
// kMaxEffects the oldest effect also gives way to a new one in play.
inline constexpr std::size_t kMaxInstances = 2000;
inline constexpr std::size_t kMaxEffects = 1000;
inline constexpr std::size_t kMaxSoundPlays = 500;
// A save's size on disk and when decoded, and its longest line.
inline constexpr std::size_t kMaxSaveBytes = 16u << 20;
inline constexpr std::size_t kMaxSaveLine = 4096;

inline bool within_limit(double v) { return v >= -kNumberLimit && v <= kNumberLimit; }
// A number moved into the bounds; one that is not a number stays so.
inline double into_limit(double v) { return std::clamp(v, -kNumberLimit, kNumberLimit); }

}  // namespace rt
