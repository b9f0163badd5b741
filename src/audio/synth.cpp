// The synthesizer and the table of sound recipes.
#include "audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>
#include <unordered_map>

#include "assets/paint.h"
#include "assets/painters.h"

namespace audio {

using assets::ArtRandom;
using assets::hash_name;

namespace {
constexpr double kTau = 2 * std::numbers::pi;

struct Noise {
    std::uint32_t s;
    double next() {  // -1 .. 1
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<double>(s) / 2147483648.0 - 1.0;
    }
};

double wave(Wave w, double phase, Noise& n) {
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::sine:
            return std::sin(kTau * p);
        case Wave::square:
            return p < 0.5 ? 0.7 : -0.7;
        case Wave::saw:
            return 2 * p - 1;
        case Wave::triangle:
            return 4 * std::fabs(p - 0.5) - 1;
        case Wave::noise:
            return n.next();
    }
    return 0;
}

// A sound is mixed a block at a time: block holds its samples from `from` on,
// of `total` in all. A long track is made in short blocks, so that its mix
// never needs the whole track's length in floats.
struct Block {
    std::vector<float>& out;
    size_t from;
    size_t total;
    void add(size_t at, double value) const {
        if (at >= from && at - from < out.size()) out[at - from] += static_cast<float>(value);
    }
};

void render_voice(const Block& out, const Voice& v, int rate, std::uint32_t seed) {
    Noise n{seed | 1u};
    double phase = 0, lp = 0;
    const int s0 = static_cast<int>(v.start * rate), len = static_cast<int>(v.length * rate);
    // A voice wholly outside the block adds nothing to it.
    if (static_cast<size_t>(std::max(s0, 0)) >= out.from + out.out.size() ||
        static_cast<size_t>(std::max(s0 + len, 0)) <= out.from)
        return;
    for (int i = 0; i < len && s0 + i < static_cast<int>(out.total); ++i) {
        const double t = static_cast<double>(i) / rate, u = static_cast<double>(i) / len;
        const double f = v.f0 * std::pow(v.f1 / v.f0, u) * (1 + v.vibrato * std::sin(kTau * 6 * t));
        phase += f / rate;
        double x = wave(v.w, phase, n);
        if (v.w == Wave::noise) {
            lp += (x - lp) * v.lowpass;
            x = lp;
        }
        const double env = std::min(1.0, t / v.attack) * std::pow(1 - u, 2.2);
        out.add(static_cast<size_t>(s0 + i), x * env * v.gain);
    }
}

// A creature's voice, a growl or a cry: its pitch comes from the name.
std::vector<Voice> creature_voice(std::string_view name, double L) {
    using W = Wave;
    return {{W::saw, 140 + static_cast<double>(hash_name(name.data()) % 120), 90, 0, L, 0.02, 0.45, 0.06},
            {W::noise, 1, 1, 0, L, 0.02, 0.25, 0, 0.15}};
}

// Anything without a recipe: a short blip whose pitch comes from the name.
std::vector<Voice> blip(std::string_view name, double L) {
    const double f = 300 + static_cast<double>(hash_name(name.data()) % 900);
    return {{Wave::triangle, f, f * 0.7, 0, L, 0.005, 0.35}};
}

// A looping tune: a bass line, a pad and a melody on a minor scale, its tempo
// chosen so that a whole number of bars fills the track exactly.
void render_music(const Block& out, std::string_view name, int rate) {
    const double seconds = static_cast<double>(out.total) / rate;
    ArtRandom r(hash_name(name.data()));
    const MusicStyle style = music_style(name);
    const bool drone = style != MusicStyle::tune;
    const int bars = std::max(1, static_cast<int>(std::lround(seconds / 2.4)));
    const double bar = seconds / bars, beat = bar / 8;
    static const int scale[] = {0, 2, 3, 5, 7, 8, 10, 12, 14, 15};
    const double root = 110.0 * std::pow(2.0, static_cast<double>(r.next() * 5) / 12.0);
    static const int chords[] = {0, 5, 3, 4};  // scale degrees of the bars' chords
    Noise n{static_cast<std::uint32_t>(hash_name(name.data())) | 1u};
    if (style == MusicStyle::climb) {  // a hum that rises an octave through each pass
        double phase = 0;
        for (size_t i = 0; i < out.total; ++i) {
            const double u = static_cast<double>(i) / static_cast<double>(out.total);
            phase += 180 * std::pow(2.0, u) / rate;
            // A short fade at both ends, so that the loop's seam does not click.
            const double edge = std::min(1.0, static_cast<double>(std::min(i, out.total - i)) / (rate * 0.01));
            out.add(i, edge * (0.22 * std::sin(kTau * phase) + 0.08 * std::sin(kTau * phase * 2.01)));
        }
        return;
    }
    if (style == MusicStyle::rain) {  // soft filtered noise with a slow swell
        double lp = 0;
        for (size_t i = 0; i < out.total; ++i) {
            const double t = static_cast<double>(i) / rate;
            lp += (n.next() - lp) * 0.15;
            out.add(i, lp * (0.35 + 0.1 * std::sin(kTau * t / seconds * 3)));
        }
        return;
    }
    for (int b = 0; b < bars; ++b) {
        const int deg = chords[b % 4];
        const double chord_root = root * std::pow(2.0, scale[deg] / 12.0);
        // Bass: two notes a bar. Pad: the chord held for the bar.
        for (int h = 0; h < 2; ++h)
            render_voice(out,
                         {Wave::triangle, chord_root / 2, chord_root / 2, b * bar + h * bar / 2, bar / 2, 0.01, 0.35},
                         rate, 1);
        for (int third : {0, 2, 4})
            render_voice(out,
                         {Wave::sine, chord_root * std::pow(2.0, scale[std::min(9, deg + third) % 10] / 12.0) * 2,
                          chord_root * std::pow(2.0, scale[std::min(9, deg + third) % 10] / 12.0) * 2, b * bar, bar,
                          bar * 0.3, drone ? 0.12 : 0.07, 0.004},
                         rate, 2);
        if (drone) continue;
        // Melody: eighth notes drawn from the scale, repeating every two bars.
        ArtRandom m(hash_name(name.data()) + static_cast<std::uint64_t>(b % 2));
        for (int e = 0; e < 8; ++e) {
            if (m.next() < 0.3) continue;
            const int note = scale[static_cast<int>(m.next() * 8) % 10];
            const double f = root * 4 * std::pow(2.0, note / 12.0);
            render_voice(out, {Wave::square, f, f, b * bar + e * beat, beat * 0.9, 0.004, 0.08, 0.003}, rate, 3);
        }
        // Pulse: a soft kick on each beat pair.
        for (int e = 0; e < 8; e += 2)
            render_voice(out, {Wave::sine, 90, 40, b * bar + e * beat, 0.12, 0.002, 0.3}, rate, 4);
    }
}
}  // namespace

