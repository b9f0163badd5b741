// The mixer follows the runtime's start and stop records, merges and caps
// voices, places them by their source, and never reaches full scale.
#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

#include "app/live.h"
#include "app/session.h"
#include "audio/cues.h"
#include "audio/mixer.h"
#include "test_support.h"

namespace {

// A bank of two made-up sounds: a steady tone of 1000 and one of 3000, 100 samples each.
std::vector<audio::Pcm> test_bank() {
    std::vector<audio::Pcm> bank(2);
    bank[0].samples.assign(100, 1000);
    bank[1].samples.assign(100, 3000);
    return bank;
}

// What a steady sample of the bank comes out as on one side, in the middle.
double level(double sample) { return sample * audio::kHeadroom / 32768; }

rt::SoundEvent start(std::uint32_t id, rt::SoundId sound, bool loop = false, rt::SoundSource source = {}) {
    return {rt::SoundEvent::Type::start, id, sound, loop, source};
}
rt::SoundEvent stop(std::uint32_t id, rt::SoundId sound) { return {rt::SoundEvent::Type::stop, id, sound, false}; }

// The left channel of the next n frames.
std::vector<double> mix(audio::Mixer& m, int n, std::vector<double>* right = nullptr) {
    std::vector<float> out(static_cast<size_t>(n) * 2);
    m.mix(out.data(), n);
    std::vector<double> left;
    for (int i = 0; i < n; ++i) {
        left.push_back(out[static_cast<size_t>(i) * 2]);
        if (right) right->push_back(out[static_cast<size_t>(i) * 2 + 1]);
    }
    return left;
}

TEST(RenderMixer, OverlappingPlaysAddUpAndEndOnTheirOwn) {
    const auto bank = test_bank();
    audio::Mixer m;
    m.set_bank(&bank);
    m.apply({start(1, 0)});
    EXPECT_NEAR(mix(m, 60)[10], level(1000), 1e-6);
    // A second play of the same sound from another source (in the middle of
    // the view, so as loud), a moment later, overlaps the first.
    m.apply({start(2, 0, false, {true, 500, 350})});
    auto out = mix(m, 60);
    EXPECT_NEAR(out[0], level(2000), 1e-6);
    EXPECT_NEAR(out[50], level(1000), 1e-6);  // the first play has ended at its 100th sample
    EXPECT_EQ(m.voices().size(), 1u);
    mix(m, 60);
    EXPECT_TRUE(m.voices().empty());
}

TEST(RenderMixer, StopEndsOnlyThatPlayAndLoopsWrap) {
    const auto bank = test_bank();
    audio::Mixer m;
    m.set_bank(&bank);
    m.apply({start(1, 1, true), start(2, 0, true)});
    mix(m, 250);  // both loops are past their ends and still sound
    EXPECT_NEAR(mix(m, 10)[5], level(4000), 1e-6);
    m.apply({stop(1, 1)});
    auto out = mix(m, 1000);  // the stopped loop fades out quickly, the other goes on
    EXPECT_NEAR(out[999], level(1000), 1e-6);
    EXPECT_EQ(m.voices().size(), 1u);
}

TEST(RenderMixer, MuteSilencesButKeepsFollowingAndLateBankCatchesUp) {
    const auto bank = test_bank();
    audio::Mixer m;
    m.apply({start(1, 0)});  // the bank is still being made
    EXPECT_EQ(mix(m, 50)[0], 0);
    m.set_bank(&bank);
    EXPECT_NEAR(mix(m, 10)[0], level(1000), 1e-6);  // joins the play 50 samples in, where it now is
    m.set_muted(true);
    EXPECT_EQ(mix(m, 10)[0], 0);
    m.set_muted(false);
    mix(m, 100);
    EXPECT_TRUE(m.voices().empty());  // muted time still counted towards its end
}

TEST(RenderMixer, IdenticalStartsTogetherAreOneLouderVoiceAndEachSoundIsCapped) {
    const auto bank = test_bank();
    const struct {
        int together;
        double gain;
    } cases[] = {{1, 1}, {2, std::sqrt(2.0)}, {4, 2}, {9, audio::kMergeGainMax}};
    for (const auto& c : cases) {
        audio::Mixer m;
        m.set_bank(&bank);
        std::vector<rt::SoundEvent> batch;
        for (int i = 0; i < c.together; ++i) batch.push_back(start(static_cast<std::uint32_t>(i + 1), 0));
        batch.push_back(start(100, 1));  // another sound in the batch stays its own voice
        m.apply(batch);
        EXPECT_EQ(m.voices().size(), 2u) << c.together;
        EXPECT_NEAR(mix(m, 10)[0], level(1000 * c.gain + 3000), 1e-6) << c.together;
        // Stopping all but one of the merged plays keeps the voice.
        for (int i = 1; i < c.together; ++i) m.apply({stop(static_cast<std::uint32_t>(i + 1), 0)});
        EXPECT_EQ(m.voices().size(), 2u) << c.together;
    }
    // Starts in separate steps are separate voices, at most kVoicesPerSound of one sound.
    std::vector<audio::Pcm> long_bank(1);
    long_bank[0].samples.assign(100000, 1000);
    audio::Mixer m;
    m.set_bank(&long_bank);
    for (std::uint32_t id = 1; id <= 10; ++id) {
        m.apply({start(id, 0)});
        mix(m, 3000);  // longer than a fade-out, and than the time in which a restart joins the voice
    }
    EXPECT_EQ(static_cast<int>(m.voices().size()), audio::kVoicesPerSound);
    EXPECT_EQ(m.voices().front().plays.front(), 10u - audio::kVoicesPerSound + 1);  // the newest stay
}

// A source that starts the same sound again within 60 ms (a held button, an
// attack restarted every step) sounds one voice; the plays still end as the
// runtime says.
TEST(RenderMixer, ARestartFromTheSameSourceWithinSixtyMillisecondsJoinsTheVoice) {
    std::vector<audio::Pcm> long_bank(2);
    long_bank[0].samples.assign(100000, 1000);
    long_bank[1].samples.assign(100000, 3000);
    const int step = audio::kSampleRate / 30;  // one game step
    const rt::SoundSource here{true, 500, 350}, near{true, 530, 350}, far{true, 700, 350};
    const struct {
        const char* what;
        int gap;  // samples between the two starts
        rt::SoundSource first, second;
        rt::SoundId second_sound;
        bool loop;
        size_t voices;
    } cases[] = {
        {"a step later, no place", step, {}, {}, 0, false, 1},
        {"a step later, the same place", step, here, here, 0, false, 1},
        {"a step later, a few px on", step, here, near, 0, false, 1},
        {"a step later, elsewhere", step, here, far, 0, false, 2},
        {"a step later, placed and not", step, here, {}, 0, false, 2},
        {"a step later, another sound", step, {}, {}, 1, false, 2},
        {"three steps later", 3 * step, {}, {}, 0, false, 2},
        {"a loop a step later", step, {}, {}, 0, true, 2},
    };
    for (const auto& c : cases) {
        audio::Mixer m;
        m.set_bank(&long_bank);
        m.apply({start(1, 0, c.loop, c.first)});
        mix(m, c.gap);
        m.apply({start(2, c.second_sound, c.loop, c.second)});
        EXPECT_EQ(m.voices().size(), c.voices) << c.what;
    }
    // Held down, a button restarts its click every step: one voice, and each
    // restart counts from the last, so it never starts anew while held.
    audio::Mixer m;
    m.set_bank(&long_bank);
    for (std::uint32_t id = 1; id <= 16; ++id) {
        m.apply({start(id, 0)});
        mix(m, step);
    }
    ASSERT_EQ(m.voices().size(), 1u);
    EXPECT_EQ(m.voices().front().plays.size(), 16u);
    // Stopping every play but the last keeps it sounding; stopping that too ends it.
    for (std::uint32_t id = 1; id <= 15; ++id) m.apply({stop(id, 0)});
    EXPECT_NEAR(mix(m, 10)[5], level(1000), 1e-6);
    m.apply({stop(16, 0)});
    mix(m, 1000);
    EXPECT_TRUE(m.voices().empty());
}

TEST(RenderMixer, APlacedSoundPansAcrossTheViewAndFadesBeyondIt) {
    const audio::Listener view{1000, 200, 1000, 700};
    auto at = [](double x, double y) { return rt::SoundSource{true, x, y}; };
    const audio::Placement middle = audio::place_sound(at(1500, 550), view);
    EXPECT_NEAR(middle.left, 1, 1e-9);
    EXPECT_NEAR(middle.right, 1, 1e-9);
    EXPECT_EQ(middle.pass, 1);
    const audio::Placement unplaced = audio::place_sound({}, view);
    EXPECT_EQ(unplaced.left, 1);
    EXPECT_EQ(unplaced.right, 1);
    // Left of the middle the left side is louder, and the same power overall.
    const audio::Placement left = audio::place_sound(at(1100, 550), view);
    EXPECT_GT(left.left, left.right);
    EXPECT_NEAR(left.left * left.left + left.right * left.right, 2, 1e-9);
    EXPECT_EQ(left.pass, 1);
    // Off the view: quieter and duller the farther, and panned hard at most kPanWidth.
    const audio::Placement near = audio::place_sound(at(2200, 550), view);
    const audio::Placement far = audio::place_sound(at(3500, 550), view);
    EXPECT_LT(near.right, 1);
    EXPECT_LT(far.right, near.right / 2);
    EXPECT_LT(far.pass, near.pass);
    EXPECT_GT(near.left, 0);
    EXPECT_LT(far.right + far.left, 0.3);
    // Into the mix: the right side carries more.
    const auto bank = test_bank();
    audio::Mixer m;
    m.set_bank(&bank);
    m.apply({start(1, 1, true, at(1900, 550))}, view);
    std::vector<double> right;
    const auto l = mix(m, 50, &right);
    EXPECT_GT(right[40], l[40] * 2);
}

TEST(RenderMixer, TheLimiterHoldsEveryPeakUnderTheCeiling) {
    std::vector<audio::Pcm> bank(1);
    bank[0].samples.assign(20000, 30000);
    audio::Mixer m;
    m.set_bank(&bank);
    for (std::uint32_t id = 1; id <= 4; ++id) {
        // Four loud plays from four places, a moment apart: several times full scale summed.
        m.apply({start(id, 0, false, {true, 320.0 + 60 * id, 350})});
        mix(m, 50);
    }
    double peak = 0;
    for (double v : mix(m, 5000)) peak = std::max(peak, std::fabs(v));
    EXPECT_LE(peak, audio::kCeiling + 1e-6);
    EXPECT_GT(peak, audio::kCeiling * 0.95);  // held down, not silenced
}

// A looped track held a part at a time, each next part handed over before
// the play reaches it, sounds as the whole track does, round its loop too;
// where the part held is not the one playing, it is silent.
TEST(RenderMixer, ATrackHeldAPartAtATimeSoundsAsTheWholeTrack) {
    constexpr std::int64_t kLength = 1000, kPart = 200;
    std::vector<audio::Pcm> whole(1), parted(1);
    for (std::int64_t i = 0; i < kLength; ++i)
        whole[0].samples.push_back(static_cast<std::int16_t>(i * 7 % 2000 - 1000));
    // Two parts from `first` on, as the front end hands them over.
    auto parts_from = [&](std::int64_t first) {
        audio::Pcm pcm;
        pcm.first = first, pcm.length = kLength, pcm.loopable = true;
        for (std::int64_t k = 0; k < 2 * kPart; ++k)
            pcm.samples.push_back(whole[0].samples[static_cast<size_t>((first + k) % kLength)]);
        return pcm;
    };
    parted[0] = parts_from(0);
    audio::Mixer a, b;
    a.set_bank(&whole), b.set_bank(&parted);
    a.apply({start(1, 0, true)}), b.apply({start(1, 0, true)});
    for (int chunk = 0; chunk < 25; ++chunk) {  // 2.5 times round the loop, 100 samples at a time
        const auto want = mix(a, 100), got = mix(b, 100);
        for (size_t i = 0; i < want.size(); ++i) ASSERT_EQ(got[i], want[i]) << chunk << ":" << i;
        const std::int64_t position = b.voices().at(0).position % kLength;
        if (position % kPart == 0 && position != parted[0].first) parted[0] = parts_from(position / kPart * kPart);
    }
    // A part far from where the play is: nothing is heard from it.
    parted[0] = parts_from((b.voices().at(0).position % kLength / kPart * kPart + 2 * kPart) % kLength);
    for (double v : mix(b, 50)) EXPECT_EQ(v, 0.0);
}

TEST(RenderMixer, MusicAndEffectsHaveTheirOwnVolumes) {
    const auto& table = rt::sound_table();
    std::vector<audio::Pcm> bank(table.size());
    rt::SoundId music = rt::kNoSound, effect = rt::kNoSound;
    for (size_t i = 0; i < table.size(); ++i) {
        bank[i].samples.assign(1000, 1000);
        (table[i].kind == rt::SoundKind::music ? music : effect) = static_cast<rt::SoundId>(i);
    }
    ASSERT_NE(music, rt::kNoSound);
    ASSERT_NE(effect, rt::kNoSound);
    for (const auto& [sound, volume] : {std::pair{music, 0.5}, std::pair{effect, 0.25}}) {
        audio::Mixer m;
        m.set_bank(&bank);
        m.set_volumes(0.5, 0.25);
        m.apply({start(1, sound)});
        EXPECT_NEAR(mix(m, 10)[5], level(1000) * volume, 1e-6) << table[static_cast<size_t>(sound)].name;
    }
}

}  // namespace

