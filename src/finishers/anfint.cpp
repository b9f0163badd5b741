// `anfint`: the spider head's finisher. The actor steps back, paws the ground
// three times with rising speed, charges and kicks the dropped head, which
// flies up and out of the room with the view on it for a moment.
#include "data/moments.h"
#include "finishers/finisher.h"
#include "finishers/openings.h"
#include "finishers/sequences.h"

namespace finishers {

namespace {

using data::operator+;
constexpr rt::Rgb kDust{26, 26, 26};
using rt::kRed;
}  // namespace

// The pawing moments come three steps apart; the charge lasts 4 steps at 16,
// as far as the step back took him; the head flies for 12 steps before the
// view returns.
rt::TimelineDef anfint() {
    using namespace rt::act;
    using data::Actions;
    const Actions dust = data::effect_below(rt::EffectKind::firework, rt::EffectSize::small, -30, 60, kDust);
    data::Moments m = {
        {0, {sprite("saiarahs", -1, 0.5), motion(rt::dir::left, 8), view_follows("safinishero")}},
        {3, hide_combat_buttons()},
        {6, hide_combat_buttons()},
        {8, Actions{stop_motion(), anim_speed(0.5), play("runseda")} + dust},
        {11, dust},
        {14, {anim_speed(0.6), play("runseda")}},
        {17, dust},
        {20, dust},
        {23, Actions{anim_speed(0.7), play("runseda")} + dust},
        {26, dust},
        {29, {motion(rt::dir::right, 16), play("dad")}},
        {33, Actions{stop_motion(), stop_sound("runseda"), anim_speed(0), frame(4), rotation(30),
                     view_follows("ansaro"), play("zrb2", 3)} +
                 data::as("ansaro",
                          data::join({{rotation(-50)},
                                      data::effect_below(rt::EffectKind::firework, rt::EffectSize::medium, 0, 0, kRed),
                                      {motion(rt::dir::up_right, 30)}}))},
        {45, closing(true)},
        {46, {destroy_self()}},
    };
    return data::timeline("anfint", std::move(m));
}

}  // namespace finishers
