#include "finishers/openings.h"

#include "finishers/finisher.h"
#include "runtime/world.h"

namespace finishers {

namespace {

// The actor's poses that only these finishers use, drawn as the hero is.
// clang-format off
constexpr rt::SpriteDef kSprites[] = {
    // name          frames  w    h   origin    collision box (l, t, r, b)
    {"sagerchas",   4, 240, 240, 120, 160, 95, 60, 145, 240},   // the seized creature swung round
    {"sakeshs",     2, 240, 240, 120, 160, 95, 60, 145, 240},   // hauling on it
    {"saatoms",     4, 240, 240, 120, 160, 95, 60, 145, 240},   // the somersault
    {"saupers",     4, 240, 240, 120, 160, 95, 60, 145, 240},   // the rising leap
    {"sajams",      4, 240, 240, 120, 160, 95, 60, 145, 240},   // poised above the creature
    {"sajamkobs",   4, 240, 240, 120, 160, 95, 60, 145, 240},   // the diving blow
};
// clang-format on

}  // namespace

// This file's rows, for the list in game/tables.cpp.
std::span<const rt::SpriteDef> openings_sprites() { return kSprites; }

using data::operator+;

rt::Action view_follows(const char* object) { return rt::act::view_follow(object); }

rt::Action sprite_only(const char* sprite) { return data::sprite_only(sprite); }

// The step back lasts 8 steps at 8; the seizing frames come two steps apart.
// The second hiding moment falls 6 steps after the first: the circle strike's
// buttons are back by then, so both hidings hold (see `finchar2t`).
data::Moments grab_opening() {
    using namespace rt::act;
    data::Moments m = {
        {0, {sprite("saiarahs", -1, 0.5), motion(rt::dir::left, 8), view_follows("safinishero")}},
        {3, hide_combat_buttons()},
        {6, hide_combat_buttons()},
        {8, {stop_motion(), sprite("mos2s", 0, 0), play("kob")}},
    };
    for (int f = 1; f <= 9; ++f) {
        data::Actions a = {frame(f)};
        if (f == 7) a.push_back(play("greftseda"));
        if (f == 9) a.push_back(stop_sound("kob"));
        m.push_back({8 + 2 * f, a});
    }
    m.push_back({kGrabEnd, {sprite("sagerchas", -1, 0.3), play("zrb2"), play("zarb1")}});
    return m;
}

// A slow run-up in the run sprite's frames, a somersault in two beats, then
// the leap: one medium box above and ahead in each of its eight steps.
data::Moments leap_opening() {
    using namespace rt::act;
    data::Moments m = {
        {0, {call([](rt::World&, rt::Instance& self, int) { self.depth = -2; })}},
        {3, hide_combat_buttons() + data::Actions{anim_speed(0)}},
        {6, hide_combat_buttons()},
        {8, {sprite("saiarahs", 5, 0), play("mos1")}},
        {10, {frame(6)}},
        {12, {frame(7)}},
        {14, {frame(8)}},
        {16, {frame(0)}},
        {18, {sprite("saatoms", -1, 0.3), play("kob"), stop_sound("mos1")}},
        {22, {stop_sound("kob")}},
        {24, {sprite("saatoms", -1, 0.4), play("kob")}},
        {28, {stop_sound("kob")}},
        {30, {anim_speed(0.5), motion(rt::dir::right, 10), play("kob")}},
        {34, {sprite("saupers", -1, 0.3), motion(rt::dir::up_right, 8)}},
        {36, {motion(rt::dir::up, 15), create("chaosasar2o", 65, -95)}},
    };
    for (int at = 37; at <= kLeapEnd; ++at) m.push_back({at, {create("chaosasar2o", 65, -95)}});
    return m;
}

}  // namespace finishers