std::vector<RecipeRow> shared_recipes() {
    using W = Wave;
    using V = std::vector<Voice>;
    const auto hit = [](std::string_view, double L) {  // a thump under a crack
        return V{{W::sine, 180, 50, 0, L, 0.002, 0.8}, {W::noise, 1, 1, 0, L * 0.5, 0.001, 0.5, 0, 0.6}};
    };
    const auto swish = [](std::string_view name, double L) {
        return V{{W::noise, 1, 1, 0, L, 0.04, 0.55, 0, name == "m1" ? 0.35 : 0.2},
                 {W::sine, name == "m2" ? 900.0 : 700.0, 300, 0, L * 0.8, 0.03, 0.12}};
    };
    const auto boom = [](std::string_view, double L) {
        return V{{W::sine, 120, 35, 0, L, 0.003, 0.9}, {W::noise, 1, 1, 0, L, 0.002, 0.5, 0, 0.08}};
    };
    const auto chime = [](std::string_view name, double L) {
        const bool back = name == "backseda";
        return V{{W::square, back ? 660.0 : 880.0, back ? 440.0 : 1320.0, 0, L, 0.002, 0.25}};
    };
    const auto clank = [](std::string_view, double L) {
        return V{{W::square, 520, 500, 0, L, 0.001, 0.22},
                 {W::triangle, 1040, 1000, 0.03, L, 0.001, 0.2},
                 {W::noise, 1, 1, 0, L * 0.4, 0.001, 0.3, 0, 0.7}};
    };
    return {
        {"runseda",
         [](std::string_view, double) {
             return V{{W::noise, 1, 1, 0, 0.06, 0.002, 0.35, 0, 0.25},
                      {W::noise, 1, 1, 0.2, 0.06, 0.002, 0.3, 0, 0.25}};
         }},
        {"zarb1", hit},
        {"m1", swish},
        {"m2", swish},
        {"mos1", swish},
        {"greftseda", swish},
        {"defaseda",
         [](std::string_view, double L) {
             return V{{W::square, 1400, 1200, 0, L, 0.001, 0.25}, {W::sine, 2600, 2500, 0, L, 0.001, 0.2}};
         }},
        {"kob", boom},
        {"dad", boom},
        {"dayer",
         [](std::string_view, double L) {
             return V{{W::triangle, 600, 1500, 0, L, 0.01, 0.35, 0.02}, {W::sine, 900, 2200, 0.05, L, 0.01, 0.2}};
         }},
        {"level", chime},
        {"selectseda", chime},
        {"backseda", chime},
        {"raad",  // thunder
         [](std::string_view, double L) {
             return V{{W::noise, 1, 1, 0, L, 0.002, 0.9, 0, 0.05}, {W::noise, 1, 1, 0, L * 0.3, 0.001, 0.5, 0, 0.6}};
         }},
        {"bpzanjirseda", clank},
        {"maxseda",
         [](std::string_view, double L) {
             return V{{W::triangle, 440, 880, 0, L, 0.01, 0.3}, {W::triangle, 660, 1320, 0.06, L, 0.01, 0.25}};
         }},
        // Creature voices: growls and cries.
        {"ghalaf", creature_voice},
    };
}