// The game over tolls through the front end alone: entering it adds one start
// of its own sound, once, beside the game's records; the game never plays it,
// so a script that reaches the game over hears what it heard before.
TEST(RenderCues, TheGameOverTollsOnceAndOutsideTheGamesRecord) {
    audio::RoomCues cues;
    std::vector<rt::SoundEvent> events;
    cues.after_step("room2", events);
    EXPECT_TRUE(events.empty());
    for (int step = 0; step < 3; ++step) cues.after_step("roomgameover", events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, rt::SoundEvent::Type::start);
    EXPECT_STREQ(rt::sound_def(events[0].sound).name, "fellseda");
    EXPECT_GT(events[0].play_id, 1u << 31);  // far from the game's plays, which count from 1
    cues.after_step("roommeno", events);
    cues.after_step("roomgameover", events);
    EXPECT_EQ(events.size(), 2u);  // a second game over tolls again

    // Played live, the step that enters the game over hands its toll to the
    // mixer; the game's own record never holds it.
    TempDir saves;
    app::Session session(saves.path().string());
    ASSERT_TRUE(session.start("arena"));
    app::Live live(session);
    session.world().global("hp") = -1;
    int tolls = 0;
    for (int step = 0; step < 200; ++step) {
        const app::Stepped stepped = live.step();
        for (const rt::SoundEvent& e : stepped.sounds)
            tolls += std::string_view(rt::sound_def(e.sound).name) == "fellseda";
        for (const rt::SoundPlay& p : session.world().sounds().plays())
            EXPECT_STRNE(rt::sound_def(p.sound).name, "fellseda");
    }
    EXPECT_EQ(session.world().room().name, "roomgameover");
    EXPECT_EQ(tolls, 1);
}
