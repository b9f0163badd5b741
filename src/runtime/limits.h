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
// What a save may bring into one room: a little over twice the most that the
// whole game reaches at once (228 instances, 80 effects and 46 sounds), so
// that a loaded slot steps and draws within a small factor of the busiest
// room (bench/save_bench.cpp measures it). Past kMaxEffects and
// kMaxSoundPlays the oldest effect or sound also gives way to a new one in
// play.
inline constexpr std::size_t kMaxInstances = 500;
inline constexpr std::size_t kMaxEffects = 200;
inline constexpr std::size_t kMaxSoundPlays = 100;
// A save's size on disk and when decoded, and its longest line.
inline constexpr std::size_t kMaxSaveBytes = 16u << 20;
inline constexpr std::size_t kMaxSaveLine = 4096;

inline bool within_limit(double v) { return v >= -kNumberLimit && v <= kNumberLimit; }
// A number moved into the bounds; one that is not a number stays so.
inline double into_limit(double v) { return std::clamp(v, -kNumberLimit, kNumberLimit); }

}  // namespace rt
