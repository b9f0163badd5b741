// The test room with the hero and the magic buttons, and small helpers to press
// buttons and run the game to a given moment of a skill.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/session.h"
#include "runtime/world.h"
#include "test_support.h"

class SkillsTest : public ::testing::Test {
protected:
    rt::World& world() { return session.world(); }
    rt::Instance& hero() { return *world().first("saia1o"); }
    double& jado() { return world().global("jado"); }
    double& hp() { return world().global("hp"); }

    // The GUI centre of the button drawn with sprite.
    std::pair<double, double> centre(std::string_view sprite) {
        const rt::ButtonDef* b = session.registry().find_button_by_sprite(sprite);
        EXPECT_NE(b, nullptr) << sprite;
        const rt::SpriteDef& def = rt::sprite_def(rt::find_sprite(sprite));
        return {b->x + def.width / 2.0, b->y + def.height / 2.0};
    }
    // Fingers down on a button for one step, then lifted over it: the press of a
    // released-mode button happens in the step of the lift, which this runs too.
    void tap(std::string_view sprite, int fingers = 1) {
        const auto [x, y] = centre(sprite);
        for (int i = 0; i < fingers; ++i) world().set_touch(i, true, x, y);
        world().step();
        for (int i = 0; i < fingers; ++i) world().set_touch(i, false, x, y);
        world().step();
        pressed_at = world().steps();
    }
    // A finger resting on a held-mode button from the next step on.
    void hold(std::string_view sprite, int finger = 0) {
        const auto [x, y] = centre(sprite);
        world().set_touch(finger, true, x, y);
    }
    void lift(int finger = 0) { world().set_touch(finger, false, 0, 0); }
    // A finger on the rage button for one step; returns the step count from which
    // the rage's moments are counted, as pressed_at is for a tap.
    std::uint64_t start_rage() {
        hold("rages");
        world().step();
        lift();
        return world().steps();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) world().step();
    }

    // A timeline started by the last press runs moment m in the step after the
    // press plus the moment's offset. Runs the game through that step.
    void run_to_moment(std::string_view timeline, int m) { run_to_moment_from(pressed_at, timeline, m); }
    void run_to_moment_from(std::uint64_t started, std::string_view timeline, int m) {
        const auto id = session.registry().find_timeline(timeline);
        ASSERT_TRUE(id) << timeline;
        const auto& moments = session.registry().timeline_def(*id).moments;
        const std::uint64_t target = started + 1 + static_cast<std::uint64_t>(moments[static_cast<size_t>(m)].at);
        ASSERT_LE(world().steps(), target) << timeline << " moment " << m << " has already run";
        while (world().steps() < target) world().step();
    }
    int count(std::string_view object) { return world().count(object); }
    // Adds the ids of the live instances of object to seen; returns how many were new.
    int note(std::string_view object, std::set<rt::InstanceId>& seen) {
        int added = 0;
        world().each(object, [&](rt::Instance& inst) { added += seen.insert(inst.id).second ? 1 : 0; });
        return added;
    }

    // Names of the sounds started since the last call.
    std::vector<std::string> sounds() {
        std::vector<std::string> names;
        for (rt::SoundId id : world().sounds().take_started()) names.push_back(rt::sound_def(id).name);
        return names;
    }
    int plays_of(const std::vector<std::string>& names, std::string_view sound) {
        int n = 0;
        for (const auto& name : names) n += name == sound;
        return n;
    }

    Arena arena;
    app::Session& session = arena.session;
    std::uint64_t pressed_at = 0;
};
