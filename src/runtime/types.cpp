#include "runtime/types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/effects.h"

namespace rt {

const char* effect_kind_name(EffectKind kind) {
    static const char* const names[kEffectKindCount] = {"explosion", "ring",     "ellipse", "firework",
                                                        "smoke",     "smoke-up", "star",    "spark",
                                                        "flare",     "cloud",    "rain",    "snow"};
    return names[static_cast<int>(kind)];
}

const char* effect_size_name(EffectSize size) {
    static const char* const names[] = {"small", "medium", "large"};
    return names[static_cast<int>(size)];
}

const char* effect_layer_name(EffectLayer layer) { return layer == EffectLayer::below ? "below" : "above"; }

std::string format_number(double value) {
    if (value == 0) return "0";  // also folds -0 into 0
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[512];  // room for any double in any of the forms below
    if (value == std::floor(value) && std::fabs(value) < 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    // The shortest precision that reads back: once one does, every longer one
    // does too, so a binary search finds it.
    int low = 1, high = 17;
    while (low < high) {
        const int mid = (low + high) / 2;
        std::snprintf(buffer, sizeof buffer, "%.*g", mid, value);
        if (std::strtod(buffer, nullptr) == value)
            high = mid;
        else
            low = mid + 1;
    }
    const int precision = low;
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, value);
    // Plain digits rather than an exponent for everyday magnitudes: 100, not 1e+02.
    const double magnitude = std::fabs(value);
    if (std::strchr(buffer, 'e') && magnitude >= 1e-5 && magnitude < 1e15) {
        const int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        std::snprintf(buffer, sizeof buffer, "%.*f", std::max(0, precision - 1 - exponent), value);
    }
    return buffer;
}

int effect_lifetime(EffectKind kind, EffectSize size) {
    // Base lifetimes in steps for a small effect; bigger ones last longer.
    static const int base[kEffectKindCount] = {
        14,  // explosion
        12,  // ring
        12,  // ellipse
        20,  // firework
        18,  // smoke
        24,  // smoke-up
        14,  // star
        8,   // spark
        10,  // flare
        30,  // cloud
        30,  // rain
        36,  // snow
    };
    const int scale[] = {2, 3, 4};
    return base[static_cast<int>(kind)] * scale[static_cast<int>(size)] / 2;
}

}  // namespace rt
