// `sagfint`: the dog's finisher. After the grab opening the actor drags the
// stunned dog in, turns with it and flings it up and over behind him; where
// it lands it becomes the broken body `sagleho`. The actor turns back and
// walks to where the hero stood.
#include "data/moments.h"
#include "finishers/finisher.h"
#include "finishers/openings.h"
#include "finishers/sequences.h"

namespace finishers {

using data::operator+;

// The dog is dragged in for 4 steps at 45, flung up for 2 steps at 40 and up
// and back for 5 at 35, and comes down for 4 at 75, so that it lands about
// where its body appears, 380 behind the actor.
rt::TimelineDef sagfint() {
    using namespace rt::act;
    using data::Actions;
    data::Moments m = grab_opening();
    m.push_back({31, Actions{sprite("sakeshs", 0, 0)} +
                         data::as("sagdayero", {sprite_only("sagrams"), motion(rt::dir::left, 45)}) +
                         Actions{play("dad"), play("kob"), play("dad")}});
    m.push_back({33, {frame(1)}});
    m.push_back({35, Actions{sprite("mos2s", 5, 0), facing(-1)} + data::as("sagdayero", {stop_motion()})});
    m.push_back({37, Actions{frame(6)} + data::as("sagdayero", {rotation(-10), motion(rt::dir::up, 40)})});
    m.push_back({38, data::as("sagdayero", {rotation(-20)})});
    m.push_back({39, Actions{frame(7)} + data::as("sagdayero", {rotation(-30), motion(rt::dir::up_left, 35)})});
    m.push_back({41, data::as("sagdayero", {rotation(-40)})});
    m.push_back({43, Actions{frame(8)} + data::as("sagdayero", {rotation(-50)})});
    m.push_back({44, data::as("sagdayero", {motion(rt::dir::down_left, 75), rotation(0)})});
    m.push_back({46, Actions{frame(9)} + data::as("sagdayero", {rotation(40)})});
    m.push_back({47, {frame(10)}});
    m.push_back({48, {destroy_all("sagdayero"), create("sagleho", -380, 30), frame(11), play("boom", 2)}});
    m.push_back({50, {frame(12)}});
    m.push_back({52, {frame(13)}});
    m.push_back({54, {frame(14)}});
    m.push_back({58, {sprite("saiaists", -1, 0.4)}});
    m.push_back({62, {sprite("saiarahs", -1, 0.5), facing(1), motion(rt::dir::right, 8)}});
    m.push_back({70, closing(true)});  // back where the hero stood, 8 steps at 8
    m.push_back({71, {destroy_self()}});
    return data::timeline("sagfint", std::move(m));
}

}  // namespace finishers
