// `fincharrrt`: the fairies' finisher. The actor winds up the heavy pose, then
// whirls its blade in the guard stance while it drifts right and back, laying
// light boxes in four quarter patterns around itself, one pattern a moment,
// clearing them now and then so that fresh ones keep striking; it unwinds the
// pose and the frame closes.
#include <array>

#include "data/names.h"
#include "finishers/camera.h"
#include "finishers/finisher.h"
#include "finishers/sequences.h"

namespace finishers {

namespace {

using data::operator+;

using data::Actions;

// The four quarter patterns of light boxes, from the actor, made in turn.
const std::array<std::vector<data::Offset>, 4> kPatterns = {{
    {{86, 23}, {0, 40}, {90, 30}, {270, 25}},           // A
    {{230, 40}, {320, -20}, {260, -60}, {200, -65}},    // B
    {{90, -74}, {-30, -74}, {-100, -64}, {-160, -50}},  // C
    {{-220, -20}, {-240, -10}, {-210, 5}, {-180, 15}},  // D
}};

// The whirl: the moments that make a pattern, and those that clear every light
// box (before their pattern where they make one).
bool makes_pattern(int m) { return m == 8 || m == 10 || m == 12 || m == 14 || (m >= 15 && m <= 58 && m != 43); }
bool clears(int m) {
    for (int k : {9, 11, 13, 18, 24, 34, 44, 49, 53})
        if (m == k) return true;
    return false;
}
bool plays_m2(int m) { return (makes_pattern(m) && m != 18 && m != 24 && m != 54 && m != 56) || m == 43; }

// The drift of the guard stance: animation speed and motion by moment.
struct Drift {
    int moment;
    double anim_speed;
    double direction;
    double speed;  // 0 stops
};
constexpr std::array<Drift, 8> kDrift = {{
    {8, 0.3, rt::dir::right, 2},
    {14, 0.4, rt::dir::right, 3},
    {18, 0.5, rt::dir::right, 4},
    {24, 0.6, rt::dir::right, 0},
    {44, 0.5, rt::dir::left, 4},
    {49, 0.4, rt::dir::left, 3},
    {54, 0.3, rt::dir::left, 2},
    {56, 0.2, rt::dir::left, 0},
}};

// Spacing: the wind-up shows a frame every 2 steps; the hiding moments (4 and
// 5) fall at and after offset 6, when the circle strike's buttons come back;
// the whirl lays a pattern every 2 steps, so 47 patterns last about three
// seconds and a stunned fairy in reach takes its 21 boxes well before the end.
constexpr std::array<int, 8> kWindUpAt = {0, 2, 4, 5, 6, 8, 10, 12};
constexpr int kWhirlAt = 14, kWhirlSteps = 2, kUnwindSteps = 2;

}  // namespace

rt::TimelineDef fincharrrt() {
    using namespace rt::act;
    // The hero's facing decides whether the camera target stops here.
    const rt::Action camera_stops_for_left = call_with([](rt::Registry& registry) -> rt::Action::Fn {
        return [hero_id = registry.object_id(data::kHero), camera = registry.object_id(data::kCamera)](
                   rt::World& world, rt::Instance&, int) {
            const rt::Instance* hero = world.first(hero_id);
            if (hero && hero->facing == -1) world.each(camera, [](rt::Instance& c) { c.set_vx(0); });
        };
    });
    std::vector<Actions> wind_up = {
        {sprite("mos2s", 0, 0), play("kob")},
        {frame(1)},
        {frame(2)},
        {camera_stops_for_left},
        hide_combat_buttons() + Actions{play("greftseda")},
        Actions{frame(3)} + hide_combat_buttons(),
        {frame(4)},
        {frame(5), stop_sound("kob")},
    };
    data::Moments m;
    for (size_t i = 0; i < wind_up.size(); ++i) m.push_back({kWindUpAt[i], std::move(wind_up[i])});
    int pattern = 0;
    for (int moment = 8; moment <= 58; ++moment) {
        Actions a;
        if (clears(moment)) a.push_back(destroy_all("chaosasaro"));
        if (makes_pattern(moment)) a = a + data::create_at("chaosasaro", kPatterns[static_cast<size_t>(pattern++ % 4)]);
        if (plays_m2(moment)) a.push_back(play("m2"));
        for (const Drift& d : kDrift) {
            if (d.moment != moment) continue;
            if (moment == 8)
                a.push_back(sprite("sagards", 0, d.anim_speed));
            else
                a.push_back(anim_speed(d.anim_speed));
            a.push_back(d.speed > 0 ? motion(d.direction, d.speed) : stop_motion());
        }
        if (moment == 9) a = a + make_zoom_marker("zoomin2o");
        if (moment == 34) a = a + make_zoom_marker("zoomout2o") + Actions{destroy_all("zoomin2o")};
        if (moment == 56) a.push_back(destroy_all("zoomout2o"));
        if (moment == 58) a = a + Actions{play("dad", 2), sprite("mos2s", 5, 0)};
        m.push_back({kWhirlAt + (moment - 8) * kWhirlSteps, std::move(a)});
    }
    int at = kWhirlAt + 50 * kWhirlSteps;
    m.push_back({at += kUnwindSteps, {frame(4), destroy_all("chaosasaro")}});
    for (int f = 3; f >= 0; --f) m.push_back({at += kUnwindSteps, {frame(f)}});
    m.push_back({at += kUnwindSteps, closing(false)});
    m.push_back({at + 1, {destroy_self()}});
    return data::timeline("fincharrrt", std::move(m));
}

}  // namespace finishers
