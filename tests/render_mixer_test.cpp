// The mixer follows the runtime's start and stop records.
#include <gtest/gtest.h>

#include <vector>

#include "render/mixer.h"

namespace {

// A bank of two made-up sounds: a steady tone of 1000 and one of 3000, 100 samples each.
std::vector<render::Pcm> test_bank() {
    std::vector<render::Pcm> bank(2);
    bank[0].samples.assign(100, 1000);
    bank[1].samples.assign(100, 3000);
    return bank;
}

rt::SoundEvent start(std::uint32_t id, rt::SoundId sound, bool loop = false) {
    return {rt::SoundEvent::Type::start, id, sound, loop};
}
rt::SoundEvent stop(std::uint32_t id, rt::SoundId sound) { return {rt::SoundEvent::Type::stop, id, sound, false}; }

std::vector<std::int16_t> mix(render::Mixer& m, int n) {
    std::vector<std::int16_t> out(static_cast<size_t>(n));
    m.mix(out.data(), n);
    return out;
}

TEST(RenderMixer, OverlappingPlaysAddUpAndEndOnTheirOwn) {
    const auto bank = test_bank();
    render::Mixer m;
    m.set_bank(&bank);
    m.apply({start(1, 0)});
    EXPECT_EQ(mix(m, 60)[10], 1000);
    m.apply({start(2, 0)});  // a second play of the same sound overlaps the first
    auto out = mix(m, 60);
    EXPECT_EQ(out[0], 2000);
    EXPECT_EQ(out[50], 1000);  // the first play has ended at its 100th sample
    EXPECT_EQ(m.voices().size(), 1u);
    mix(m, 60);
    EXPECT_TRUE(m.voices().empty());
}

TEST(RenderMixer, StopEndsOnlyThatPlayAndLoopsWrap) {
    const auto bank = test_bank();
    render::Mixer m;
    m.set_bank(&bank);
    m.apply({start(1, 1, true), start(2, 0, true)});
    mix(m, 250);  // both loops are past their ends and still sound
    EXPECT_EQ(mix(m, 10)[5], 4000);
    m.apply({stop(1, 1)});
    auto out = mix(m, 1000);  // the stopped loop fades out quickly, the other goes on
    EXPECT_EQ(out[999], 1000);
    EXPECT_EQ(m.voices().size(), 1u);
}

TEST(RenderMixer, MuteSilencesButKeepsFollowingAndLateBankCatchesUp) {
    const auto bank = test_bank();
    render::Mixer m;
    m.apply({start(1, 0)});  // the bank is still being made
    EXPECT_EQ(mix(m, 50)[0], 0);
    m.set_bank(&bank);
    EXPECT_EQ(mix(m, 10)[0], 1000);  // joins the play 50 samples in, where it now is
    m.set_muted(true);
    EXPECT_EQ(mix(m, 10)[0], 0);
    m.set_muted(false);
    mix(m, 100);
    EXPECT_TRUE(m.voices().empty());  // muted time still counted towards its end
}

}  // namespace
