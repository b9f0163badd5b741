// `gorgfint`: the wolf's finisher. After the leap opening the actor hangs
// over the stunned wolf, wounds it, dives down upon it with a row of blows,
// and steps away as the wolf falls dead as `gorgmargo`. The wolf has no
// health: the boxes only make it flinch.
#include "data/moments.h"
#include "finishers/finisher.h"
#include "finishers/openings.h"
#include "finishers/sequences.h"

namespace finishers {

using data::operator+;

// The rise (up at 15 from the leap, then at 3) and the dive (at 20) are of a
// length, so the actor comes down where he took off; the dive's blows come
// one a step.
rt::TimelineDef gorgfint() {
    using namespace rt::act;
    using data::Actions;
    data::Moments m = leap_opening();
    m[18].actions = m[18].actions + data::as("gorgdayo", {create("zakhmo", -35, -50)});
    m[20].actions = m[20].actions + data::as("gorgdayo", {sprite_only("gorgzos")}) + Actions{play("hio1")};
    m.push_back({44, {sprite("mos2s", 0, 0)}});
    m.push_back({46, {frame(1)}});
    m.push_back({48, {frame(2)}});
    m.push_back({50, {frame(3), motion(rt::dir::up, 3)}});
    m.push_back({52, {frame(4)}});
    m.push_back({54, {sprite("sajams", -1, 0.3)}});
    m.push_back({56, {stop_motion()}});
    m.push_back({58, {motion(rt::dir::down_right, 3)}});
    for (int k = 30; k <= 38; ++k) {  // the dive's blows, one a step from 60
        Actions a = {create("chaosasar2o", 80, -37)};
        if (k == 30) a.insert(a.begin(), sprite_only("sajamkobs"));
        if (k == 31) a.push_back(motion(rt::dir::down, 20));
        if (k == 36) a = a + data::as("gorgdayo", {create("zakhmo", -20, -40)});
        m.push_back({30 + k, a});
    }
    m.push_back({73, {stop_motion(), sprite_only("saiaists")}});
    m.push_back({75, {sprite_only("saiarahs"), motion(rt::dir::left, 5)}});
    m.push_back({84, data::as("gorgdayo", {create("gorgmargo", 0, 0)})});
    m.push_back({85, {destroy_all("gorgdayo"), destroy_all("zakhmo")}});
    m.push_back({95, closing(true)});
    m.push_back({96, {destroy_self()}});
    return data::timeline("gorgfint", std::move(m));
}

}  // namespace finishers
