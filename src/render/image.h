// Plain RGBA pixel buffers, shared by the sprite painter, the compositor and
// any front end. Pixels are premultiplied RGBA bytes in memory order R, G, B, A.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace render {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0u) {}
    void resize(int w, int h) {
        width = w;
        height = h;
        pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
    }
    std::uint32_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width); }
    const std::uint32_t* row(int y) const {
        return pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
    }
    std::uint32_t at(int x, int y) const { return row(y)[x]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

// Packs premultiplied channels (0..255 each) into a pixel.
inline std::uint32_t pack(int r, int g, int b, int a) {
    return static_cast<std::uint32_t>(r & 255) | static_cast<std::uint32_t>(g & 255) << 8 |
           static_cast<std::uint32_t>(b & 255) << 16 | static_cast<std::uint32_t>(a & 255) << 24;
}
inline int red(std::uint32_t p) { return static_cast<int>(p & 255u); }
inline int green(std::uint32_t p) { return static_cast<int>(p >> 8 & 255u); }
inline int blue(std::uint32_t p) { return static_cast<int>(p >> 16 & 255u); }
inline int alpha(std::uint32_t p) { return static_cast<int>(p >> 24); }

// An opaque pixel from straight colour channels.
inline std::uint32_t opaque(int r, int g, int b) { return pack(r, g, b, 255); }

// Source over destination, both premultiplied.
inline std::uint32_t over(std::uint32_t src, std::uint32_t dst) {
    const std::uint32_t a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    const std::uint32_t k = 255 - a;
    // Red and blue together, then green and alpha, each scaled by k/255.
    std::uint32_t rb = (dst & 0x00FF00FFu) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ga = ((dst >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return src + (rb | ga);
}

// Scales every channel of a premultiplied pixel by m/255.
inline std::uint32_t scale_pixel(std::uint32_t p, std::uint32_t m) {
    std::uint32_t rb = (p & 0x00FF00FFu) * m + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    std::uint32_t ga = ((p >> 8) & 0x00FF00FFu) * m + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ga;
}

}  // namespace render
