// duskblade_mixdown: replays a recording (from the splash) and writes the
// sound the window would play, mixed the same way, as a 16-bit stereo WAV
// file, to measure its loudness (see the README).
//
//   duskblade_mixdown RECORDING OUT.wav [--music | --effects] [--play-only]
//
// --music or --effects keeps only that part of the mix, at its own volume;
// --play-only keeps only the steps in which the hero stands in a room.
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/script.h"
#include "app/session.h"
#include "app/settings.h"
#include "audio/mixer.h"
#include "audio/synth.h"

namespace {

// Writes the low bytes of v, lowest first, as WAV headers want whatever the host's byte order:
// put(file, 16, 4) gives 10 00 00 00 in hex.
void put(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

// Runs the recording one step at a time, mixes one step's worth of sound after each, and keeps all
// samples in memory, because the header written first needs their total size. Returns 2 for bad
// arguments or a recording that cannot be read or run, 1 when the WAV cannot be written.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: duskblade_mixdown RECORDING OUT.wav [--music | --effects] [--play-only]\n";
        return 2;
    }
    const std::string recording = argv[1], wav = argv[2];
    bool music = true, effects = true, play_only = false;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--music") {
            effects = false;
        } else if (a == "--effects") {
            music = false;
        } else if (a == "--play-only") {
            play_only = true;
        } else {
            std::cerr << "duskblade_mixdown: unknown option '" << a << "'\n";
            return 2;
        }
    }
    std::ifstream in(recording);
    if (!in) {
        std::cerr << "duskblade_mixdown: cannot read '" << recording << "'\n";
        return 2;
    }
    const std::string saves = "/tmp/duskblade-mixdown-saves";
    app::Session session(saves);
    session.start();
    rt::World& world = session.world();
    std::ostringstream sink;
    app::ScriptRunner runner(world, sink, sink);
    const auto bank = audio::synthesize_all();
    audio::Mixer mixer;
    // The mixer gets the bank's address, so bank is declared before it and outlives it.
    mixer.set_bank(&bank);
    const app::Volumes volumes;
    mixer.set_volumes(music ? volumes.music / 100.0 : 0, effects ? volumes.effects / 100.0 : 0);
    std::vector<std::int16_t> samples;
    std::vector<float> out(static_cast<size_t>(audio::kSamplesPerStep) * 2);
    // Sound events already queued by the start go in before the first step is mixed.
    mixer.apply(world.sounds().take_events());
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::istringstream words(line);
        std::string command;
        long count = 1;
        words >> command >> count;
        // "step 30" is unrolled below into 30 single steps, so that each gets its own sound; a
        // bare "step" keeps the count of 1. Any other line has count 0 and runs once, whole, with
        // no sound mixed for it.
        if (command != "step") count = 0;
        if (count == 0 && runner.run_line(line, number) != app::kScriptOk) {
            std::cerr << "duskblade_mixdown: " << recording << ':' << number << ": cannot run '" << line << "'\n";
            return 2;
        }
        for (long i = 0; i < count; ++i) {
            runner.run_line("step", number);
            world.sounds().take_started();
            const rt::View& v = world.view();
            mixer.apply(world.sounds().take_events(), {v.x, v.y, v.width, v.height});
            mixer.mix(out.data(), audio::kSamplesPerStep);
            // Checked after mixing, so that sounds move on through the skipped steps and only
            // their samples are dropped.
            if (play_only && !world.first("saia1o")) continue;
            // Full scale is 32767 both ways: 0.5 becomes 16384, -1 becomes -32767.
            for (float s : out) samples.push_back(static_cast<std::int16_t>(std::lround(s * 32767)));
        }
    }
    std::ofstream file(wav, std::ios::binary | std::ios::trunc);
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    file.write("RIFF", 4);
    // The 36 counts the header bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for
    // the data chunk's head. With 4000 bytes of samples it holds 4036.
    put(file, 36 + data, 4);
    file.write("WAVEfmt ", 8);
    put(file, 16, 4);
    put(file, 1, 2);  // plain samples
    put(file, 2, 2);  // stereo
    put(file, audio::kSampleRate, 4);
    // Bytes a second: two channels of two bytes make 4 a frame.
    put(file, audio::kSampleRate * 4, 4);
    put(file, 4, 2);
    put(file, 16, 2);
    file.write("data", 4);
    put(file, data, 4);
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(data));
    if (!file) {
        std::cerr << "duskblade_mixdown: cannot write '" << wav << "'\n";
        return 1;
    }
    std::cerr << "duskblade_mixdown: " << samples.size() / 2 / audio::kSampleRate << " s written to " << wav << '\n';
    return 0;
}
