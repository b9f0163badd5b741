// The demonstrator `sahelpo`: a figure in the hero's sprites that shows his
// moves in an endless loop of two timelines that start each other, `thelpt`
// (the strikes, the guard and a spinning leap that lands in a ground strike)
// and `charkhhelp` (a whirling run to the right and back). It plays the
// strikes' sounds and dust but lays no strike box and takes no input.
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "player/player.h"

namespace player {

namespace {

using rt::EffectKind;
using rt::EffectLayer;
using rt::EffectSize;
using Actions = std::vector<rt::Action>;
namespace act = rt::act;

constexpr rt::Rgb kGrey{128, 128, 128};
constexpr double kIdleSpeed = 0.3;

// Steps between two moments: a strike's pose holds for two steps, as the
// hero's own strikes do.
constexpr int kBeat = 2;

// The leap rises from moment 55 to 69 and falls from 69 to 82 at one speed:
// thirteen beats down against fourteen up would lift the figure a little in
// every loop, so the landing pose (moments 81 to 82) holds for one beat more
// and the fall lasts as long as the rise.
constexpr int kLandingHold = 2 * kBeat;

// The run goes right at 2, 3 and 4 (moments 7, 10, 14 to 20) and back left at
// 4, 3 and 2 (moments 40, 45, 50 to 52). At an even beat that is 42 beats of
// travel right against 39 left, and the figure would creep out of its room
// loop by loop; the last slow stretch back (moments 50 to 52) lasts seven
// steps instead of four, so the way back is exactly the way out.
constexpr int kSlowBackFirst = 3, kSlowBackSecond = 4;

struct Numbered {
    int index;  // the moment's number in the tables that the figure copies
    Actions actions;
};

Actions pose(const char* sprite, int frame) { return {act::sprite(sprite, frame, 0)}; }
Actions stance(const char* sprite, double speed) { return {act::sprite(sprite, -1, speed)}; }
Actions sounds(std::initializer_list<const char*> names) {
    Actions all;
    for (const char* name : names) all.push_back(act::play(name));
    return all;
}
Actions join(std::initializer_list<Actions> parts) {
    Actions all;
    for (const Actions& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}
Actions dust(EffectKind kind, EffectSize size) { return {act::effect(kind, size, EffectLayer::below, 350, 42, kGrey)}; }

// Moments numbered 0 to last, each at its step: kBeat after the one before
// unless `hold` gives moment n a longer wait before it.
rt::TimelineDef numbered(const char* name, int last, std::vector<Numbered> given,
                         std::initializer_list<std::pair<int, int>> hold) {
    rt::TimelineDef def;
    def.name = name;
    int at = 0;
    for (int n = 0; n <= last; ++n) {
        if (n > 0) {
            int wait = kBeat;
            for (const auto& [moment, steps] : hold)
                if (moment == n) wait = steps;
            at += wait;
        }
        def.moments.push_back({at, {}});
    }
    for (Numbered& m : given) {
        Actions& slot = def.moments[static_cast<size_t>(m.index)].actions;
        slot.insert(slot.end(), m.actions.begin(), m.actions.end());
    }
    return def;
}

rt::TimelineDef thelpt() {
    std::vector<Numbered> m;
    const int light1[] = {0, 1, 2, 3, 4, 1, 0};
    for (int i = 0; i < 7; ++i) m.push_back({i, pose("mor1s", light1[i])});
    m.push_back({0, sounds({"m1"})});
    for (int i = 0; i < 6; ++i) m.push_back({7 + i, pose("mor2s", i)});
    m.push_back({7, sounds({"m2"})});
    for (int i = 0; i < 15; ++i) m.push_back({13 + i, pose("mos2s", i)});
    m.push_back({13, {act::facing(1), act::play("kob")}});
    m.push_back({28, stance("saiaists", kIdleSpeed)});
    for (int i = 0; i < 11; ++i) m.push_back({29 + i, pose("mos1s", i)});
    m.push_back({29, sounds({"mos1"})});
    m.push_back({40, stance("saiaists", kIdleSpeed)});
    const int guard_step[] = {0, 1, 2, 3, 0};
    for (int i = 0; i < 5; ++i) m.push_back({41 + i, pose("grefts", guard_step[i])});
    m.push_back({41, sounds({"greftseda"})});
    m.push_back({46, stance("saiaists", kIdleSpeed)});
    m.push_back({47, stance("defas", kIdleSpeed)});
    m.push_back({48, stance("saiaists", kIdleSpeed)});
    for (int i = 0; i < 4; ++i) m.push_back({49 + i, pose("mos1s", i)});
    m.push_back({49, sounds({"kob"})});
    m.push_back({53, sounds({"greftseda"})});
    m.push_back({54, pose("mos1s", 4)});
    // The spinning leap.
    m.push_back({55, {act::motion(rt::dir::up, 6)}});
    m.push_back({56, join({stance("sachar2s", kIdleSpeed), sounds({"m2"})})});
    // One turn a moment from 57 to 80; moment 58 keeps the turn of 57.
    const std::optional<double> spin[] = {-80, std::nullopt, -160, -240, -320, -400, 0, -50, -130, -210, -290, -370,
                                          0,   -80,          -160, -240, -320, -400, 0, -40, -100, -170, -240, -300};
    for (int i = 0; i < 24; ++i)
        if (spin[i]) m.push_back({57 + i, {act::rotation(*spin[i])}});
    for (int i = 57; i <= 79; i += 2) m.push_back({i, sounds({"m2"})});
    m.push_back({58, {act::stop_sound("kob")}});
    m.push_back({69, {act::motion(rt::dir::down, 6)}});
    m.push_back({77, sounds({"kob"})});
    // The ground strike that ends it.
    m.push_back({81, join({pose("mos2s", 8), {act::rotation(0)}})});
    m.push_back({82, {act::stop_motion()}});
    for (int i = 0; i < 6; ++i) m.push_back({83 + i, pose("mos2s", 9 + i)});
    m.push_back({85, dust(EffectKind::cloud, EffectSize::small)});
    m.push_back({87, sounds({"dad"})});
    m.push_back({89, join({stance("saiaists", kIdleSpeed), dust(EffectKind::smokeup, EffectSize::medium),
                           dust(EffectKind::smokeup, EffectSize::medium), dust(EffectKind::smokeup, EffectSize::medium),
                           dust(EffectKind::smokeup, EffectSize::small)})});
    m.push_back({90, {act::start_timeline("", "charkhhelp")}});
    return numbered("thelpt", 90, std::move(m), {{82, kLandingHold}});
}

rt::TimelineDef charkhhelp() {
    std::vector<Numbered> m;
    for (int i = 0; i < 3; ++i) m.push_back({i, pose("mos2s", i)});
    for (int i = 0; i < 3; ++i) m.push_back({4 + i, pose("mos2s", 3 + i)});
    m.push_back({0, sounds({"kob"})});
    m.push_back({3, sounds({"greftseda"})});
    m.push_back({6, {act::stop_sound("kob")}});
    // The whirl: faster to the right, a pause, and back again slower and slower.
    struct Whirl {
        int index;
        double anim_speed;
        double direction;
        double speed;  // 0 stops
    };
    const Whirl whirl[] = {
        {7, 0.3, rt::dir::right, 2},  {10, 0.4, rt::dir::right, 3}, {14, 0.5, rt::dir::right, 4},
        {20, 0.6, rt::dir::right, 0}, {40, 0.5, rt::dir::left, 4},  {45, 0.4, rt::dir::left, 3},
        {50, 0.3, rt::dir::left, 2},  {52, 0.2, rt::dir::left, 0},
    };
    for (const Whirl& w : whirl)
        m.push_back({w.index, join({stance("sagards", w.anim_speed),
                                    {w.speed > 0 ? act::motion(w.direction, w.speed) : act::stop_motion()}})});
    m.push_back({30, {act::destroy_all("chaosasaro")}});
    for (int i = 7; i <= 53; ++i)
        if (i != 14 && i != 20 && i != 50 && i != 52) m.push_back({i, sounds({"m2"})});
    m.push_back({54, join({pose("mos2s", 5), {act::play("dad", 2)}, sounds({"m2"})})});
    for (int i = 0; i < 5; ++i) m.push_back({55 + i, pose("mos2s", 4 - i)});
    m.push_back({60, stance("saiaists", kIdleSpeed)});
    m.push_back({61, {act::start_timeline("", "thelpt")}});
    return numbered("charkhhelp", 61, std::move(m), {{51, kSlowBackFirst}, {52, kSlowBackSecond}});
}

}  // namespace

void register_demonstrator(rt::Registry& registry) {
    registry.add_timeline(thelpt());
    registry.add_timeline(charkhhelp());
    rt::ObjectKind& figure = registry.define("sahelpo");
    figure.sprite = registry.sprite("saiaists");
    figure.create = [show = registry.refer_timeline("thelpt", "sahelpo")](rt::World& world, rt::Instance& self) {
        self.anim_speed = kIdleSpeed;
        world.start_timeline(self, show);
    };
}

}  // namespace player
