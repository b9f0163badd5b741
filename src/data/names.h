// The names that the game fixes and many parts share: the hero and his
// follower group, the save slot and the two globals.
#pragma once

#include <array>

namespace data {

inline constexpr const char* kHero = "saia1o";
inline constexpr const char* kCamera = "sador1o";  // the camera target that the view follows in play
inline constexpr const char* kLeftFollower = "sachapo";
inline constexpr const char* kRightFollower = "sarasto";
// A push moves all four by the same amount.
inline constexpr std::array<const char*, 4> kGroup = {kHero, kCamera, kLeftFollower, kRightFollower};

inline constexpr const char* kSaveSlot = "zur";

// The hero's health and magic points.
inline constexpr const char* kHp = "hp";
inline constexpr const char* kJado = "jado";

}  // namespace data
