// The effects as particles. Each of the twelve effect kinds is a short
// animation over its life (progress 0 to 1), laid out from a seed taken from
// the effect itself so that one effect looks the same in every frame of its
// life; every particle is one of a few shapes painted once.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "assets/paint.h"
#include "render/atlas.h"
#include "render/frame_list.h"
#include "runtime/types.h"

namespace render {

// Ring pictures come in these widths, as a share of the ring's radius.
inline constexpr std::array<double, 6> kRingWidths{0.04, 0.08, 0.15, 0.25, 0.4, 0.65};

// The shapes, each a picture one unit across with its anchor at its centre
// (the bar is four units long and one thick).
struct Shapes {
    PictureId white = kNoPicture;  // one opaque pixel, for filled rectangles
    PictureId disc = kNoPicture;
    PictureId glow = kNoPicture;  // soft: full at the centre, nothing at the rim
    PictureId puff = kNoPicture;  // a disc whose outer part fades out: smoke and clouds
    PictureId bar = kNoPicture;   // a rounded stroke
    PictureId star = kNoPicture;  // ten points, the inner ones at 0.42 of the outer
    std::array<PictureId, kRingWidths.size()> rings{};
    void jobs(std::vector<PaintJob>& out);
};

struct Particle {
    enum class Shape : std::uint8_t { disc, glow, puff, ring, line, star } shape = Shape::disc;
    double x = 0, y = 0;    // centre (line: first end), room units from the effect's centre
    double radius = 0;      // disc, glow, ring, star
    double width = 0;       // ring and line
    double x2 = 0, y2 = 0;  // line: second end
    double angle = 0;       // star: degrees, counterclockwise
    double squash = 1;      // ring: its height as a share of its width (a ring lying flat)
    assets::Colour colour;  // its alpha is the particle's
    Blend blend = Blend::normal;
};

void effect_particles(rt::EffectKind kind, rt::EffectSize size, double progress, rt::Rgb colour, std::uint64_t seed,
                      std::vector<Particle>& out);

// Adds a particle's draw: the effect's centre at (cx, cy) screen units, k
// screen units to a room unit.
void draw_particle(const Particle& p, const Shapes& shapes, double cx, double cy, double k, FrameList& out);

}  // namespace render
