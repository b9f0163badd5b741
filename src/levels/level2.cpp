#include "levels/builders.h"

namespace levels {

// ---- level 2 --------------------------------------------------------------
//
// New creatures come one family to a room before they fight side by side.
// Archers shoot along the ground from the alert on, so the hero meets them
// behind his guard or between arrows; fairies and birds fly in on their own
// and wrap round the room; flies wait for their path markers; soldiers and
// dogs lunge from the alert on, and the guard shoves them back. The level
// ends on the cyclops, whose smash shakes the screen.

Level level2() {
    return {
        "night",
        "levmuz2o",
        rain,
        {
            // room8. The level opens with a scene: the view waits on the path
            // ahead, closes in on the intro prop and opens out, the hero's
            // stand-in speaks two lines, and the pan drifts back to him; the
            // buttons come when it arrives. Then one archer, and a second
            // further on behind its own alert.
            {5200,
             {{"jasaiao", 400, kHeroY},
              rt::Placement{"dajapao", 1000, kHeroY, 1, false},
              speech_cue(1700),
              alert(2200),
              archer(3100),
              stopper(3400),
              alert(3700),
              archer(4500),
              stopper(4800)},
             kHeroY,
             {},
             {{"dor1o", 1030, kHeroY}},
             true},
            // room9. Fairies from both sides and two birds: one drops from
            // high up, one skims the grass.
            {4200, {fairy(1700), fairy_from_right(3300), {"parandeo", 2200, 450}, {"parande2o", 3100, 880}}},
            // room10. Flies: one patrols its path from the start, one waits
            // until its marker reaches it, one lunges at the alert, and a
            // swarm crosses from the right.
            {5400,
             {{"magas1o", kFlyBX, kFlyBY},
              {"trigger1o", kFlyBX, kFlyBY},
              {"magas1o", kFlyAX, kFlyAY},
              {"test3o", kFlyAX, kFlyAY},
              alert(3600),
              {"magashamleo", 4300, kArcherY},
              stopper(4500),
              swarm(4800, 8)}},
            // room11. Soldiers, three in a row, woken together: weak alone,
            // quick together. Lavender jars behind them.
            {4400,
             {alert(1200), soldier(1900), soldier(2400), soldier(2900), stopper(3300), jar("koze2ro", 3600),
              jar("koze2zo", 3750)}},
            // room12. A dog on its own, then a dog among snakes; a full store
            // of magic to pick up on the way in, for fire at the lunging dogs.
            {5200,
             {blue_orbs(600, 10), alert(1100), dog(1900), stopper(2400), alert(2800), snake(3500), dog(3900),
              snake(4300), stopper(4700)}},
            // room13. Snakes with a fairy crossing over them; a magic chest
            // behind them.
            {4800,
             {alert(1200), snake(1900), snake(2300), stopper(2800), fairy(2000), magic_chest(3400), green_orb(4000)}},
            // room14. The cyclops. Its alert stops at it, so the snake behind
            // it sleeps on; the ground under it holds its fallen body.
            {4600,
             {blue_orbs(600, 10),
              speech_cue(1100),
              alert(1500),
              {"cyo", 2600, kCyclopsY},
              snake(3300),
              cyclops_ground(2600),
              green_orb(4000)}},
        },
    };
}

}  // namespace levels
