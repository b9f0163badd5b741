// A recorded two-minute fight, mixed offline the way the window mixes it:
// however many strikes, hits and spells sound at once, no sample reaches full
// scale. The same fight added up plainly, as the mixer once did, goes far past it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "app/script.h"
#include "app/session.h"
#include "audio/mixer.h"
#include "audio/synth.h"
#include "test_support.h"

namespace {

TEST(RenderFightMix, ARecordedFightNeverReachesFullScale) {
    TempDir saves;
    app::Session session(saves.path().string());
    session.start();
    std::ostringstream sink;
    app::ScriptRunner runner(session.world(), sink, sink);
    rt::World& world = session.world();
    const auto bank = audio::synthesize_all();
    audio::Mixer mixer;
    // The mixer is given a pointer, so the bank is declared before it and outlives it.
    mixer.set_bank(&bank);

    std::ifstream file(std::string(DUSKBLADE_SOURCE) + "/tests/fights/arena_fight.txt");
    ASSERT_TRUE(file);
    double peak = 0, plain_peak = 0, energy = 0;
    long samples = 0, plain_clipped = 0, steps = 0, merged_steps = 0;
    // Left and right samples alternate, two floats for each moment of the step.
    std::vector<float> out(static_cast<size_t>(audio::kSamplesPerStep) * 2);
    // The plain sum: every play its own voice at full strength, as a mono mix.
    struct Plain {
        rt::SoundId sound;
        // Where in the sound the current step begins, in samples.
        long at;
    };
    std::vector<Plain> plain;
    std::map<std::uint32_t, size_t> plain_by_play;
    // One step of the game and its sound: the world moves, its events go to the mixer and the
    // plain sum alike, then one step's worth of samples is made and measured.
    auto run_step = [&] {
        ASSERT_EQ(runner.run_line("step", 0), app::kScriptOk);
        world.sounds().take_started();
        const auto events = world.sounds().take_events();
        std::map<rt::SoundId, int> starts;
        for (const rt::SoundEvent& e : events)
            if (e.type == rt::SoundEvent::Type::start) {
                ++starts[e.sound];
                // Loops stay out of the plain sum, so its peaks come from one-shot sounds alone.
                if (!e.loop) plain.push_back({e.sound, 0});
            }
        // Counts sounds, not plays: three starts of one sound and one of another in the same step
        // add 1.
        for (const auto& [sound, n] : starts) merged_steps += n > 1;
        const rt::View& v = world.view();
        // Applied before mixing, with the view as it stands after the step.
        mixer.apply(events, {v.x, v.y, v.width, v.height});
        mixer.mix(out.data(), audio::kSamplesPerStep);
        for (int i = 0; i < audio::kSamplesPerStep; ++i) {
            const double l = out[static_cast<size_t>(i) * 2], r = out[static_cast<size_t>(i) * 2 + 1];
            peak = std::max({peak, std::fabs(l), std::fabs(r)});
            // Both channels are added but counted as one sample, so a steady 0.02 on each side
            // gives a root of about 0.028 at the end.
            energy += l * l + r * r;
            ++samples;
            double sum = 0;
            for (const Plain& p : plain) {
                const auto& pcm = bank[static_cast<size_t>(p.sound)].samples;
                const long at = p.at + i;
                // A sound that ends within the step adds nothing for the rest of it. Dividing by
                // 32768 brings 16-bit samples to a full scale of 1.
                if (at < static_cast<long>(pcm.size())) sum += pcm[static_cast<size_t>(at)] / 32768.0;
            }
            plain_peak = std::max(plain_peak, std::fabs(sum));
            plain_clipped += std::fabs(sum) >= 1;
        }
        // Moved on only after the whole step is summed, because the loop above adds i itself.
        for (Plain& p : plain) p.at += audio::kSamplesPerStep;
        std::erase_if(plain, [&](const Plain& p) {
            return p.at >= static_cast<long>(bank[static_cast<size_t>(p.sound)].samples.size());
        });
        ++steps;
    };
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "step") {
            // A bare "step" leaves n at 1, and a count of zero or below still runs one step. Steps
            // are run singly so that each has its own sound mixed.
            long n = 1;
            words >> n;
            for (long i = 0; i < std::max(1L, n); ++i) run_step();
        } else if (!command.empty() && command[0] != '#' && command != "print") {
            ASSERT_EQ(runner.run_line(line, 0), app::kScriptOk) << line;
        }
    }
    RecordProperty("peak", std::to_string(peak));
    RecordProperty("plain_peak", std::to_string(plain_peak));
    RecordProperty("plain_clipped", std::to_string(plain_clipped));
    EXPECT_GE(steps, 3600);       // two minutes at 30 steps a second
    EXPECT_GT(merged_steps, 50);  // sounds started together, many times
    EXPECT_GT(plain_clipped, 1000) << "the fight is loud enough to test the mix";
    EXPECT_GT(plain_peak, 1.5);
    // The small allowance is for float rounding.
    EXPECT_LE(peak, audio::kCeiling + 1e-6);
    EXPECT_GT(std::sqrt(energy / static_cast<double>(samples)), 0.02) << "and it is heard";
}

}  // namespace