// Music against effects: in play, the music's loudness within 8 dB of the
// effects', as measured on the whole game's mix (README).
constexpr double kMusicLevel = 1.45;

namespace {
struct StyleRow {
    const char* sound;
    MusicStyle style;
};
constexpr StyleRow kMusicStyles[] = {
    {"bad", MusicStyle::drone},  // the ambient drone of the playing rooms
    {"baron", MusicStyle::rain},
    {"levelporseda", MusicStyle::climb},  // the level board's gauge filling
};
}  // namespace

MusicStyle music_style(std::string_view name) {
    for (const StyleRow& row : kMusicStyles)
        if (name == row.sound) return row.style;
    return MusicStyle::tune;
}

void refer_music_styles(rt::Registry& registry) {
    for (const StyleRow& row : kMusicStyles) registry.refer_name("music", row.sound, "music styles");
}

namespace {

size_t total_samples(const rt::SoundDef& def, int rate) {
    const double seconds = def.length_steps / double{rt::kStepsPerSecond};
    return def.kind == rt::SoundKind::music
               ? static_cast<size_t>(def.length_steps) * static_cast<size_t>(rate) / rt::kStepsPerSecond
               : static_cast<size_t>(std::min(seconds, 0.9) * rate);
}

// Samples [begin, end) of a sound of `total` into out, mixed a block at a
// time from begin (blocks of `block` samples).
void make_samples(const rt::SoundDef& def, int rate, size_t total, size_t begin, size_t end, size_t block,
                  std::int16_t* out) {
    const bool music = def.kind == rt::SoundKind::music;
    const double seconds = def.length_steps / double{rt::kStepsPerSecond};
    std::vector<float> mix;
    for (size_t from = begin; from < end; from += block) {
        mix.assign(std::min(block, end - from), 0.0f);
        const Block part{mix, from, total};
        if (music) {
            render_music(part, def.name, rate);
            for (float& x : mix) x *= static_cast<float>(kMusicLevel);
        } else {
            std::uint32_t seed = 7;
            const double L = std::min(seconds, 0.9);
            const Recipe* recipe = assets::find_recipe(def.name);
            for (const Voice& v : recipe ? (*recipe)(def.name, L) : blip(def.name, L))
                render_voice(part, v, rate, seed++);
        }
        for (size_t i = 0; i < mix.size(); ++i)
            out[from - begin + i] = static_cast<std::int16_t>(std::lround(std::tanh(mix[i]) * 26000));
    }
}

}  // namespace

bool made_in_parts(rt::SoundId sound) {
    const rt::SoundDef& def = rt::sound_def(sound);
    const MusicStyle style = music_style(def.name);
    return def.kind == rt::SoundKind::music && (style == MusicStyle::tune || style == MusicStyle::drone);
}

Pcm synthesize(rt::SoundId sound, int rate) {
    const rt::SoundDef& def = rt::sound_def(sound);
    const size_t total = total_samples(def, rate);
    Pcm pcm;
    pcm.loopable = def.kind == rt::SoundKind::music;
    pcm.samples.resize(total);
    // A tune is made two seconds at a time; the drones that run through the
    // whole track, and the effects, at once.
    const size_t block =
        made_in_parts(sound) ? static_cast<size_t>(kMusicPartSeconds * rate) : std::max<size_t>(total, 1);
    make_samples(def, rate, total, 0, total, block, pcm.samples.data());
    return pcm;
}

std::int64_t part_start(rt::SoundId sound, std::int64_t position, int rate) {
    const auto total = static_cast<std::int64_t>(total_samples(rt::sound_def(sound), rate));
    const std::int64_t block = std::int64_t{kMusicPartSeconds} * rate;
    return total > 0 && position >= 0 ? position % total / block * block : 0;
}

Pcm synthesize_parts(rt::SoundId sound, std::int64_t position, int rate) {
    const rt::SoundDef& def = rt::sound_def(sound);
    const size_t total = total_samples(def, rate), block = static_cast<size_t>(kMusicPartSeconds * rate);
    const size_t parts = (total + block - 1) / block;
    Pcm pcm;
    pcm.loopable = true;
    pcm.length = static_cast<std::int64_t>(total);
    if (total == 0) return pcm;
    const size_t a = static_cast<size_t>(part_start(sound, position, rate)) / block, b = (a + 1) % parts;
    const size_t a_end = std::min(total, (a + 1) * block), b_end = std::min(total, (b + 1) * block);
    pcm.first = static_cast<std::int64_t>(a * block);
    pcm.samples.resize(a_end - a * block + (b == a ? 0 : b_end - b * block));
    make_samples(def, rate, total, a * block, a_end, block, pcm.samples.data());
    if (b != a) make_samples(def, rate, total, b * block, b_end, block, pcm.samples.data() + (a_end - a * block));
    return pcm;
}

std::vector<Pcm> synthesize_all(int rate) {
    std::vector<Pcm> all;
    const auto& table = rt::sound_table();
    all.reserve(table.size());
    for (size_t i = 0; i < table.size(); ++i) all.push_back(synthesize(static_cast<rt::SoundId>(i), rate));
    return all;
}

}  // namespace audio
