/*
 * Gives effects their names and lifetimes, and turns numbers into text. Most of the work is in
 * format_number, which takes the shortest digits from {fmt}, splits them into digits, decimal
 * point and exponent, and lays them out again. Nothing here keeps state between calls.
 */
#include "runtime/types.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/effects.h"

namespace rt {

// The names are indexed by the enum's value, so their order must follow EffectKind.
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
    char buffer[40];
    return std::string(buffer, format_number(value, buffer));
}

// Returns the length and writes no terminating zero. The longest results take 24 characters, so
// out must have room for that many.
size_t format_number(double value, char* out) {
    auto put = [out](const char* text) {
        const size_t n = std::strlen(text);
        std::memcpy(out, text, n);
        return n;
    };
    if (value == 0) return put("0");  // also folds -0 into 0
    if (std::isnan(value)) return put("nan");
    if (std::isinf(value)) return put(value > 0 ? "inf" : "-inf");
    const double magnitude = std::fabs(value);
    // Whole numbers below 1e15 are exact in a double and need no digit work.
    if (value == std::floor(value) && magnitude < 1e15)
        return static_cast<size_t>(fmt::format_to(out, "{:.0f}", value) - out);
    // The shortest digits that read back, from {fmt}; laid out as printf's %g
    // lays them out, but with plain digits rather than an exponent for everyday
    // magnitudes: 0.0001, not 1e-04.
    char shortest[40];
    const char* end = fmt::format_to(shortest, "{}", value);
    const char* p = shortest;
    char* o = out;
    if (*p == '-') *o++ = *p++;
    char all[24];
    int total = 0, point = -1;
    for (; p != end && *p != 'e'; ++p) {
        // point counts the digits before the decimal point. 0.05 gives the digits 005 and point 1.
        if (*p == '.')
            point = total;
        else if (total < 24)
            all[total++] = *p;
    }
    if (point < 0) point = total;
    int exponent = 0;
    if (p != end) {
        const bool negative = p[1] == '-';
        for (const char* q = p + 2; q != end; ++q) exponent = exponent * 10 + (*q - '0');
        if (negative) exponent = -exponent;
    }
    int lead = 0;
    while (lead < total - 1 && all[lead] == '0') ++lead;
    const char* digits = all + lead;
    int count = total - lead;
    while (count > 1 && digits[count - 1] == '0') --count;
    // For 0.05, two leading zeros are dropped, so first is 1 - 2 - 1 + 0 = -2, meaning 5 times 10
    // to the -2. 1e-07 gives -7.
    const int first = point - lead - 1 + exponent;  // the power of ten of the first digit
    // 0.00001 stays plain by its magnitude, while 1e-07 and 1e+20 fail both tests and keep an
    // exponent.
    const bool plain = (magnitude >= 1e-5 && magnitude < 1e15) || (first >= -4 && first < count);
    if (plain) {
        if (first < 0) {
            *o++ = '0';
            *o++ = '.';
            // Zeros between the point and the first digit: first -2 writes one, giving 0.05.
            for (int i = first + 1; i < 0; ++i) *o++ = '0';
            for (int i = 0; i < count; ++i) *o++ = digits[i];
        } else {
            for (int i = 0; i <= first || i < count; ++i) {
                // For 12.5, first is 1, so the point goes before the digit at index 2.
                if (i == first + 1) *o++ = '.';
                *o++ = i < count ? digits[i] : '0';
            }
        }
    } else {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = '.';
            for (int i = 1; i < count; ++i) *o++ = digits[i];
        }
        // The exponent has a sign and at least two digits, as in printf.
        o = fmt::format_to(o, "e{}{:02d}", first < 0 ? '-' : '+', first < 0 ? -first : first);
    }
    return static_cast<size_t>(o - out);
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
    // The scale is in halves: small is the base, medium one and a half times, large double. A
    // medium spark lasts 8 * 3 / 2 = 12 steps. Multiplying before dividing keeps the half, and as
    // every base is even, nothing is rounded away.
    return base[static_cast<int>(kind)] * scale[static_cast<int>(size)] / 2;
}

}  // namespace rt
