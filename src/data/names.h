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

// Where the screen's owners (the bars, the buttons, the speech frames) stand
// in the room. They draw on the view, so the place does not matter; they all
// take this one.
inline constexpr double kGuiOwnersX = 200, kGuiOwnersY = 200;
// Where the zoom controller `zoomo` stands: zoom markers are made there.
inline constexpr double kZoomX = 40, kZoomY = 40;

// The hero's health and magic points.
inline constexpr const char* kHp = "hp";
inline constexpr const char* kJado = "jado";

}  // namespace data
