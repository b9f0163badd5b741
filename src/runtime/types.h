// Small value types shared by the runtime and the game: colours, effect kinds,
// sizes and layers. Plain data only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {

// The game's pace: a step is one thirtieth of a second, whatever the display.
inline constexpr int kStepsPerSecond = 30;

struct Rgb {
    int r = 255;
    int g = 255;
    int b = 255;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
// The plain colours that effects and tints are made in, named once.
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kGrey{128, 128, 128};

enum class EffectKind { explosion, ring, ellipse, firework, smoke, smokeup, star, spark, flare, cloud, rain, snow };
inline constexpr int kEffectKindCount = 12;

enum class EffectSize { small, medium, large };
enum class EffectLayer { below, above };

const char* effect_kind_name(EffectKind kind);
const char* effect_size_name(EffectSize size);
const char* effect_layer_name(EffectLayer layer);

// The game's web links, whose addresses are settings of the front end: the
// maker's messaging channel, photo profile and web log.
enum class WebLink { messaging, photos, weblog };

// Touch-button trigger modes: which state of a touch point counts.
enum class TriggerMode { held, pressed, released };

// Eight compass directions in degrees, counterclockwise from the right.
namespace dir {
inline constexpr double right = 0;
inline constexpr double up_right = 45;
inline constexpr double up = 90;
inline constexpr double up_left = 135;
inline constexpr double left = 180;
inline constexpr double down_left = 225;
inline constexpr double down = 270;
inline constexpr double down_right = 315;
}  // namespace dir

// Prints a number in the shortest form that reads back to the same value.
std::string format_number(double value);
// The same into out (room for 32 characters); returns the length.
size_t format_number(double value, char* out);

}  // namespace rt
