// The demonstrator `sahelpo`: a figure in the hero's sprites that shows his
// moves in an endless loop of two timelines that start each other, `thelpt`
// (the strikes, the guard and a spinning leap that lands in a ground strike)
// and `charkhhelp` (a whirling run to the right and back). It plays the
// strikes' sounds and dust but lays no strike box and takes no input.
#include "data/moments.h"
#include "player/player.h"

namespace player {

namespace {

using rt::EffectKind;
using rt::EffectLayer;
using rt::EffectSize;
namespace act = rt::act;

using rt::kGrey;
// Frames advanced per step in the resting stance, so one picture lasts a little over three steps.
// It is also what `stance` falls back on, so changing it alters the guard at 94 and the leap's
// spin sprite at 112 as well.
constexpr double kIdleSpeed = 0.3;
// Units per step, shared by the rise and the fall. The rise lasts 28 steps (110 to 138) and covers
// 168 units, and the fall from 138 to 166 covers the same 168. A new value changes only the height
// of the leap; separate values for the two halves would shift the figure up or down in every loop.
constexpr double kLeapSpeed = 6;

// Every pose holds for two steps, as the hero's own strikes do.
rt::Action pose(const char* sprite, int frame) { return act::sprite(sprite, frame, 0); }
// The counterpart of `pose`: it passes -1 instead of a frame number and a speed above zero, so the
// sprite animates by itself. Since each `pose` leaves the speed at 0, a running sprite after one
// has to set its speed again, which this does.
rt::Action stance(const char* sprite, double speed = kIdleSpeed) { return act::sprite(sprite, -1, speed); }
// Same sprite and speed as the figure is given when it is created. Both timelines come back to it
// two steps before they hand over (at 180 and at 123), so each starts from the resting figure.
rt::Action idle() { return stance("saiaists"); }
// For sounds that need no repeat count; `dad` at moment 111 of the whirl calls `act::play`
// directly because it passes a 2.
rt::Action sound(const char* name) { return act::play(name); }
// The position is fixed here and the figure has stopped moving at 166, so the small cloud at 172
// and the four puffs at 180 rise from one point. The repeated medium puffs there thicken the dust
// instead of spreading it.
rt::Action dust(EffectKind kind, EffectSize size) {
    return act::effect(kind, size, EffectLayer::below, 350, 42, kGrey);
}

// The light, second light, heavy and medium strikes, the guard and a short
// strike, then the spinning leap. The leap rises from 110 to 138 and falls
// from 138 to 166 at one speed, so the landing pose (162) holds for four
// steps instead of two: a shorter fall would lift the figure a little in
// every loop.
rt::TimelineDef thelpt() {
    // Each entry is a moment in steps and the actions run at it. The figure starts to rise at 110,
    // still in its strike pose, and turns to the spinning sprite at 112. The angles then run
    // through four turns, each beginning again near 0 after about -300 to -400. At 162 the angle
    // must go back to 0, or the landing pose would stand tilted; the figure is then still 4 steps
    // of 6, or 24 units, above its floor. The stop at 166 ends the fall exactly there, so moving
    // 110, 138 or 166 alone breaks the balance of the leap.
    return data::timeline(
        "thelpt",
        {
            {0, {pose("mor1s", 0), sound("m1")}},
            {2, {pose("mor1s", 1)}},
            {4, {pose("mor1s", 2)}},
            {6, {pose("mor1s", 3)}},
            {8, {pose("mor1s", 4)}},
            {10, {pose("mor1s", 1)}},
            {12, {pose("mor1s", 0)}},
            {14, {pose("mor2s", 0), sound("m2")}},
            {16, {pose("mor2s", 1)}},
            {18, {pose("mor2s", 2)}},
            {20, {pose("mor2s", 3)}},
            {22, {pose("mor2s", 4)}},
            {24, {pose("mor2s", 5)}},
            {26, {pose("mos2s", 0), act::facing(1), sound("kob")}},
            {28, {pose("mos2s", 1)}},
            {30, {pose("mos2s", 2)}},
            {32, {pose("mos2s", 3)}},
            {34, {pose("mos2s", 4)}},
            {36, {pose("mos2s", 5)}},
            {38, {pose("mos2s", 6)}},
            {40, {pose("mos2s", 7)}},
            {42, {pose("mos2s", 8)}},
            {44, {pose("mos2s", 9)}},
            {46, {pose("mos2s", 10)}},
            {48, {pose("mos2s", 11)}},
            {50, {pose("mos2s", 12)}},
            {52, {pose("mos2s", 13)}},
            {54, {pose("mos2s", 14)}},
            {56, {idle()}},
            {58, {pose("mos1s", 0), sound("mos1")}},
            {60, {pose("mos1s", 1)}},
            {62, {pose("mos1s", 2)}},
            {64, {pose("mos1s", 3)}},
            {66, {pose("mos1s", 4)}},
            {68, {pose("mos1s", 5)}},
            {70, {pose("mos1s", 6)}},
            {72, {pose("mos1s", 7)}},
            {74, {pose("mos1s", 8)}},
            {76, {pose("mos1s", 9)}},
            {78, {pose("mos1s", 10)}},
            {80, {idle()}},
            {82, {pose("grefts", 0), sound("greftseda")}},
            {84, {pose("grefts", 1)}},
            {86, {pose("grefts", 2)}},
            {88, {pose("grefts", 3)}},
            {90, {pose("grefts", 0)}},
            {92, {idle()}},
            {94, {stance("defas")}},
            {96, {idle()}},
            {98, {pose("mos1s", 0), sound("kob")}},
            {100, {pose("mos1s", 1)}},
            {102, {pose("mos1s", 2)}},
            {104, {pose("mos1s", 3)}},
            {106, {sound("greftseda")}},
            {108, {pose("mos1s", 4)}},
            {110, {act::motion(rt::dir::up, kLeapSpeed)}},
            {112, {stance("sachar2s"), sound("m2")}},
            {114, {act::rotation(-80), sound("m2")}},
            {116, {act::stop_sound("kob")}},
            {118, {act::rotation(-160), sound("m2")}},
            {120, {act::rotation(-240)}},
            {122, {act::rotation(-320), sound("m2")}},
            {124, {act::rotation(-400)}},
            {126, {act::rotation(0), sound("m2")}},
            {128, {act::rotation(-50)}},
            {130, {act::rotation(-130), sound("m2")}},
            {132, {act::rotation(-210)}},
            {134, {act::rotation(-290), sound("m2")}},
            {136, {act::rotation(-370)}},
            {138, {act::rotation(0), sound("m2"), act::motion(rt::dir::down, kLeapSpeed)}},
            {140, {act::rotation(-80)}},
            {142, {act::rotation(-160), sound("m2")}},
            {144, {act::rotation(-240)}},
            {146, {act::rotation(-320), sound("m2")}},
            {148, {act::rotation(-400)}},
            {150, {act::rotation(0), sound("m2")}},
            {152, {act::rotation(-40)}},
            {154, {act::rotation(-100), sound("m2"), sound("kob")}},
            {156, {act::rotation(-170)}},
            {158, {act::rotation(-240), sound("m2")}},
            {160, {act::rotation(-300)}},
            {162, {pose("mos2s", 8), act::rotation(0)}},
            {166, {act::stop_motion()}},
            {168, {pose("mos2s", 9)}},
            {170, {pose("mos2s", 10)}},
            {172, {pose("mos2s", 11), dust(EffectKind::cloud, EffectSize::small)}},
            {174, {pose("mos2s", 12)}},
            {176, {pose("mos2s", 13), sound("dad")}},
            {178, {pose("mos2s", 14)}},
            {180,
             {idle(), dust(EffectKind::smokeup, EffectSize::medium), dust(EffectKind::smokeup, EffectSize::medium),
              dust(EffectKind::smokeup, EffectSize::medium), dust(EffectKind::smokeup, EffectSize::small)}},
            {182, {act::start_timeline("", "charkhhelp")}},
        });
}

// The whirl: faster to the right, a pause, and back again slower and slower.
// It goes right at 2, 3 and 4 and back left at 4, 3 and 2; the last slow
// stretch back (100 to 107) lasts seven steps instead of four, so that the
// way back is exactly the way out and the figure does not creep out of its
// room loop by loop.
rt::TimelineDef charkhhelp() {
    // Way out: 6 steps at 2, 8 at 3 and 12 at 4 make 12 + 24 + 48 = 84 units. Way back: 10 at 4,
    // 10 at 3 and 7 at 2 make 40 + 30 + 14 = 84. With four steps in the last stretch it would be
    // 78, leaving the figure 6 units further right after each loop, so any change to a speed or to
    // a moment that carries a motion needs this sum again. Poses 0 to 5 wind the whirl up and the
    // same poses in reverse unwind it. No facing is set here, so the figure goes left without
    // being turned round.
    return data::timeline("charkhhelp", {
                                            {0, {pose("mos2s", 0), sound("kob")}},
                                            {2, {pose("mos2s", 1)}},
                                            {4, {pose("mos2s", 2)}},
                                            {6, {sound("greftseda")}},
                                            {8, {pose("mos2s", 3)}},
                                            {10, {pose("mos2s", 4)}},
                                            {12, {pose("mos2s", 5), act::stop_sound("kob")}},
                                            {14, {stance("sagards", 0.3), act::motion(rt::dir::right, 2), sound("m2")}},
                                            {16, {sound("m2")}},
                                            {18, {sound("m2")}},
                                            {20, {stance("sagards", 0.4), act::motion(rt::dir::right, 3), sound("m2")}},
                                            {22, {sound("m2")}},
                                            {24, {sound("m2")}},
                                            {26, {sound("m2")}},
                                            {28, {stance("sagards", 0.5), act::motion(rt::dir::right, 4)}},
                                            {30, {sound("m2")}},
                                            {32, {sound("m2")}},
                                            {34, {sound("m2")}},
                                            {36, {sound("m2")}},
                                            {38, {sound("m2")}},
                                            {40, {stance("sagards", 0.6), act::stop_motion()}},
                                            {42, {sound("m2")}},
                                            {44, {sound("m2")}},
                                            {46, {sound("m2")}},
                                            {48, {sound("m2")}},
                                            {50, {sound("m2")}},
                                            {52, {sound("m2")}},
                                            {54, {sound("m2")}},
                                            {56, {sound("m2")}},
                                            {58, {sound("m2")}},
                                            {60, {act::destroy_all("chaosasaro"), sound("m2")}},
                                            {62, {sound("m2")}},
                                            {64, {sound("m2")}},
                                            {66, {sound("m2")}},
                                            {68, {sound("m2")}},
                                            {70, {sound("m2")}},
                                            {72, {sound("m2")}},
                                            {74, {sound("m2")}},
                                            {76, {sound("m2")}},
                                            {78, {sound("m2")}},
                                            {80, {stance("sagards", 0.5), act::motion(rt::dir::left, 4), sound("m2")}},
                                            {82, {sound("m2")}},
                                            {84, {sound("m2")}},
                                            {86, {sound("m2")}},
                                            {88, {sound("m2")}},
                                            {90, {stance("sagards", 0.4), act::motion(rt::dir::left, 3), sound("m2")}},
                                            {92, {sound("m2")}},
                                            {94, {sound("m2")}},
                                            {96, {sound("m2")}},
                                            {98, {sound("m2")}},
                                            {100, {stance("sagards", 0.3), act::motion(rt::dir::left, 2)}},
                                            {103, {sound("m2")}},
                                            {107, {stance("sagards", 0.2), act::stop_motion()}},
                                            {109, {sound("m2")}},
                                            {111, {pose("mos2s", 5), act::play("dad", 2), sound("m2")}},
                                            {113, {pose("mos2s", 4)}},
                                            {115, {pose("mos2s", 3)}},
                                            {117, {pose("mos2s", 2)}},
                                            {119, {pose("mos2s", 1)}},
                                            {121, {pose("mos2s", 0)}},
                                            {123, {idle()}},
                                            {125, {act::start_timeline("", "thelpt")}},
                                        });
}

}  // namespace

// Only a create handler is given: from then on the timelines do all the work, with no step or
// contact code here. They name each other by string, and `thelpt` is added while the `charkhhelp`
// it names is still to come, so a renamed timeline must be changed in its definition, in the
// other's last moment and, for `thelpt`, in the reference below.
void register_demonstrator(rt::Registry& registry) {
    registry.add_timeline(thelpt());
    // Needed although nothing below refers to it: moment 182 of `thelpt` starts it by name.
    registry.add_timeline(charkhhelp());
    rt::ObjectKind& figure = registry.define("sahelpo");
    figure.sprite = registry.sprite("saiaists");
    // The name is looked up once, at registration, and the handler keeps the result; the second
    // argument says who makes the reference, as with the story cue among the hero's contacts.
    figure.create = [show = registry.refer_timeline("thelpt", "sahelpo")](rt::World& world, rt::Instance& self) {
        // Holds only until the first pose of `thelpt`, which sets the speed to 0.
        self.anim_speed = kIdleSpeed;
        // One start is enough: `thelpt` hands over at 182 and `charkhhelp` hands back at 125, so a
        // loop takes about 307 steps and goes on as long as the figure exists.
        world.start_timeline(self, show);
    };
}

}  // namespace player
