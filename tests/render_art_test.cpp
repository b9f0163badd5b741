// The painter and the synthesizer cover every row of the sprite and sound tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art.h"
#include "audio/synth.h"
#include "render/particles.h"

namespace {

// Stops at the first pixel whose alpha is above zero, so an image with no pixels at all counts as
// unseen.
bool any_visible(const render::Image& im) {
    return std::any_of(im.pixels.begin(), im.pixels.end(), [](std::uint32_t p) { return render::alpha(p) > 0; });
}

TEST(RenderArt, EverySpriteFramePaintsAtItsSizeAndScale) {
    const auto& table = rt::sprite_table();
    // The second scale makes odd sizes fractional, which is where the rounding of the size shows.
    for (double scale : {1.0, 1.5}) {
        for (const rt::SpriteDef& def : table) {
            for (int f = 0; f < def.frames; ++f) {
                const render::Image im = assets::paint_sprite_frame(def, f, scale);
                // Sizes round up so that a partly covered last pixel is kept: a width of 33 at
                // scale 1.5 is 49.5 and must give 50.
                EXPECT_EQ(im.width, static_cast<int>(std::ceil(def.width * scale))) << def.name;
                EXPECT_EQ(im.height, static_cast<int>(std::ceil(def.height * scale))) << def.name;
                // Boxes and markers stay unseen in play; everything else shows.
                EXPECT_EQ(any_visible(im), !assets::invisible_in_play(def.name)) << def.name << " frame " << f;
            }
        }
    }
}

// Only neighbouring frames are compared, so a strike may come back to an earlier pose, as long as
// no two frames in a row are alike. One differing pixel is enough to pass.
TEST(RenderArt, EachStrikeFrameIsItsOwnPose) {
    for (const char* name : {"mor1s", "mor2s", "mos1s", "mos2s", "grefts", "saiarahs", "sagards", "sakeshs", "saatoms",
                             "saupers", "sajams", "sajamkobs", "sagerchas"}) {
        const rt::SpriteId id = rt::find_sprite(name);
        // Has to stop the test here, as the id is used to look up the definition next.
        ASSERT_NE(id, rt::kNoSprite) << name;
        const rt::SpriteDef& def = rt::sprite_def(id);
        // Starts at 1 because each frame is held against the one before it; a sprite of one frame
        // compares nothing.
        for (int f = 1; f < def.frames; ++f)
            EXPECT_NE(assets::paint_sprite_frame(def, f - 1, 1).pixels, assets::paint_sprite_frame(def, f, 1).pixels)
                << name << " frames " << f - 1 << " and " << f;
    }
}

TEST(RenderArt, TrimKeepsEveryPixel) {
    const rt::SpriteDef& def = rt::sprite_def(rt::find_sprite("mor1s"));
    const render::Image full = assets::paint_sprite_frame(def, 2, 1);
    const assets::Frame f = assets::trim(full);
    // The chosen frame must have a clear border to lose, or the comparison below would pass
    // without any trimming.
    EXPECT_LT(f.image.pixels.size(), full.pixels.size());
    for (int y = 0; y < full.height; ++y)
        for (int x = 0; x < full.width; ++x) {
            // The trimmed image sits at (f.x, f.y) of the full one. With f.x = 10 and a width of
            // 20, columns 10 to 29 are inside, and column 12 is read from column 2 of the trimmed
            // image.
            const bool inside = x >= f.x && y >= f.y && x < f.x + f.image.width && y < f.y + f.image.height;
            // Whatever was cut off must have been exactly 0, colour bits included, not just
            // transparent.
            const std::uint32_t got = inside ? f.image.at(x - f.x, y - f.y) : 0u;
            ASSERT_EQ(got, full.at(x, y)) << x << "," << y;
        }
}

// How much of the screen an effect's particles light, weighted by their alpha (room units squared).
double lit_area(const std::vector<render::Particle>& particles) {
    // Areas are simply added, so particles that overlap count twice. A ring is its circumference
    // times its stroke: at alpha 1, radius 10 and width 2 give about 125.7. A line is its length
    // times its width, and every other shape counts as a full disc.
    double sum = 0;
    for (const render::Particle& p : particles) {
        const double r = p.radius;
        switch (p.shape) {
            case render::Particle::Shape::ring:
                sum += p.colour.a * 2 * M_PI * r * p.width;
                break;
            case render::Particle::Shape::line:
                sum += p.colour.a * std::hypot(p.x2 - p.x, p.y2 - p.y) * p.width;
                break;
            default:
                sum += p.colour.a * M_PI * r * r;
        }
    }
    return sum;
}

TEST(RenderArt, EveryEffectKindAndSizeShowsAndFades) {
    for (int k = 0; k < rt::kEffectKindCount; ++k) {
        const auto kind = static_cast<rt::EffectKind>(k);
        // Reset for each kind, since sizes are compared only within a kind; the loop below must
        // run from small to large for that.
        double last_mid = 0;
        for (auto size : {rt::EffectSize::small, rt::EffectSize::medium, rt::EffectSize::large}) {
            std::vector<render::Particle> mid, end;
            render::effect_particles(kind, size, 0.5, {255, 0, 0}, 42, mid);
            // Same seed as the middle of the life, so the two differ only by time. The end needs
            // to be dimmer, not empty.
            render::effect_particles(kind, size, 1.0, {255, 0, 0}, 42, end);
            EXPECT_GT(lit_area(mid), 60) << rt::effect_kind_name(kind);
            EXPECT_LT(lit_area(end), lit_area(mid)) << rt::effect_kind_name(kind);
            EXPECT_GT(lit_area(mid), last_mid) << rt::effect_kind_name(kind) << ": a larger size shows larger";
            last_mid = lit_area(mid);
            // The same effect lays out the same particles in every frame of its life.
            std::vector<render::Particle> again;
            render::effect_particles(kind, size, 0.5, {255, 0, 0}, 42, again);
            // Equal sizes come first because the loop indexes both lists by the same i.
            ASSERT_EQ(again.size(), mid.size());
            for (size_t i = 0; i < mid.size(); ++i) EXPECT_EQ(again[i].x, mid[i].x);
        }
    }
}

TEST(RenderSynth, EverySoundIsMadeAndMusicLoopsOnItsTableLength) {
    const auto bank = audio::synthesize_all();
    const auto& table = rt::sound_table();
    // Bank and table share one index, the sound's id, so a difference in size would make the loop
    // read past an end.
    ASSERT_EQ(bank.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& pcm = bank[i];
        const size_t table_samples = static_cast<size_t>(table[i].length_steps) * audio::kSamplesPerStep;
        // An empty sound must stop here: the peak below dereferences max_element, which has
        // nothing to point at in an empty range.
        ASSERT_FALSE(pcm.samples.empty()) << table[i].name;
        if (table[i].kind == rt::SoundKind::music)
            EXPECT_EQ(pcm.samples.size(), table_samples) << table[i].name;
        else
            EXPECT_LE(pcm.samples.size(), table_samples) << table[i].name;
        // Compared by magnitude, so a trough counts like a crest: samples of 900 and -1200 give a
        // peak of 1200.
        const int peak = std::abs(*std::max_element(pcm.samples.begin(), pcm.samples.end(),
                                                    [](auto a, auto b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 1000) << table[i].name << " is silent";
        // A tune made two parts at a time has the whole track's samples there:
        // from its start, from the middle, and from its last part on round the loop.
        const auto id = static_cast<rt::SoundId>(i);
        if (!audio::made_in_parts(id)) continue;
        const auto total = static_cast<std::int64_t>(pcm.samples.size());
        // The last position lies past the end and stands for sample 5 of the next round.
        for (const std::int64_t position : {std::int64_t{0}, total / 2, total - 1, total + 5}) {
            const audio::Pcm parts = audio::synthesize_parts(id, position);
            // The total is the whole track's length, although only some of its samples are held.
            ASSERT_EQ(parts.total(), total) << table[i].name;
            EXPECT_EQ(parts.first, audio::part_start(id, position)) << table[i].name;
            // Looked up by the place within the track, hence the remainder; null means that the
            // parts do not hold that sample.
            ASSERT_NE(parts.at(position % total), nullptr) << table[i].name << " at " << position;
            for (std::int64_t k = 0; k < static_cast<std::int64_t>(parts.samples.size()); ++k) {
                // Parts that begin near the end run on into the start: with first at total - 100,
                // k = 150 is sample 50.
                const std::int64_t p = (parts.first + k) % total;
                ASSERT_EQ(*parts.at(p), pcm.samples[static_cast<size_t>(p)]) << table[i].name << " at " << p;
            }
        }
    }
}

}  // namespace
